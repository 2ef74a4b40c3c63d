#pragma once

#include "core/CodePage.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTest>

namespace testing_support {

// Writes a file of a pupil's work as the lesson writes it: Windows-1251, with the folders it
// lies in made first. The modification time orders the runs.
inline void writeWork(const QString& path, const QString& text,
                      const QDateTime& written = QDateTime())
{
    QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(core::toWindows1251(text));
    file.flush(); // a write still buffered would set the time again on closing
    if (written.isValid())
        QVERIFY(file.setFileTime(written, QFileDevice::FileModificationTime));
}

// An answers record with the pupil's line (none when `pupil` is empty) and the answers.
inline QString recordText(const QString& pupil, const QList<std::pair<int, QString>>& answers)
{
    QString text = pupil.isEmpty() ? QString() : pupil + QStringLiteral("\r\n");
    text += QStringLiteral("Има въведен текст по следните задачи:\r\n");
    for (const auto& [task, answer] : answers)
        text += QStringLiteral("Задача  ") + QString::number(task) + QStringLiteral("\r\n") +
                answer + QStringLiteral("\r\n");
    return text;
}

// A whole program that prints the text.
inline QString programPrinting(const QString& text)
{
    return QStringLiteral("#include <iostream>\r\nint main()\r\n{\r\n    std::cout << \"") + text +
           QStringLiteral("\" << std::endl;\r\n}\r\n");
}

} // namespace testing_support

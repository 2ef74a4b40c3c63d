#pragma once

#include "core/CodePage.h"

#include <QDateTime>
#include <QDir>
#include <QFile>

namespace testing_support {

// Writes a file of a pupil's work as the lesson writes it: Windows-1251, with the folders it
// lies in made first. The modification time orders the runs.
[[nodiscard]] inline bool writeWork(const QString& path, const QString& text,
                                   const QDateTime& written = QDateTime())
{
    QFile file(path);
    if (!QDir().mkpath(QFileInfo(path).absolutePath()) || !file.open(QIODevice::WriteOnly))
        return false;
    file.write(core::toWindows1251(text));
    // A write still buffered would set the time again on closing.
    return file.flush() &&
           (!written.isValid() || file.setFileTime(written, QFileDevice::FileModificationTime));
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

// A whole program that reads one line and prints what belongs to it: `answers` pairs each
// line with its output. Another line gets no output.
inline QString programAnswering(const QList<std::pair<QString, QString>>& answers)
{
    const auto quoted = [](QString text) -> QString {
        text.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
        text.replace(QLatin1Char('"'), QStringLiteral("\\\""));
        return QLatin1Char('"') + text + QLatin1Char('"');
    };
    QString program = QStringLiteral("#include <iostream>\r\n#include <string>\r\nint main()\r\n{\r\n"
                                     "    std::string line;\r\n    std::getline(std::cin, line);\r\n");
    for (const auto& [line, output] : answers)
        program += QStringLiteral("    if (line == ") + quoted(line) +
                   QStringLiteral(")\r\n        std::cout << ") + quoted(output) +
                   QStringLiteral(" << std::endl;\r\n");
    return program + QStringLiteral("}\r\n");
}

} // namespace testing_support

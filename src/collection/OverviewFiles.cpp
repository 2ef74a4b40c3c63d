/*
 * Turns the overview into CSV bytes and writes UTF-8 copies of the pupils' files. overviewCsv runs
 * the heading, the pupil lines and the totals through csvLine and csvField. writeTextCopies gives
 * each pupil a folder of its own under the target and converts each file from Windows-1251 as it
 * copies it.
 */
#include "OverviewFiles.h"

#include "core/CodePage.h"
#include "core/TextFile.h"
#include "pupilwork/Pupil.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <set>

namespace collection {

namespace {

QString csvField(const QString& text)
{
    // Only a field with a separator, a quote or a line break is quoted, with its quotes doubled:
    // a"b;c becomes "a""b;c".
    if (!text.contains(QLatin1Char(';')) && !text.contains(QLatin1Char('"')) &&
        !text.contains(QLatin1Char('\n')) && !text.contains(QLatin1Char('\r')))
        return text;
    QString quoted = text;
    quoted.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

QString csvLine(const QStringList& fields)
{
    QStringList quoted;
    for (const QString& field : fields)
        quoted.append(csvField(field));
    return quoted.join(QLatin1Char(';')) + QStringLiteral("\r\n");
}

} // namespace

QByteArray overviewCsv(const OverviewTable& table)
{
    QString text = csvLine(table.heading);
    for (const QStringList& line : table.pupils)
        text += csvLine(line);
    text += csvLine(table.totals);
    return QByteArrayLiteral("\xEF\xBB\xBF") + text.toUtf8();
}

QStringList writeTextCopies(const ClassWork& work, const QString& folder)
{
    QStringList problems;
    std::set<QString> taken;
    for (const PupilWork& pupil : work.pupils) {
        // The name comes from what a pupil typed: only its letters and digits make the folder.
        const QString base = pupilwork::folderName({pupil.name, pupil.className, {}, {}});
        QString name = base;
        // insert fails for a name already taken, so pupils whose names give the same folder get
        // base, then base 2, then base 3.
        for (int count = 2; !taken.insert(name).second; ++count)
            name = base + QLatin1Char(' ') + QString::number(count);
        const QDir copies(QDir(folder).filePath(name));
        if (!QDir().mkpath(copies.path())) {
            problems.append(QDir::toNativeSeparators(copies.path()) +
                            QStringLiteral(": папката не може да бъде създадена"));
            // Without the folder, none of this pupil's files are copied, and the one line stands
            // for them all.
            continue;
        }
        for (const QString& path : pupil.files) {
            QFile file(path);
            const QString target = copies.filePath(QFileInfo(path).fileName());
            const std::optional<QString> failure =
                file.open(QIODevice::ReadOnly)
                    ? core::writeFileAtomically(target,
                                                core::fromWindows1251(file.readAll()).toUtf8())
                    : std::optional<QString>(QStringLiteral("файлът не може да бъде прочетен"));
            if (failure)
                problems.append(QDir::toNativeSeparators(target) + QStringLiteral(": ") + *failure);
        }
    }
    return problems;
}

} // namespace collection

#include "QuietLine.h"

#include <QDir>
#include <cstdio>

namespace journal {

void printQuietLine(const QString& line)
{
    std::fprintf(stderr, "%s\n", line.toLocal8Bit().constData());
    std::fflush(stderr);
}

QString unusableJournalLine(const QString& path, const QString& reason)
{
    return QStringLiteral("Резервният запис на отговорите %1 не е използван: %2.")
        .arg(QDir::toNativeSeparators(path), reason);
}

QString unwrittenJournalLine(const QString& reason)
{
    return QStringLiteral("Резервният запис на отговорите не можа да бъде обновен: %1.")
        .arg(reason);
}

QString unmovedJournalLine(const QString& path, const QString& reason)
{
    return QStringLiteral("Резервният запис на отговорите %1 не можа да бъде преместен: %2.")
        .arg(QDir::toNativeSeparators(path), reason);
}

QString unremovedJournalLine(const QString& path, const QString& reason)
{
    return QStringLiteral("Резервният запис на отговорите %1 не можа да бъде изтрит: %2.")
        .arg(QDir::toNativeSeparators(path), reason);
}

} // namespace journal

/*
 * Builds the Bulgarian one-line messages about the journal and prints them on standard error. Each
 * line shows paths with the platform's native separators. unusableJournalLine and obstacleLine
 * add, through whereItWent, where a moved entry went or why it stayed, choosing the feminine form
 * for a folder. obstacleLine hands an obstacle at the journal itself to unusableJournalLine.
 */
#include "QuietLine.h"

#include "JournalStore.h"

#include <QDir>
#include <cstdio>

namespace journal {

void printQuietLine(const QString& line)
{
    // The line is encoded with the locale's 8-bit encoding before it is printed.
    std::fprintf(stderr, "%s\n", line.toLocal8Bit().constData());
    // Flushed at once, so the line appears even if the process ends right after.
    std::fflush(stderr);
}

namespace {

// Where it went, or why it stayed; the folder is spoken of in the feminine.
QString whereItWent(const MovedAside& moved, bool folder)
{
    // An empty destination is how MovedAside marks a move that failed.
    if (moved.to.isEmpty())
        return (folder ? QStringLiteral("не можа да бъде преместена: %1")
                       : QStringLiteral("не можа да бъде преместен: %1"))
            .arg(moved.failure);
    return (folder ? QStringLiteral("преместена е като %1") : QStringLiteral("преместен е като %1"))
        .arg(QDir::toNativeSeparators(moved.to));
}

} // namespace

QString unusableJournalLine(const QString& reason, const MovedAside& moved)
{
    return QStringLiteral("Резервният запис на отговорите %1 не е използван: %2; %3.")
        .arg(QDir::toNativeSeparators(moved.from), reason, whereItWent(moved, false));
}

QString obstacleLine(const Obstacle& obstacle)
{
    if (obstacle.place == Obstacle::Place::Journal)
        return unusableJournalLine(obstacle.found, obstacle.moved);
    return QStringLiteral("Папката на резервните записи %1 не е използвана: %2; %3.")
        .arg(QDir::toNativeSeparators(obstacle.moved.from), obstacle.found,
             whereItWent(obstacle.moved, true));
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

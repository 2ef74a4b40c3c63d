#pragma once

#include <QString>

namespace journal {

struct MovedAside;
struct Obstacle;

// One line on standard error: the journal's troubles must not interrupt the lesson, yet
// someone looking at the terminal should learn of them.
void printQuietLine(const QString& line);

// The line for a journal found at start that cannot be used, moved aside for a teacher, or
// left where it was when it could not be moved.
QString unusableJournalLine(const QString& reason, const MovedAside& moved);

// The line for whatever stood in the journal's or its folder's place, moved aside.
QString obstacleLine(const Obstacle& obstacle);

// The line for a journal that could not be written.
QString unwrittenJournalLine(const QString& reason);

// The lines for a journal that could not be kept aside, or removed after a clean end.
QString unmovedJournalLine(const QString& path, const QString& reason);
QString unremovedJournalLine(const QString& path, const QString& reason);

} // namespace journal

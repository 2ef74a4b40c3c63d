#pragma once

#include <QString>

namespace journal {

// One line on standard error: the journal's troubles must not interrupt the lesson, yet
// someone looking at the terminal should learn of them.
void printQuietLine(const QString& line);

// The line for a journal found at start that cannot be used.
QString unusableJournalLine(const QString& path, const QString& reason);

// The line for a journal that could not be written.
QString unwrittenJournalLine(const QString& reason);

// The lines for a journal that could not be kept aside, or removed after a clean end.
QString unmovedJournalLine(const QString& path, const QString& reason);
QString unremovedJournalLine(const QString& path, const QString& reason);

} // namespace journal

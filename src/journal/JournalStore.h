#pragma once

#include "JournalFormat.h"
#include "JournalRecord.h"

#include <QString>
#include <QStringList>
#include <optional>

namespace journal {

// Where the journal of one lesson in one folder lives, and its file operations. The journal
// is kept in the user's data folder, never in the lesson folder, whose files stay exactly as
// the lesson has always written them.
class JournalStore
{
public:
    // The journal of the lesson with that code run in that folder, kept in journalFolder.
    JournalStore(const QString& lessonCode, const QString& lessonFolder,
                 const QString& journalFolder = defaultJournalFolder());

    // The "journal" folder inside the user's application data folder; empty when the system
    // names no such folder.
    static QString defaultJournalFolder();

    const JournalOwner& owner() const { return m_owner; }
    // One file per lesson code and folder, named by a hash of both.
    const QString& path() const { return m_path; }
    // The journals the pupil chose not to restore, kept for a teacher beside the journal as
    // "<journal>.<n>.declined", the newest (highest n) first.
    QStringList declinedPaths() const;

    // Replaces the journal with the record once all of it is on disk; the reason on failure.
    std::optional<QString> write(const JournalRecord& record) const;
    JournalReading read() const;
    // After a clean end: the journal is no longer needed. The reason on failure.
    std::optional<QString> remove() const;
    // Moves the journal aside as the newest declined journal; only the newest few are kept.
    std::optional<QString> keepAside() const;

private:
    JournalOwner m_owner;
    QString m_path;
};

} // namespace journal

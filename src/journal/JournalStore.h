#pragma once

#include "JournalFormat.h"
#include "JournalRecord.h"

#include <QString>
#include <QStringList>
#include <optional>

namespace journal {

// Where a thing moved out of the journal's way went, or why it could not be moved.
struct MovedAside
{
    QString from;
    // Empty when it could not be moved; the failure says why.
    QString to;
    QString failure;
};

// Something other than a folder where the journal's folder should be, or other than a
// regular file where the journal should be, moved aside.
struct Obstacle
{
    enum class Place { Folder, Journal };
    Place place;
    // What stood there, in a few Bulgarian words.
    QString found;
    MovedAside moved;
};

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
    // The journals set aside, kept for a teacher beside the journal as
    // "<journal>.<n>.declined", the newest (highest n) first.
    QStringList declinedPaths() const;

    // Moves aside whatever stands in the place of the journal's folder or of the journal and
    // is not a folder or a regular file: a link, a pipe or a device would make a read hang
    // or never end, and a write go elsewhere.
    std::optional<Obstacle> clearTheWay() const;
    // Replaces the journal with the record once all of it is on disk; the reason on failure.
    // Never writes through a link, or into anything but a regular file.
    std::optional<QString> write(const JournalRecord& record) const;
    // The same with the journal's text already made, by toJson or a JournalEncoder.
    std::optional<QString> writeText(const QByteArray& text) const;
    // Reads only a regular file, and never waits for one.
    JournalReading read() const;
    // After a clean end: the journal is no longer needed. The reason on failure.
    std::optional<QString> remove() const;
    // Moves the journal aside as the newest declined journal; only the newest few are kept.
    MovedAside keepAside() const;

private:
    QString folder() const;

    JournalOwner m_owner;
    QString m_path;
};

} // namespace journal

#include "WorkJournal.h"

#include "journal/QuietLine.h"

namespace lesson {

using journal::JournalError;

WorkJournal::WorkJournal(journal::JournalStore store, const tasks::MonotonicClock& clock,
                         Snapshot snapshot)
    : m_store(std::move(store)), m_clock(clock), m_snapshot(std::move(snapshot)),
      m_writer([this] { return write(); })
{
}

std::optional<QString> WorkJournal::write() const
{
    journal::JournalRecord record = m_snapshot();
    record.lessonCode = m_store.owner().lessonCode;
    record.lessonFolder = m_store.owner().lessonFolder;
    record.writtenAt = QDateTime::currentDateTime();
    return m_store.write(record);
}

std::optional<journal::JournalRecord> WorkJournal::leftBehind() const
{
    const journal::JournalReading reading = m_store.read();
    switch (reading.error) {
    case JournalError::None:
        if (journal::shouldOfferRestore(reading.record))
            return reading.record;
        return std::nullopt;
    case JournalError::Missing:
        return std::nullopt;
    case JournalError::NewerFormat:
        journal::printQuietLine(
            journal::unusableJournalLine(m_store.path(), journal::describe(reading.error)));
        keepAside();
        return std::nullopt;
    default:
        journal::printQuietLine(
            journal::unusableJournalLine(m_store.path(), journal::describe(reading.error)));
        return std::nullopt;
    }
}

void WorkJournal::keepAside() const
{
    if (const std::optional<QString> failure = m_store.keepAside())
        journal::printQuietLine(journal::unmovedJournalLine(m_store.path(), *failure));
}

void WorkJournal::remove() const
{
    if (const std::optional<QString> failure = m_store.remove())
        journal::printQuietLine(journal::unremovedJournalLine(m_store.path(), *failure));
}

} // namespace lesson

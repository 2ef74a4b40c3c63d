#include "WorkJournal.h"

#include "journal/QuietLine.h"

namespace lesson {

using journal::JournalError;

WorkJournal::WorkJournal(journal::JournalStore store, const tasks::MonotonicClock& clock,
                         Snapshot snapshot, journal::JournalWriter::Report report)
    : m_store(std::move(store)), m_clock(clock), m_snapshot(std::move(snapshot)),
      m_report(std::move(report)), m_writer([this] { return write(); }, m_report)
{
}

std::optional<QString> WorkJournal::write()
{
    // Something may have taken the journal's place during the run.
    clearTheWay();
    journal::JournalRecord record = m_snapshot();
    record.lessonCode = m_store.owner().lessonCode;
    record.lessonFolder = m_store.owner().lessonFolder;
    record.writtenAt = QDateTime::currentDateTime();
    return m_store.writeText(m_encoder.encode(std::move(record)));
}

void WorkJournal::clearTheWay() const
{
    if (const std::optional<journal::Obstacle> obstacle = m_store.clearTheWay())
        m_report(journal::obstacleLine(*obstacle));
}

std::optional<journal::JournalRecord> WorkJournal::leftBehind() const
{
    clearTheWay();
    const journal::JournalReading reading = m_store.read();
    switch (reading.error) {
    case JournalError::None:
        if (journal::shouldOfferRestore(reading.record))
            return reading.record;
        return std::nullopt;
    case JournalError::Missing:
        return std::nullopt;
    default:
        // Most damaged journals still hold answers a teacher can read.
        m_report(
            journal::unusableJournalLine(journal::describe(reading.error), m_store.keepAside()));
        return std::nullopt;
    }
}

void WorkJournal::keepAside() const
{
    const journal::MovedAside moved = m_store.keepAside();
    if (moved.to.isEmpty())
        m_report(journal::unmovedJournalLine(m_store.path(), moved.failure));
}

void WorkJournal::remove() const
{
    if (const std::optional<QString> failure = m_store.remove())
        m_report(journal::unremovedJournalLine(m_store.path(), *failure));
}

} // namespace lesson

#include "WorkJournal.h"

#include "journal/QuietLine.h"

#include <system_error>

namespace lesson {

using journal::JournalError;

WorkJournal::WorkJournal(journal::JournalStore store, const tasks::MonotonicClock& clock,
                         Snapshot snapshot, journal::JournalWriter::Report report)
    : m_store(std::move(store)), m_clock(clock), m_snapshot(std::move(snapshot)),
      m_report(std::move(report)), m_writer([this] { return write(); }, m_report)
{
}

std::future<journal::JournalWriter::Outcome> WorkJournal::write()
{
    // Something may have taken the journal's place during the run.
    clearTheWay();
    journal::JournalRecord record = m_snapshot();
    record.lessonCode = m_store.owner().lessonCode;
    record.lessonFolder = m_store.owner().lessonFolder;
    record.writtenAt = QDateTime::currentDateTime();
    // The disk's part goes on beside the lesson, with the store's names and the text copied.
    const auto writeText = [store = m_store, text = m_encoder.encode(std::move(record))] {
        return store.writeText(text);
    };
    try {
        return std::async(std::launch::async, writeText);
    } catch (const std::system_error&) {
        // No thread to be had: the write is done here and now.
        std::promise<journal::JournalWriter::Outcome> done;
        done.set_value(writeText());
        return done.get_future();
    }
}

void WorkJournal::clearTheWay() const
{
    if (const std::optional<journal::Obstacle> obstacle = m_store.clearTheWay())
        m_report(journal::obstacleLine(*obstacle));
}

std::optional<journal::JournalRecord> WorkJournal::leftBehind()
{
    finishWrite();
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

void WorkJournal::keepAside()
{
    finishWrite();
    const journal::MovedAside moved = m_store.keepAside();
    if (moved.to.isEmpty())
        m_report(journal::unmovedJournalLine(m_store.path(), moved.failure));
}

void WorkJournal::remove()
{
    // A write finishing after the removal would bring the journal back.
    finishWrite();
    if (const std::optional<QString> failure = m_store.remove())
        m_report(journal::unremovedJournalLine(m_store.path(), *failure));
}

} // namespace lesson

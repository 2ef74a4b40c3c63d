#pragma once

#include "journal/JournalEncoder.h"
#include "journal/JournalStore.h"
#include "journal/JournalWriter.h"
#include "tasks/MonotonicClock.h"

#include <functional>
#include <future>
#include <optional>

namespace lesson {

// The journal of the pupil's work for one run of the lesson: written while the lesson runs,
// read back at its start, removed at its clean end. Its troubles never reach the pupil: each
// is one line on standard error, and the lesson goes on.
class WorkJournal
{
public:
    // The pupil's work as it is now: the answers, the task in progress with its time and the
    // finished points. The journal adds whose work it is and when it was written.
    using Snapshot = std::function<journal::JournalRecord()>;

    WorkJournal(journal::JournalStore store, const tasks::MonotonicClock& clock, Snapshot snapshot,
                journal::JournalWriter::Report report);

    // The journal an unclean end of this lesson in this folder left behind, when it holds work
    // worth offering back. One that cannot be used is kept aside for a teacher, so that this
    // run's first write does not destroy it; so is anything else in its place.
    std::optional<journal::JournalRecord> leftBehind();
    // The pupil chose not to restore the journal: it is kept aside for a teacher.
    void keepAside();
    // The lesson has ended cleanly: the journal is no longer needed.
    void remove();

    void markChanged() { m_writer.markChanged(); }
    // A tick of the running timer: reads the clock and, at most every two seconds, starts a
    // write that goes on beside the lesson.
    void tick() { m_writer.tick(m_clock.nowMs()); }
    // Writes at once what has changed; whether the journal now holds all of the work.
    bool flushNow() { return m_writer.flushNow(); }
    // Waits for the timer's write still under way, if any.
    void finishWrite() { m_writer.finishWrite(); }

private:
    std::future<journal::JournalWriter::Outcome> write();
    void clearTheWay() const;

    journal::JournalStore m_store;
    const tasks::MonotonicClock& m_clock;
    Snapshot m_snapshot;
    journal::JournalWriter::Report m_report;
    journal::JournalEncoder m_encoder;
    journal::JournalWriter m_writer;
};

} // namespace lesson

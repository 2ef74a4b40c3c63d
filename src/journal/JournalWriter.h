#pragma once

#include "QuietLine.h"

#include <QString>
#include <QtGlobal>
#include <functional>
#include <future>
#include <optional>

namespace journal {

// When the journal is written: at most every two seconds while the pupil's work changes, at
// once when asked (a task change, leaving the tasks window, before the answers record), and
// never when nothing changed. A write that fails is tried again two seconds later; the
// first failure of a run of them is reported in one line.
//
// The timer's writes go on while the lesson does: the disk is not waited for on a tick, and a
// write still under way holds the next one back, so that writes reach the disk one at a time
// and in order. A write asked for at once is waited for.
class JournalWriter
{
public:
    // Starts writing the journal as the work is now; the outcome is the reason when it could
    // not be written.
    using Outcome = std::optional<QString>;
    using Write = std::function<std::future<Outcome>()>;
    using Report = std::function<void(const QString& line)>;

    static constexpr qint64 kIntervalMs = 2000;

    explicit JournalWriter(Write write, Report report = printQuietLine);
    // The write under way ends first. Its outcome goes unreported: those who would hear of it
    // may be gone, and a lesson that ends well has flushed before.
    ~JournalWriter();

    JournalWriter(const JournalWriter&) = delete;
    JournalWriter& operator=(const JournalWriter&) = delete;

    // Something the journal keeps has changed.
    void markChanged() { m_changed = true; }
    // The timer's tick, with a monotonic clock's milliseconds.
    void tick(qint64 nowMs);
    // Writes at once what has changed; whether the journal now holds all of it.
    bool flushNow();
    // Waits for the write under way, if any: before the journal's file is read, moved or
    // removed.
    void finishWrite();

private:
    void startWrite();
    void finished(const Outcome& outcome);

    Write m_write;
    Report m_report;
    bool m_changed = false;
    // The tick that first saw the unwritten change; two seconds after it the change is written.
    std::optional<qint64> m_waitingSince;
    bool m_failing = false;
    // The write under way, or done with its outcome not yet taken.
    std::future<Outcome> m_writing;
};

} // namespace journal

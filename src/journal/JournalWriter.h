#pragma once

#include "QuietLine.h"

#include <QString>
#include <QtGlobal>
#include <functional>
#include <optional>

namespace journal {

// When the journal is written: at most every two seconds while the pupil's work changes, at
// once when asked (a task change, leaving the tasks window, before the answers record), and
// never when nothing changed. A write that fails is tried again two seconds later; the
// first failure of a run of them is reported in one line.
class JournalWriter
{
public:
    // Writes the journal as the work is now; the reason when it could not.
    using Write = std::function<std::optional<QString>()>;
    using Report = std::function<void(const QString& line)>;

    static constexpr qint64 kIntervalMs = 2000;

    explicit JournalWriter(Write write, Report report = printQuietLine);

    // Something the journal keeps has changed.
    void markChanged() { m_changed = true; }
    // The timer's tick, with a monotonic clock's milliseconds.
    void tick(qint64 nowMs);
    // Writes at once what has changed; whether the journal now holds all of it.
    bool flushNow();

private:
    void writeChanges();

    Write m_write;
    Report m_report;
    bool m_changed = false;
    // The tick that first saw the unwritten change; two seconds after it the change is written.
    std::optional<qint64> m_waitingSince;
    bool m_failing = false;
};

} // namespace journal

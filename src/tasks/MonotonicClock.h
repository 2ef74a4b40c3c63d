#pragma once

#include <QElapsedTimer>
#include <QtGlobal>

namespace tasks {

// A clock that only moves forward, whatever happens to the wall clock. The task clock reads
// it so that a pupil's time is real time even when the timer's ticks come late.
class MonotonicClock
{
public:
    virtual ~MonotonicClock() = default;
    // Milliseconds since some fixed moment of this run.
    virtual qint64 nowMs() const = 0;
};

// The program's clock: the system's monotonic clock.
class ElapsedTimerClock final : public MonotonicClock
{
public:
    ElapsedTimerClock() { m_timer.start(); }
    qint64 nowMs() const override { return m_timer.elapsed(); }

private:
    QElapsedTimer m_timer;
};

} // namespace tasks

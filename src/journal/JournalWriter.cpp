/*
 * tick collects a finished write without blocking. It starts a new write only once a change has
 * waited kIntervalMs since the tick that first saw it; for example, a change first seen at 1000 is
 * written at the first tick at or after 3000. flushNow and finishWrite block on the future
 * instead. finished turns a failure back into a pending change and reports only the first failure
 * of a run.
 */
#include "JournalWriter.h"

#include <chrono>

namespace journal {

JournalWriter::JournalWriter(Write write, Report report)
    : m_write(std::move(write)), m_report(std::move(report))
{
}

JournalWriter::~JournalWriter()
{
    if (m_writing.valid())
        m_writing.wait();
}

void JournalWriter::tick(qint64 nowMs)
{
    if (m_writing.valid()) {
        // A zero wait only polls, so a tick never blocks on the disk.
        if (m_writing.wait_for(std::chrono::seconds(0)) != std::future_status::ready)
            return;
        finished(m_writing.get());
    }
    if (!m_changed)
        return;
    if (!m_waitingSince) {
        m_waitingSince = nowMs;
        return;
    }
    if (nowMs - *m_waitingSince >= kIntervalMs)
        startWrite();
}

bool JournalWriter::flushNow()
{
    finishWrite();
    if (m_changed) {
        startWrite();
        finishWrite();
    }
    return !m_changed;
}

void JournalWriter::finishWrite()
{
    if (m_writing.valid())
        finished(m_writing.get());
}

void JournalWriter::startWrite()
{
    m_waitingSince.reset();
    // What changes from now on is in no write yet.
    m_changed = false;
    m_writing = m_write();
}

void JournalWriter::finished(const Outcome& outcome)
{
    if (outcome) {
        // The change stays unwritten; the next tick starts the wait for another try.
        m_changed = true;
        if (!m_failing)
            m_report(unwrittenJournalLine(*outcome));
        m_failing = true;
        return;
    }
    m_failing = false;
}

} // namespace journal

#include "JournalWriter.h"

namespace journal {

JournalWriter::JournalWriter(Write write, Report report)
    : m_write(std::move(write)), m_report(std::move(report))
{
}

void JournalWriter::tick(qint64 nowMs)
{
    if (!m_changed)
        return;
    if (!m_waitingSince) {
        m_waitingSince = nowMs;
        return;
    }
    if (nowMs - *m_waitingSince >= kIntervalMs)
        writeChanges();
}

bool JournalWriter::flushNow()
{
    if (m_changed)
        writeChanges();
    return !m_changed;
}

void JournalWriter::writeChanges()
{
    m_waitingSince.reset();
    const std::optional<QString> failure = m_write();
    if (failure) {
        // The change stays unwritten; the next tick starts the wait for another try.
        if (!m_failing)
            m_report(unwrittenJournalLine(*failure));
        m_failing = true;
        return;
    }
    m_changed = false;
    m_failing = false;
}

} // namespace journal

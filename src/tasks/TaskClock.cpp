#include "TaskClock.h"

#include "content/LessonTables.h"
#include "content/NumberText.h"
#include "settings/LevelMultiplier.h"

#include <algorithm>
#include <cmath>

namespace tasks {

namespace {

using namespace content::table;

// Beyond any time a configuration could mean; keeps the conversion to milliseconds defined.
constexpr double kLongestSeconds = 1e12;

qint64 toMilliseconds(double seconds)
{
    return std::llround(std::clamp(seconds, -kLongestSeconds, kLongestSeconds) * 1000);
}

} // namespace

double scaledTaskTime(const TimeTables& tables, int task, TaskTime time)
{
    const core::TextList& table = tables[time == TaskTime::Limit ? kTimeLimits : kHintTimes];
    const double level = content::readNumber(tables[kLevels].item(task));
    return settings::levelMultiplier(level) * content::readNumber(table.item(task));
}

TaskClock::TaskClock(TimeTables& tables, const MonotonicClock& clock)
    : m_tables(tables), m_clock(clock), m_lastReadingMs(clock.nowMs())
{
}

void TaskClock::start(int task)
{
    m_task = task;
    // The tables change for this task only through this clock while it runs, so they are
    // read once here rather than at every tick.
    m_limitMs = toMilliseconds(scaledTaskTime(m_tables, task, TaskTime::Limit));
    m_hintMs = toMilliseconds(scaledTaskTime(m_tables, task, TaskTime::Hint));
    m_remainingMs = m_limitMs;
    resume();
}

void TaskClock::resume()
{
    m_lastReadingMs = m_clock.nowMs();
}

TickStep TaskClock::tick(const TickInput& input)
{
    const qint64 now = m_clock.nowMs();
    const qint64 passed = std::max<qint64>(now - m_lastReadingMs, 0);
    m_lastReadingMs = now;

    if (input.solutionShown || m_task < 1)
        return {};
    if (input.answerLocked) {
        m_remainingMs = 0;
        return {TickStep::Action::ShowHintAndSolution};
    }
    if (m_remainingMs <= 0)
        return {TickStep::Action::TimeUp};

    // A late tick may overshoot the end; the label never shows less than 0.
    m_remainingMs = std::max<qint64>(m_remainingMs - passed, 0);
    TickStep step{TickStep::Action::CountDown, m_remainingMs / 1000};
    // The hint is due once the time used exceeds the hint time less one second.
    const qint64 usedMs = m_limitMs - m_remainingMs;
    if (input.hintByTime && usedMs - m_hintMs > -1000) {
        step.hintDue = true;
        giveHint();
    }
    return step;
}

void TaskClock::giveHint()
{
    // A given hint has hint time 0, so it comes back at the first tick whenever the task is
    // shown again.
    if (m_hintMs == 0)
        return;
    m_hintMs = 0;
    m_tables[kHintTimes].setItem(m_task, QStringLiteral("0"));
}

void TaskClock::expire()
{
    m_tables[kTimeLimits].setItem(m_task, QStringLiteral("0"));
    m_tables[kHintTimes].setItem(m_task, QStringLiteral("0"));
    m_limitMs = 0;
    m_hintMs = 0;
}

} // namespace tasks

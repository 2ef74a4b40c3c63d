#pragma once

#include "MonotonicClock.h"
#include "core/TextList.h"

#include <array>
#include <map>

namespace tasks {

// The lists Wremena(0) to Wremena(6): hint times, time limits, viewing times, the level
// list, levels, the kind list and kinds, item n for task n.
using TimeTables = std::array<core::TextList, 7>;

// The two times of a task that LoadTaskTimes reads, by its kind number.
enum class TaskTime { Limit = 1, Hint = 2 };

// The task's time limit or hint time in seconds, scaled by its difficulty level.
double scaledTaskTime(const TimeTables& tables, int task, TaskTime time);

// What the window reports to the clock at each tick.
struct TickInput
{
    bool solutionShown = false; // the solution box holds text: the task is concluded
    bool answerLocked = false;  // the answer box is read-only: the task's time has run out
    bool hintByTime = false;    // settings flag 5
};

// What the window must do after a tick.
struct TickStep
{
    enum class Action {
        None,                // no task, or the task is concluded
        ShowHintAndSolution, // empty the clock label, then ShowHint and ShowSolution
        CountDown,           // show `seconds` in the clock label, then ShowHint if `hintDue`
        TimeUp,              // run TimeUp
    };
    Action action = Action::None;
    qint64 seconds = 0;
    bool hintDue = false;

    friend bool operator==(const TickStep&, const TickStep&) = default;
};

// The task clock of the tasks window. It counts down the real time that passes between
// ticks, read from a monotonic clock, so a late or starved timer does not stretch a task's
// time; time while the timer stands still (the window hidden, a question open) does not count.
class TaskClock
{
public:
    TaskClock(TimeTables& tables, const MonotonicClock& clock);

    // How a task shown again gets its time: its full time limit, or, when the lesson counts each
    // task's time once for the whole run, the time it had left when the pupil turned away.
    enum class Restart { FullTime, WhereItStood };

    // The task's clock starts, counted from now: with its full scaled time limit, or where it
    // stood when the task was last left.
    void start(int task, Restart restart = Restart::FullTime);
    // The timer starts again after it stood still; call it whenever Timer_n starts.
    void resume();
    // One tick of Timer_n.
    TickStep tick(const TickInput& input);
    // The task's time has run out: it stays expired for the rest of the run.
    void expire();

    // RemainingTime, in seconds.
    double remainingSeconds() const { return static_cast<double>(m_remainingMs) / 1000; }
    // The time the task started with, in seconds; 0 once its time has run out.
    double limitSeconds() const { return static_cast<double>(m_limitMs) / 1000; }
    // The task whose clock runs; 0 before any has started.
    int task() const { return m_task; }

private:
    void giveHint();

    TimeTables& m_tables;
    const MonotonicClock& m_clock;
    int m_task = 0;
    // Kept in whole milliseconds, so that adding up ticks never drifts. Before any task has
    // started, the window reports 10 seconds left.
    qint64 m_remainingMs = 10'000;
    qint64 m_limitMs = 0;
    qint64 m_hintMs = 0;
    qint64 m_lastReadingMs = 0;
    // The time each task had left when the pupil turned to another one.
    std::map<int, qint64> m_leftByTask;
};

} // namespace tasks

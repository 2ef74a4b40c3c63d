/*
 * Tests tasks::TaskClock against a fake clock and a copy of the lesson's built-in time tables.
 * They cover how the level entry scales limits and hints, a countdown driven by elapsed clock time
 * rather than tick count, when the hint is due, time up, resuming, idle ticks, restarts and
 * expiry. ClockFixture holds the fake clock, the tables and the clock under test, and tickAfter
 * moves time forward before each tick. runToTimeUp drives a fixture at a fixed interval and
 * collects a Countdown, which countdown() compares with its data rows.
 */
#include "tasks/TaskClock.h"
#include "FakeClock.h"
#include "content/LessonTables.h"

#include <QTest>

using tasks::TaskClock;
using tasks::TickInput;
using tasks::TickStep;
using Action = tasks::TickStep::Action;

namespace {

// The usual state of a task in progress: nothing shown or locked, so ticks count time and may give
// the hint.
constexpr TickInput kRunning{.solutionShown = false, .answerLocked = false, .hintByTime = true};

// The clock of one task with the lesson's built-in tables.
struct ClockFixture
{
    // Declared before taskClock so both are built before it; tests then read back through
    // fixture.tables what the clock wrote, such as the "0" entries left by expire().
    testing_support::FakeClock clock;
    tasks::TimeTables tables = content::timeAndKindTables();
    TaskClock taskClock{tables, clock};

    // Time moves only here or by setting clock.now directly, so the tick that follows sees exactly
    // ms of elapsed time.
    TickStep tickAfter(qint64 ms, const TickInput& input = kRunning)
    {
        clock.now += ms;
        return taskClock.tick(input);
    }
};

// What a task's countdown showed when its timer ticked at a steady interval until time up.
struct Countdown
{
    qint64 firstLabel = -1;
    qint64 lastLabel = -1;
    qint64 hintAtMs = -1; // clock time of the first tick that gave the hint
    qint64 timeUpAtMs = -1;
};

// Stops at the first tick that is neither CountDown nor TimeUp; times are taken from the clock
// value at entry, not from the clock's zero.
Countdown runToTimeUp(ClockFixture& fixture, qint64 intervalMs, bool hintByTime)
{
    Countdown seen;
    const qint64 startMs = fixture.clock.now;
    // Designated initializers leave solutionShown and answerLocked false.
    const TickInput input{.hintByTime = hintByTime};
    for (;;) {
        const TickStep step = fixture.tickAfter(intervalMs, input);
        const qint64 at = fixture.clock.now - startMs;
        if (step.action == Action::TimeUp) {
            seen.timeUpAtMs = at;
            return seen;
        }
        if (step.action != Action::CountDown)
            return seen;
        // A label of 0 is valid, so -1 marks "not seen yet".
        if (seen.firstLabel < 0)
            seen.firstLabel = step.seconds;
        seen.lastLabel = step.seconds;
        if (step.hintDue && seen.hintAtMs < 0)
            seen.hintAtMs = at;
    }
}

} // namespace

namespace tasks {
// QTest finds this overload to print TickStep values in failing QCOMPARE messages.
char* toString(const TickStep& step)
{
    return QTest::toString(QStringLiteral("action %1, %2 s, hint %3")
                               .arg(int(step.action))
                               .arg(step.seconds)
                               .arg(step.hintDue));
}
} // namespace tasks

// The task clock: scaled times, the countdown on real time, the hint, time up, restarts.
class TaskClockTest : public QObject
{
    Q_OBJECT

private slots:
    // The level entry picks the factor: above 1 gives 10 and above 2 gives 1000, a leading blank
    // is accepted, and text that is not a number leaves it at 1.
    void multiplier_followsLevel_data()
    {
        QTest::addColumn<QString>("level");
        QTest::addColumn<double>("multiplier");
        QTest::newRow("level 1") << "1" << 1.0;
        QTest::newRow("level 2") << "2" << 10.0;
        QTest::newRow("level 3") << "3" << 1000.0;
        QTest::newRow("1.5 is above 1") << "1.5" << 10.0;
        QTest::newRow("blank and 2.5") << " 2.5" << 1000.0;
        QTest::newRow("no number") << "трудна" << 1.0;
    }

    void multiplier_followsLevel()
    {
        QFETCH(QString, level);
        QFETCH(double, multiplier);
        tasks::TimeTables tables = content::timeAndKindTables();
        tables[content::table::kLevels].setItem(3, level);
        // Task 3's table values are 3100 s of limit and 87 s of hint, so level "2" gives 31000 and
        // 870.
        QCOMPARE(tasks::scaledTaskTime(tables, 3, tasks::TaskTime::Limit), multiplier * 3100);
        QCOMPARE(tasks::scaledTaskTime(tables, 3, tasks::TaskTime::Hint), multiplier * 87);
    }

    void countdown_data()
    {
        QTest::addColumn<int>("task");
        QTest::addColumn<bool>("hintByTime");
        QTest::addColumn<qint64>("intervalMs");
        QTest::addColumn<double>("startSeconds");
        QTest::addColumn<qint64>("firstLabel");
        QTest::addColumn<qint64>("hintAtMs");
        QTest::addColumn<qint64>("timeUpAtMs");

        // The hint comes once more than 4 s have passed, so the first tick past 4000 ms gives it.
        // For 95 ms ticks that is 43 × 95 = 4085.
        QTest::newRow("task 1, ticks every 100 ms")
            << 1 << true << qint64(100) << 20.0 << qint64(19) << qint64(4100) << qint64(20100);
        // The tick that brings the remaining time to 0 still counts down and shows 0. Time up
        // comes one tick later: 211 × 95 = 20045 shows 0, and 212 × 95 = 20140 is time up.
        QTest::newRow("task 1, ticks a little early")
            << 1 << true << qint64(95) << 20.0 << qint64(19) << qint64(4085) << qint64(20140);
        // 300 ms apart: the countdown reaches 0 at 20.1 s of clock time, not after 200 ticks.
        QTest::newRow("task 1, slow timer")
            << 1 << true << qint64(300) << 20.0 << qint64(19) << qint64(4200) << qint64(20400);
        QTest::newRow("task 1, no hint by time")
            << 1 << false << qint64(100) << 20.0 << qint64(19) << qint64(-1) << qint64(20100);
        // Ten times 3600 s and 90 s: the hint comes on the first tick past 899 s.
        QTest::newRow("task 6, level 2") << 6 << true << qint64(100) << 36000.0 << qint64(35999)
                                         << qint64(899'100) << qint64(36'000'100);
    }

    void countdown()
    {
        QFETCH(int, task);
        QFETCH(bool, hintByTime);
        QFETCH(qint64, intervalMs);
        QFETCH(double, startSeconds);
        QFETCH(qint64, firstLabel);
        QFETCH(qint64, hintAtMs);
        QFETCH(qint64, timeUpAtMs);

        ClockFixture fixture;
        // Starting the fake clock at 5000 checks that the task's time is measured from start(),
        // not from zero.
        fixture.clock.now = 5000; // the clock's own zero is not the task's
        fixture.taskClock.start(task);
        QCOMPARE(fixture.taskClock.remainingSeconds(), startSeconds);

        const Countdown seen = runToTimeUp(fixture, intervalMs, hintByTime);
        QCOMPARE(seen.firstLabel, firstLabel);
        QCOMPARE(seen.lastLabel, qint64(0));
        QCOMPARE(seen.hintAtMs, hintAtMs);
        QCOMPARE(seen.timeUpAtMs, timeUpAtMs);
        QCOMPARE(fixture.taskClock.remainingSeconds(), 0.0); // a late tick does not overshoot
        const QString hintTime = fixture.tables[content::table::kHintTimes].item(task);
        // A given hint sets the task's hint table entry to "0"; without the hint, the entry keeps
        // its value.
        QCOMPARE(hintTime == QStringLiteral("0"), hintByTime);
    }

    void stoppedTimer_losesNoTime()
    {
        ClockFixture fixture;
        fixture.taskClock.start(1);
        for (int i = 0; i < 50; ++i)
            fixture.tickAfter(100);
        // 50 ticks of 100 ms take 5 s off task 1's 20 s.
        QCOMPARE(fixture.taskClock.remainingSeconds(), 15.0);

        fixture.clock.now += 60'000; // the window is hidden for a minute
        // resume() discards the minute the window was hidden, so the next tick counts only its own
        // 100 ms and leaves 14.9.
        fixture.taskClock.resume();
        QCOMPARE(fixture.tickAfter(100), (TickStep{Action::CountDown, 14, true}));
        QCOMPARE(fixture.taskClock.remainingSeconds(), 14.9);
    }

    void idleTicks_countNoTime_data()
    {
        QTest::addColumn<bool>("solutionShown");
        QTest::addColumn<bool>("answerLocked");
        QTest::addColumn<int>("action");
        QTest::addColumn<double>("remainingAfter");
        QTest::newRow("solution shown: nothing") << true << false << int(Action::None) << 15.0;
        QTest::newRow("solution shown, answer locked: nothing")
            << true << true << int(Action::None) << 15.0;
        QTest::newRow("answer locked: hint and solution")
            << false << true << int(Action::ShowHintAndSolution) << 0.0;
    }

    void idleTicks_countNoTime()
    {
        QFETCH(bool, solutionShown);
        QFETCH(bool, answerLocked);
        QFETCH(int, action);
        QFETCH(double, remainingAfter);

        ClockFixture fixture;
        fixture.taskClock.start(1);
        // 5 s run first, leaving 15 s, so the idle 3000 ms tick is measurable.
        fixture.tickAfter(5000);
        const TickInput input{solutionShown, answerLocked, true};
        QCOMPARE(int(fixture.tickAfter(3000, input).action), action);
        QCOMPARE(fixture.taskClock.remainingSeconds(), remainingAfter);
        // Only the rows where the solution is shown keep time. 14 rather than 11 shows that the
        // idle 3 s were not counted.
        if (remainingAfter > 0) // shown again later, the task goes on from where it stood
            QCOMPARE(fixture.tickAfter(100).seconds, qint64(14));
    }

    void noTaskStarted_ticksDoNothing()
    {
        ClockFixture fixture;
        // Before any start(), a tick returns a default TickStep and the remaining time stays at
        // its initial value.
        QCOMPARE(fixture.tickAfter(100), TickStep{});
        QCOMPARE(fixture.taskClock.remainingSeconds(), 10.0);
    }

    // Another task's clock in between: the first task starts again from its full time.
    void turningBack_restoresFullTime()
    {
        ClockFixture fixture;
        fixture.taskClock.start(3);
        fixture.tickAfter(10'000);
        // 10 s taken off task 3's 3100 s.
        QCOMPARE(fixture.taskClock.remainingSeconds(), 3090.0);
        fixture.taskClock.start(4);
        QCOMPARE(fixture.taskClock.task(), 4);
        QCOMPARE(fixture.taskClock.remainingSeconds(), 3200.0);
        fixture.tickAfter(10'000);
        fixture.taskClock.start(3);
        // Leaving task 3 for task 4 and coming back does not keep its 3090 s; it starts again from
        // the full 3100 s.
        QCOMPARE(fixture.taskClock.remainingSeconds(), 3100.0);
        QCOMPARE(fixture.tickAfter(100).seconds, qint64(3099));
    }

    void expiredTask_staysExpired()
    {
        ClockFixture fixture;
        fixture.taskClock.start(2);
        // Expiry writes "0" into both the limit and the hint entry of the current task only; task
        // 3 keeps its 3100.
        fixture.taskClock.expire();
        QCOMPARE(fixture.tables[content::table::kTimeLimits].item(2), QStringLiteral("0"));
        QCOMPARE(fixture.tables[content::table::kHintTimes].item(2), QStringLiteral("0"));
        QCOMPARE(fixture.tables[content::table::kTimeLimits].item(3), QStringLiteral("3100"));

        fixture.taskClock.start(2);
        QCOMPARE(fixture.taskClock.remainingSeconds(), 0.0);
        // With a zero limit, the first tick after a restart is already time up.
        QCOMPARE(fixture.tickAfter(100).action, Action::TimeUp);
    }

    void givenHint_comesBackAtFirstTick()
    {
        ClockFixture fixture;
        fixture.taskClock.start(3);
        // 86.1 s is past task 3's 87 s hint time less one, so the hint is given and its table
        // entry becomes "0".
        fixture.tickAfter(86'100);
        QCOMPARE(fixture.tables[content::table::kHintTimes].item(3), QStringLiteral("0"));

        fixture.taskClock.start(4);
        fixture.taskClock.start(3);
        QVERIFY(fixture.tickAfter(100).hintDue);
        // A zero hint entry makes the hint due only while hintByTime is set.
        QVERIFY(!fixture.tickAfter(100, {.hintByTime = false}).hintDue);
    }
};

// Runs on a core application with no widgets, since the clock needs none.
QTEST_GUILESS_MAIN(TaskClockTest)
#include "TaskClockTest.moc"

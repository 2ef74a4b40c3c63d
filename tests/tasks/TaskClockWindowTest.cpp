#include "TasksDriver.h"
#include "content/LessonTables.h"

#include <QTest>
#include <QTextBlock>

using testing_support::TasksDriver;
using namespace content::table;

namespace {

// What the tasks window showed while its clock ran a task, in clock time since the task was
// chosen.
struct Watched
{
    QString firstLabel;
    qint64 hintAtMs = -1;
    qint64 lockedAtMs = -1;
};

Watched watch(TasksDriver& driver, qint64 untilMs, qint64 intervalMs)
{
    Watched seen;
    for (qint64 at = intervalMs; at <= untilMs; at += intervalMs) {
        driver.tick(1, intervalMs);
        if (seen.firstLabel.isNull())
            seen.firstLabel = driver.clockLabel();
        if (seen.hintAtMs < 0 && !driver.boxText(kHintBox).isEmpty())
            seen.hintAtMs = at;
        if (seen.lockedAtMs < 0 && driver.answerLocked())
            seen.lockedAtMs = at;
    }
    return seen;
}

// The model program of a task: the lines of its sheet from its first program line on.
QStringList modelProgram(const content::LessonContent& lesson, int task)
{
    const core::TextList& sheet = lesson.Uslowie_L[task];
    const int first = lesson.Redowe_L[2].item(task).toInt();
    return sheet.items().mid(first);
}

} // namespace

// The task clock in the tasks window: the countdown in the label, the hint by time, time up
// with the model program or the refusal, and the real time the clock counts.
class TaskClockWindowTest : public QObject
{
    Q_OBJECT

private slots:
    void countdown_data()
    {
        QTest::addColumn<int>("task");
        QTest::addColumn<int>("hintByTime");    // flag 5
        QTest::addColumn<int>("everySolution"); // flag 6
        QTest::addColumn<qint64>("intervalMs"); // clock time between ticks
        QTest::addColumn<qint64>("watchMs");    // how long the clock is watched
        QTest::addColumn<QString>("firstLabel");
        QTest::addColumn<qint64>("hintAtMs");   // -1: no hint while watched
        QTest::addColumn<qint64>("lockedAtMs"); // -1: the time has not run out

        // Once more than 4 s (the hint time less one) have passed; time up after 20 s.
        QTest::newRow("task 1") << 1 << 1 << 0 << qint64(100) << qint64(21'000) << "19"
                                << qint64(4100) << qint64(20'100);
        QTest::newRow("task 1, every solution") << 1 << 1 << 1 << qint64(100) << qint64(21'000)
                                                << "19" << qint64(4100) << qint64(20'100);
        // Time up fills the solution box, and so ends the task before any hint.
        QTest::newRow("task 1, no hint by time")
            << 1 << 0 << 0 << qint64(100) << qint64(21'000) << "19" << qint64(-1) << qint64(20'100);
        // Ticks 300 ms apart: 20 s of clock time all the same, not 200 ticks.
        QTest::newRow("task 1, slow timer") << 1 << 1 << 0 << qint64(300) << qint64(21'000) << "19"
                                            << qint64(4200) << qint64(20'400);
        // Level 2: ten times the table's 3600 s and 90 s.
        QTest::newRow("task 6") << 6 << 1 << 0 << qint64(100) << qint64(900'000) << "35999"
                                << qint64(899'100) << qint64(-1);
    }

    void countdown()
    {
        QFETCH(int, task);
        QFETCH(int, hintByTime);
        QFETCH(int, everySolution);
        QFETCH(qint64, intervalMs);
        QFETCH(qint64, watchMs);
        QFETCH(QString, firstLabel);
        QFETCH(qint64, hintAtMs);
        QFETCH(qint64, lockedAtMs);

        TasksDriver driver;
        driver.open(TasksDriver::tasksOpen().flag(3).flag(5, hintByTime).flag(6, everySolution));
        if (task != 1)
            QVERIFY(driver.clickTask(task));
        QCOMPARE(driver.boxes().List_Un[1]->selectedIndex(), task - 1);
        QCOMPARE(driver.tasks().remainingSeconds(), firstLabel.toDouble() + 1);

        const Watched seen = watch(driver, watchMs, intervalMs);
        QCOMPARE(seen.firstLabel, firstLabel);
        QCOMPARE(seen.hintAtMs, hintAtMs);
        QCOMPARE(seen.lockedAtMs, lockedAtMs);
        if (lockedAtMs < 0)
            return;
        // Task 1 always shows its model program when its time runs out.
        QCOMPARE(driver.boxText(kSolutionBox),
                 QStringLiteral("\r\n") +
                     modelProgram(driver.content(), task).join(QStringLiteral("\r\n")));
        QCOMPARE(modelProgram(driver.content(), task).size(), 23);
        QCOMPARE(driver.content().Wremena[kTimeLimits].item(task), QStringLiteral("0"));
        QCOMPARE(driver.tasks().remainingSeconds(), 0.0);
        QCOMPARE(driver.boxes().Picture_Un[0]->picture().source(),
                 driver.content().Grafika_G[6].source());
    }

    void expiredWithoutSolutions_refusesThenHintsOnReturn()
    {
        TasksDriver driver;
        driver.open();
        QVERIFY(driver.clickTask(2));
        driver.tick(3000, 1000); // the 3000 s of task 2, a tick a second
        QVERIFY(!driver.answerLocked());
        driver.tick();
        QVERIFY(driver.answerLocked());
        QCOMPARE(driver.boxText(kSolutionBox),
                 QStringLiteral("Нямате достъп за раглеждане на решението!"));
        QCOMPARE(driver.boxText(kHintBox), QString());

        // Chosen again at once, with the answer box still locked: the next tick gives the
        // hint, and the refusal again.
        QVERIFY(driver.clickTask(2));
        QCOMPARE(driver.boxText(kSolutionBox), QString());
        driver.tick();
        QCOMPARE(driver.boxText(kHintBox), driver.content().Uslowie_L[2].item(0));
        QCOMPARE(driver.boxText(kSolutionBox),
                 QStringLiteral("Нямате достъп за раглеждане на решението!"));
        QCOMPARE(driver.clockLabel(), QString());
        QVERIFY(driver.answerLocked());
    }

    // The hint box is one line tall: the line it shows is the hint itself. The header that
    // announces it comes with the box's tooltip until another task is shown.
    void hint_isTheLineTheBoxShows()
    {
        TasksDriver driver;
        driver.open(TasksDriver::tasksOpen().flag(5));
        driver.tick(50);
        const ui::TextBox& box = *driver.boxes().Text_Un[kHintBox];
        const QString hint = driver.content().Uslowie_L[1].item(0);
        QCOMPARE(box.cursorForPosition(QPoint(2, 2)).block().text(), hint);
        QCOMPARE(box.toolTip(),
                 QStringLiteral("Имате достъп до допълнително упътване за въпроса\n") + hint);

        QVERIFY(driver.clickTask(2));
        QCOMPARE(driver.boxText(kHintBox), QString());
        QCOMPARE(box.toolTip(), QStringLiteral(" Указания за текущия въпрос/задача  "));
    }

    // Task 2 has a model program: without flag 6 the pupil never sees it, not when the time
    // runs out and not when the run-out task is chosen again.
    void refusedModelProgram_staysHiddenWhenChosenAgain()
    {
        TasksDriver driver;
        driver.open();
        QVERIFY(!modelProgram(driver.content(), 2).isEmpty());
        QVERIFY(driver.clickTask(2));
        driver.tick(3001, 1000);
        QVERIFY(driver.answerLocked());
        for (int shown = 0; shown < 2; ++shown) {
            QCOMPARE(driver.boxText(kSolutionBox),
                     QStringLiteral("Нямате достъп за раглеждане на решението!"));
            QVERIFY(driver.clickTask(2));
            driver.tick();
        }
    }

    void turningAwayAndBack_restoresTheFullTime()
    {
        TasksDriver driver;
        driver.open();
        QVERIFY(driver.clickTask(3));
        driver.tick(100);
        QCOMPARE(driver.clockLabel(), QStringLiteral("3090"));
        QVERIFY(driver.clickTask(4));
        QCOMPARE(driver.tasks().remainingSeconds(), 3200.0);
        driver.tick(100);
        QVERIFY(driver.clickTask(3));
        QCOMPARE(driver.tasks().remainingSeconds(), 3100.0);
        driver.tick();
        QCOMPARE(driver.clockLabel(), QStringLiteral("3099"));
    }

    // Coming back to the task in progress, by a click on its line or by declining another
    // task, gives it no new time: not right after opening, not after a visit to the lesson.
    void taskInProgress_keepsItsTime_data()
    {
        QTest::addColumn<int>("task");
        QTest::addColumn<bool>("backFromLesson");
        QTest::addColumn<int>("clicked"); // the line clicked; another one's change is declined
        for (const int task : {1, 3}) {
            for (const bool back : {false, true}) {
                const QByteArray when = back ? " after the lesson" : " after opening";
                QTest::addRow("task %d clicked%s", task, when.data()) << task << back << task;
                QTest::addRow("task %d, task 2 declined%s", task, when.data()) << task << back << 2;
            }
        }
    }

    void taskInProgress_keepsItsTime()
    {
        QFETCH(int, task);
        QFETCH(bool, backFromLesson);
        QFETCH(int, clicked);
        TasksDriver driver;
        driver.open();
        if (task != 1)
            QVERIFY(driver.clickTask(task));
        driver.tick(50);
        if (backFromLesson) {
            driver.boxes().mnu_IzhodN->trigger();
            testing_support::controls(driver.window()).mnu_Wyprosi->trigger();
        }
        const double remaining = driver.tasks().remainingSeconds();
        driver.platform.shown.clear();
        driver.platform.answers = {core::Button::No};

        QVERIFY(driver.clickTask(clicked));
        QCOMPARE(driver.platform.shown.size(), clicked == task ? 0 : 1);
        QCOMPARE(driver.boxes().List_Un[1]->selectedIndex(), task - 1);
        QCOMPARE(driver.tasks().remainingSeconds(), remaining);
        driver.tick();
        QCOMPARE(driver.tasks().remainingSeconds(), remaining - 0.1);
    }

    void hiddenWindow_losesNoTime()
    {
        TasksDriver driver;
        driver.open();
        QVERIFY(driver.clickTask(3));
        driver.tick(50);
        QCOMPARE(driver.tasks().remainingSeconds(), 3095.0);

        driver.boxes().mnu_IzhodN->trigger();
        QVERIFY(!driver.boxes().Timer_n.isActive());
        QCOMPARE(driver.content().List_Ur[1].item(kRemainingTime), QStringLiteral("3095"));
        driver.clock.now += 60'000; // a minute in the lesson window
        testing_support::controls(driver.window()).mnu_Wyprosi->trigger();
        QVERIFY(driver.boxes().Timer_n.isActive());

        driver.tick();
        QCOMPARE(driver.tasks().remainingSeconds(), 3094.9);
    }

    // Leaving task 3 records its position, 2, which reads as task 2's number: task 2 chosen
    // after coming back still gets a clock of its own.
    void taskNumberedAsThePositionLeft_getsItsOwnClock_data()
    {
        QTest::addColumn<bool>("ranOut"); // task 2's time ran out before
        QTest::addColumn<double>("seconds");
        QTest::newRow("task 2 not started") << false << 3000.0;
        QTest::newRow("task 2 run out") << true << 0.0;
    }

    void taskNumberedAsThePositionLeft_getsItsOwnClock()
    {
        QFETCH(bool, ranOut);
        QFETCH(double, seconds);
        TasksDriver driver;
        driver.open();
        if (ranOut) {
            QVERIFY(driver.clickTask(2));
            driver.tick(3001, 1000);
            QVERIFY(driver.answerLocked());
        }
        QVERIFY(driver.clickTask(3));
        driver.tick(100);
        QVERIFY(!driver.answerLocked());
        driver.boxes().mnu_IzhodN->trigger();
        testing_support::controls(driver.window()).mnu_Wyprosi->trigger();

        QVERIFY(driver.clickTask(2));
        QCOMPARE(driver.tasks().remainingSeconds(), seconds);
        driver.tick();
        QCOMPARE(driver.answerLocked(), ranOut);
    }

    // The pupil agrees to leave task 6, whose time has run out, for task 7 but then declines its
    // raised difficulty: task 6, whose own was accepted before, stays, closed to typing.
    void declinedHarderTask_leavesARunOutTaskLocked()
    {
        TasksDriver driver;
        driver.open(TasksDriver::tasksOpen().flag(25));
        QVERIFY(driver.clickTask(6));
        driver.tick(36'001, 1000);
        QVERIFY(driver.answerLocked());

        driver.platform.shown.clear();
        driver.platform.answers = {core::Button::Yes, core::Button::No};
        QVERIFY(driver.clickTask(7));
        QCOMPARE(driver.platform.shown.size(), 2);
        QCOMPARE(driver.boxes().List_Un[1]->selectedIndex(), 5);
        QVERIFY(driver.answerLocked());
        driver.tick();
        QVERIFY(driver.answerLocked());
    }

    void questionsOpen_stopTheClock()
    {
        TasksDriver driver;
        driver.open(TasksDriver::tasksOpen().flag(25));
        QVERIFY(driver.clickTask(3));
        driver.tick(10);
        // Each question stays open for five seconds, with the timer standing still.
        QList<bool> timerRan;
        driver.platform.whileShown = [&](const core::Message&) {
            timerRan.append(driver.boxes().Timer_n.isActive());
            driver.clock.now += 5000;
        };
        // The pupil declines the change of task and then, after agreeing to it, the raised
        // difficulty of task 6.
        driver.platform.answers = {core::Button::No};
        QVERIFY(driver.clickTask(6));
        driver.platform.answers = {core::Button::Yes, core::Button::No};
        QVERIFY(driver.clickTask(6));
        QCOMPARE(timerRan, (QList<bool>{false, false, false}));
        QCOMPARE(driver.boxes().List_Un[1]->selectedIndex(), 2);
        QVERIFY(driver.boxes().Timer_n.isActive());
        driver.tick();
        QCOMPARE(driver.tasks().remainingSeconds(), 3098.9);
    }
};

QTEST_MAIN(TaskClockWindowTest)
#include "TaskClockWindowTest.moc"

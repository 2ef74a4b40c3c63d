#pragma once

#include "LessonFixture.h"
#include "content/LessonTables.h"
#include "content/NumberText.h"
#include "journal/JournalStore.h"
#include "settings/Flags.h"
#include "tasks/TaskBoxes.h"
#include "tasks/TaskClock.h"

#include <QTest>
#include <array>
#include <cmath>

namespace soak {

using testing_support::controls;
using testing_support::state;

// The four ribbons of the lesson window.
enum class Ribbon { TimeLeft = 0, TimeUsed = 1, PointsToDo = 2, PointsDone = 3 };
constexpr std::array kRibbons = {Ribbon::TimeLeft, Ribbon::TimeUsed, Ribbon::PointsToDo,
                                 Ribbon::PointsDone};

// What a ribbon shows: whether it is shown, and where, in twips of the window's surface.
struct RibbonView
{
    bool shown = false;
    core::TwipsRect rect;
};

// Every read of a ribbon goes through here.
inline RibbonView ribbonView(const lesson::LessonWindow& window, Ribbon ribbon)
{
    const ui::Shape* shape = controls(window).Shape_Lenta[static_cast<std::size_t>(ribbon)];
    return {shape->shown(), shape->twips()};
}

// What an action of the pupil may give back, beyond what time takes away.
struct Allowed
{
    bool pointRestart = false; // a plan choice: the chosen point may start its full time again
    bool taskRestart = false;  // a task shown: another task's clock may start its full time
};

// The lesson as the checks saw it last.
struct Snapshot
{
    std::array<qint16, lesson::LessonState::kMaxPoints + 1> pointTime{};
    std::array<quint8, lesson::LessonState::kMaxPoints + 1> pointDone{};
    int finished = 0;
    RibbonView pointsToDo;
    RibbonView pointsDone;
    double taskSeconds = 0;
    int shownTask = 0; // the task in progress; 0 before the first is chosen
};

// What must hold however long the lesson runs and whatever the pupil does, checked against a
// model of the pupil's answers and against what the checks saw last. Each check fails the
// running test at the first thing that does not hold.
class LessonInvariants
{
public:
    explicit LessonInvariants(testing_support::LessonFixture& fixture) : m_fixture(fixture)
    {
        // The answer box belongs to the task in progress, task 1 before any is chosen; the
        // answers list holds the others. The model is what the pupil sees of each answer.
        for (int task = 1; task <= content::kTaskCount; ++task)
            answer(task) = tasks::shownAnswer(lesson().List_Un[3].item(task));
        answer(state(tasks()).CurrentTask) =
            controls(tasks()).Text_Un[content::table::kAnswerBox]->text();
        m_timeLeftTop = ribbonView(window(), Ribbon::TimeLeft).rect.top;
        const core::TwipsRect used = ribbonView(window(), Ribbon::TimeUsed).rect;
        m_timeUsedBottom = used.top + used.height;
        m_last = take();
    }

    // The pupil's answer to the task as the model keeps it: what the pupil typed.
    QString& answer(int task) { return m_answers.at(static_cast<std::size_t>(task)); }
    const Snapshot& last() const { return m_last; }

    // Everything, after an action of the pupil or a stretch of ticks.
    void check(Allowed allowed = {})
    {
        for (void (LessonInvariants::*part)(Allowed) :
             {&LessonInvariants::checkWindows, &LessonInvariants::checkPoints,
              &LessonInvariants::checkRibbons, &LessonInvariants::checkTasksMenu,
              &LessonInvariants::checkTaskClock, &LessonInvariants::checkAnswers}) {
            (this->*part)(allowed);
            if (QTest::currentTestFailed())
                return;
        }
        m_last = take();
    }

    // After a tick of the lesson window's timer on which a second was counted down.
    void checkSecond(const Snapshot& before)
    {
        const lesson::LessonState& now = state(window());
        const int chosen = chosenPoint();
        for (int k = 1; k <= now.PointCount; ++k) {
            const int counted = before.pointTime.at(k) - now.PointTime.at(k);
            QVERIFY2(counted >= 0 && counted <= (k == chosen && now.PointTime[0] != 0 ? 1 : 0),
                     "a second counts down the chosen point alone, by one");
        }
        if (now.PointTime[0] != 0 && chosen >= 1 && before.pointDone.at(chosen) == 1) {
            QVERIFY2(controls(window()).List_Ur[0]->isEnabled(),
                     "the plan is free once the chosen point is finished");
            QVERIFY2(!ribbonView(window(), Ribbon::TimeLeft).shown &&
                         !ribbonView(window(), Ribbon::TimeUsed).shown,
                     "no time ribbon for a finished point");
        }
        QCOMPARE(tasks().remainingSeconds(), before.taskSeconds);
    }

    // After a tick of the tasks window's timer, `intervalMs` after the one before.
    void checkTaskTick(double secondsBefore, qint64 intervalMs)
    {
        const double seconds = tasks().remainingSeconds();
        QVERIFY2(seconds >= 0, "the task clock is never negative");
        const double counted = secondsBefore - seconds;
        QVERIFY2(counted >= 0 && counted <= static_cast<double>(intervalMs) / 1000 + 1e-9,
                 "a tick counts down no more than the time that passed since the last one");
        const int task = state(tasks()).CurrentTask;
        if (taskChosen() &&
            lesson().Wremena[content::table::kTimeLimits].item(task) == QStringLiteral("0")) {
            QVERIFY2(controls(tasks()).Text_Un[content::table::kAnswerBox]->isReadOnly(),
                     "a task whose time has run out takes no more typing");
        }
    }

    // The journal of the pupil's work, right after it was written: what a crash would keep.
    void checkJournal()
    {
        const journal::JournalReading reading =
            journal::JournalStore(lesson().lessonCode(), m_fixture.folder.path(),
                                  m_fixture.journalFolder.path())
                .read();
        QVERIFY2(reading.error == journal::JournalError::None,
                 qPrintable(journal::describe(reading.error)));
        std::map<int, QString> typed;
        for (int task = 1; task <= content::kTaskCount; ++task) {
            if (!answer(task).trimmed().isEmpty())
                typed[task] = answer(task);
        }
        QVERIFY2(reading.record.answers == typed, "the journal keeps every answer as typed");
        QCOMPARE(reading.record.finishedPoints, window().finishedPoints());
    }

    Snapshot take()
    {
        Snapshot seen;
        const lesson::LessonState& now = state(window());
        seen.pointTime = now.PointTime;
        seen.pointDone = now.PointDone;
        for (int k = 1; k <= now.PointCount; ++k)
            seen.finished += now.PointDone.at(k);
        seen.pointsToDo = ribbonView(window(), Ribbon::PointsToDo);
        seen.pointsDone = ribbonView(window(), Ribbon::PointsDone);
        seen.taskSeconds = tasks().remainingSeconds();
        seen.shownTask = shownTask();
        return seen;
    }

private:
    // Twips that the ribbons' single-precision arithmetic may stray by.
    static constexpr float kSlack = 1;

    lesson::LessonWindow& window() { return m_fixture.window(); }
    tasks::TasksWindow& tasks() { return m_fixture.tasks(); }
    content::LessonContent& lesson() { return m_fixture.content(); }
    bool flag(int n) { return window().SettingFlag(n) == 1; }
    int chosenPoint() { return controls(window()).List_Ur[0]->selectedIndex() + 1; }
    bool taskChosen() { return controls(tasks()).List_Un[1]->selectedIndex() >= 0; }
    int shownTask() { return taskChosen() ? state(tasks()).CurrentTask : 0; }

    void checkWindows(Allowed)
    {
        const bool lessonShown = window().isVisible();
        const bool tasksShown = tasks().isVisible();
        QVERIFY2(lessonShown != tasksShown, "one working window is shown at a time");
        QCOMPARE(controls(window()).Timer1.isActive(), lessonShown);
        QCOMPARE(controls(tasks()).Timer_n.isActive(), tasksShown);
    }

    void checkPoints(Allowed allowed)
    {
        const lesson::LessonState& now = state(window());
        int finished = 0;
        for (int k = 1; k <= now.PointCount; ++k) {
            if (m_last.pointDone.at(k) == 1)
                QVERIFY2(now.PointDone.at(k) == 1, "a finished point stays finished");
            if (now.PointDone.at(k) == 1) {
                QCOMPARE(int(now.PointTime.at(k)), 0);
                ++finished;
            }
            QVERIFY2(now.PointTime.at(k) >= 0, "a point's time is never negative");
            if (now.PointTime.at(k) > m_last.pointTime.at(k)) {
                // Only choosing the point again, where countdowns start afresh, gives a
                // point time back, and then all of its time.
                QVERIFY2(allowed.pointRestart && k == chosenPoint() &&
                             !flag(settings::flag::kResumeCountdown),
                         "a point's time grows only when the point starts afresh");
                QCOMPARE(int(now.PointTime.at(k)), fullViewingTime(k));
            }
        }
        QCOMPARE(int(now.PointDone[0]), now.PointCount - finished);
    }

    int fullViewingTime(int k)
    {
        return static_cast<int>(content::roundHalfEven(
            content::readNumber(lesson().Wremena[content::table::kViewingTimes].item(k))));
    }

    void checkRibbons(Allowed)
    {
        const float width = window().clientWidthTwips();
        const float height = window().clientHeightTwips();
        for (const Ribbon ribbon : kRibbons) {
            const RibbonView view = ribbonView(window(), ribbon);
            const core::TwipsRect& r = view.rect;
            QVERIFY2(!view.shown || (r.left >= 0 && r.top >= 0 && r.width >= 0 && r.height >= 0 &&
                                     r.left + r.width <= width + kSlack &&
                                     r.top + r.height <= height + kSlack),
                     qPrintable(QStringLiteral("ribbon %1 at %2, %3, %4 x %5 lies outside the "
                                               "window's %6 x %7 twips")
                                    .arg(static_cast<int>(ribbon))
                                    .arg(r.left)
                                    .arg(r.top)
                                    .arg(r.width)
                                    .arg(r.height)
                                    .arg(width)
                                    .arg(height)));
        }
        // The part of the time left hangs from a fixed top; the part used stands on a fixed
        // bottom.
        QVERIFY(std::abs(ribbonView(window(), Ribbon::TimeLeft).rect.top - m_timeLeftTop) <=
                kSlack);
        const core::TwipsRect used = ribbonView(window(), Ribbon::TimeUsed).rect;
        QVERIFY(std::abs(used.top + used.height - m_timeUsedBottom) <= kSlack);

        // The progress ribbon never shrinks, and it moves when, and only when, a point is
        // finished.
        const RibbonView done = ribbonView(window(), Ribbon::PointsDone);
        const RibbonView toDo = ribbonView(window(), Ribbon::PointsToDo);
        QVERIFY2(done.rect.width >= m_last.pointsDone.rect.width &&
                     toDo.rect.left >= m_last.pointsToDo.rect.left &&
                     toDo.rect.width <= m_last.pointsToDo.rect.width,
                 "the progress ribbon never shrinks");
        QVERIFY2(!m_last.pointsDone.shown || done.shown, "the progress ribbon stays shown");
        const int finished = take().finished;
        const bool progress = flag(settings::flag::kProgressRibbon);
        QCOMPARE(done.rect.width > m_last.pointsDone.rect.width,
                 progress && finished > m_last.finished);
        if (progress && finished == state(window()).PointCount)
            QVERIFY2(!toDo.shown, "the red part is gone once every point is finished");
    }

    void checkTasksMenu(Allowed)
    {
        const bool free = controls(window()).mnu_Wyprosi->isEnabled();
        if (take().finished == state(window()).PointCount)
            QVERIFY2(free, "the tasks are open once every point is finished");
        if (!flag(settings::flag::kTimeRibbon) && flag(settings::flag::kTasksMenuFree))
            QVERIFY2(free, "without the time ribbon nothing locks the tasks");
    }

    void checkTaskClock(Allowed allowed)
    {
        const double seconds = tasks().remainingSeconds();
        QVERIFY2(seconds >= 0, "the task clock is never negative");
        if (seconds > m_last.taskSeconds) {
            QVERIFY2(allowed.taskRestart && shownTask() != m_last.shownTask,
                     "the task clock gains time only when another task is shown");
            const double full = tasks::scaledTaskTime(lesson().Wremena, state(tasks()).CurrentTask,
                                                      tasks::TaskTime::Limit);
            QCOMPARE(std::llround(seconds * 1000), std::llround(full * 1000));
        }
        const QString label = controls(tasks()).Chasownik_Label[0]->text();
        bool number = false;
        QVERIFY2(label.isEmpty() || (label.toLongLong(&number) >= 0 && number),
                 qPrintable(QStringLiteral("the clock shows \"%1\"").arg(label)));
    }

    void checkAnswers(Allowed)
    {
        const tasks::TasksControls& shown = controls(tasks());
        const int current = state(tasks()).CurrentTask;
        if (taskChosen())
            QCOMPARE(shown.List_Un[1]->selectedIndex(), current - 1);
        QCOMPARE(shown.Text_Un[content::table::kAnswerBox]->text(), answer(current));
        for (int task = 1; task <= content::kTaskCount; ++task) {
            if (task != current)
                QCOMPARE(tasks::shownAnswer(lesson().List_Un[3].item(task)), answer(task));
        }
    }

    testing_support::LessonFixture& m_fixture;
    std::array<QString, content::kTaskCount + 1> m_answers;
    float m_timeLeftTop = 0;
    float m_timeUsedBottom = 0;
    Snapshot m_last;
};

} // namespace soak

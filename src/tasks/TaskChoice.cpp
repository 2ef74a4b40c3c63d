// Choosing terms and tasks in the tasks window, and the ways in and out of it.

#include "TaskBoxes.h"
#include "TasksHost.h"
#include "TasksWindow.h"
#include "content/LessonTables.h"
#include "content/NumberText.h"
#include "messages/MessageCatalogue.h"
#include "settings/Flags.h"

namespace tasks {

using namespace content::table;

void TasksWindow::open()
{
    startTaskClock();
    // Without a configuration file no task is on offer: the window opens with none chosen.
    if (List_Un[1]->selectedIndex() < 0 && List_Un[1]->count() > 0) {
        List_Un[1]->select(0);
        m_lesson.List_Ur[1].setItem(kChosenTask, QString::number(List_Un[1]->selectedIndex()));
    }
    show();
    raise();
    activateWindow();
}

void TasksWindow::mnu_IzhodN_Click()
{
    const int selected = List_Un[1]->selectedIndex();
    m_lesson.List_Un[3].setItem(selected + 1, answerToKeep());
    m_lesson.List_Ur[1].setItem(kChosenTask, QString::number(selected));
    Timer_n.stop();
    m_host.answerTypingEnds();
    m_host.cancelCheck();
    m_host.returnToLesson();
    m_lesson.List_Ur[1].setItem(kRemainingTime, QString::number(remainingSeconds()));
    hide();
}

void TasksWindow::List_Un_Click(int index)
{
    if (index == 0)
        chooseTerm();
    else
        chooseTask();
}

void TasksWindow::chooseTerm()
{
    const QString chosen = List_Un[0]->selectedText();
    m_lesson.List_Ur[1].setItem(kChosenTerm, QString::number(List_Un[0]->selectedIndex()));
    for (int k = 0; k < m_lesson.glos_All.count(); ++k) {
        if (m_lesson.glos_All.item(k) == chosen) {
            Text_Un[kDefinitionBox]->setText(m_lesson.definition(k));
            TermIndex = k;
        }
    }
    DisplayKind = 0;
    ShowTaskPicture(TermIndex);
}

void TasksWindow::chooseTask()
{
    const int n = selectedTask();
    const int decision = n != CurrentTask ? ConfirmTaskChange() : 1;
    if (decision < 1) {
        CurrentTask = 1;
        m_lesson.List_Ur[1].setItem(kChosenTask, QStringLiteral("1"));
    }
    ShowTask();
    // Only the task shown opens the answer box: one whose raised difficulty the pupil declined
    // leaves the task in progress, and a task whose time has run out keeps the box as it was.
    if (answerUnlocks(m_lesson.Wremena[kTimeLimits].item(CurrentTask)))
        setAnswerEditable(true);
}

int TasksWindow::ConfirmTaskChange()
{
    if (confirmWithClockStopped(messages::tasks_code::kConfirmTaskChange))
        return 1;
    // Declined: the task in progress is shown again, its clock going on.
    const int decision = CurrentTask < 1 ? 0 : CurrentTask - 1;
    List_Un[1]->select(decision);
    return decision;
}

void TasksWindow::ShowTask()
{
    const int n = selectedTask();
    // The task in progress was accepted when it was chosen: showing it again asks nothing.
    if (n != CurrentTask && SettingFlag(settings::flag::kDifficultyWarning) > 0 &&
        content::readNumber(m_lesson.Wremena[kLevels].item(n)) > 1 &&
        !confirmWithClockStopped(messages::tasks_code::kRaisedDifficulty)) {
        List_Un[1]->select(CurrentTask - 1);
        return;
    }
    m_lesson.List_Un[3].setItem(CurrentTask, answerToKeep());
    // Only another task starts a clock: the task in progress shown again, whichever way the
    // pupil comes back to it, goes on with the time it has left.
    if (m_taskClock.task() != n) {
        Chasownik_Label[0]->clear();
        // LoadTaskTimes: the task's full time limit, scaled by its level; a lesson used as a
        // test counts each task's time once, so a task shown again goes on where it stood.
        m_taskClock.start(n, SettingFlag(settings::flag::kStrictTaskClock) > 0
                                 ? TaskClock::Restart::WhereItStood
                                 : TaskClock::Restart::FullTime);
        reportClock();
    }
    checkFollowsTask(n);
    CurrentTask = n;
    m_lesson.List_Ur[1].setItem(kChosenTask, QString::number(n));
    Text_Un[kSolutionBox]->clear();
    setHint({});
    // What was saved belongs to the task that was shown.
    savedNote->clear();
    DisplayKind = 1;
    ShowTaskPicture(n);
    Text_Un[kStatementBox]->setText(statementText(m_lesson, n, scrambledTexts()));
    showAnswer(m_lesson.List_Un[3].item(n));
    m_host.taskChanged();
}

} // namespace tasks

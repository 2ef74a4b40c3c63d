// What the lesson window asks of the tasks and the level windows, which goes through the run:
// opening the tasks window, their steps of the start-up, and the tasks window's layout.

#include "LessonRun.h"
#include "LessonWindow.h"
#include "tasks/LevelWindow.h"
#include "tasks/TasksWindow.h"

namespace lesson {

void LessonRun::openTasks()
{
    // The tasks window's controls are laid out against the lesson window, so it takes the
    // lesson window's place and size, as much larger as its design is.
    const LessonWindow& lesson = lessonWindow();
    tasks::TasksWindow& tasks = tasksWindow();
    tasks.takePlaceOf(lesson);
    tasks.setClientSizeTwips(
        lesson.clientWidthTwips() + tasks::kTasksClientWidth - kDesignClientWidth,
        lesson.clientHeightTwips() + tasks::kTasksClientHeight - kDesignClientHeight);
    tasks.open();
}

void LessonRun::offerTasks(int count)
{
    m_tasksStartup.offeredTasks = count;
    if (m_tasksWindow)
        m_tasksWindow->offerTasks(count);
}

void LessonRun::lockSaving()
{
    m_tasksStartup.savingLocked = true;
    if (m_tasksWindow)
        m_tasksWindow->lockSaving();
}

void LessonRun::applyTasksFlags()
{
    m_tasksStartup.flagsApplied = true;
    if (m_tasksWindow)
        m_tasksWindow->ApplyFlags();
}

void LessonRun::applyLevelFlags()
{
    // The level window is built when it is first used, and takes its share of the flags then.
    m_levelFlagsApplied = true;
    if (m_levelWindow)
        m_levelWindow->ApplyFlags();
}

void LessonRun::applyAdditionalTasksFlag()
{
    m_tasksStartup.additionalTasksFlagApplied = true;
    if (m_tasksWindow)
        m_tasksWindow->ApplyAdditionalTasksFlag();
}

void LessonRun::layOutTasks(const tasks::TasksLayout& layout)
{
    m_tasksStartup.layout = layout;
    if (m_tasksWindow)
        m_tasksWindow->layOut(layout);
}

// The tasks window is built when the pupil first goes to it (or something first asks it),
// not at start: it takes the steps of the start-up it has missed in their order, and the
// layout the lesson window gave last.
void LessonRun::catchUpWithStartup(tasks::TasksWindow& tasks) const
{
    const TasksStartup& missed = m_tasksStartup;
    if (missed.offeredTasks)
        tasks.offerTasks(*missed.offeredTasks);
    if (missed.savingLocked)
        tasks.lockSaving();
    if (missed.flagsApplied)
        tasks.ApplyFlags();
    if (missed.additionalTasksFlagApplied)
        tasks.ApplyAdditionalTasksFlag();
    if (missed.layout)
        tasks.layOut(*missed.layout);
}

} // namespace lesson

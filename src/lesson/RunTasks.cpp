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
    tasksWindow().offerTasks(count);
}

void LessonRun::lockSaving()
{
    tasksWindow().lockSaving();
}

void LessonRun::applyTasksFlags()
{
    tasksWindow().ApplyFlags();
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
    tasksWindow().ApplyAdditionalTasksFlag();
}

tasks::TasksLayout LessonRun::tasksLayout()
{
    return tasksWindow().layout();
}

void LessonRun::layOutTasks(const tasks::TasksLayout& layout)
{
    tasksWindow().layOut(layout);
}

} // namespace lesson

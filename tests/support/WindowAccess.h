#pragma once

#include "lesson/LessonWindow.h"
#include "tasks/LevelWindow.h"
#include "tasks/TasksWindow.h"

// The named way in which tests (and the screenshots tool) set up and read the windows'
// controls and state, which are otherwise the windows' own.

class lesson::LessonWindow::TestAccess
{
public:
    static LessonControls& controls(LessonWindow& window) { return window; }
    static LessonState& state(LessonWindow& window) { return window; }
    static const LessonControls& controls(const LessonWindow& window) { return window; }
};

class tasks::TasksWindow::TestAccess
{
public:
    static TasksControls& controls(TasksWindow& window) { return window; }
    static TasksState& state(TasksWindow& window) { return window; }
};

class tasks::LevelWindow::TestAccess
{
public:
    static LevelControls& controls(LevelWindow& window) { return window; }
};

namespace testing_support {

inline lesson::LessonControls& controls(lesson::LessonWindow& window)
{
    return lesson::LessonWindow::TestAccess::controls(window);
}
inline const lesson::LessonControls& controls(const lesson::LessonWindow& window)
{
    return lesson::LessonWindow::TestAccess::controls(window);
}
inline lesson::LessonState& state(lesson::LessonWindow& window)
{
    return lesson::LessonWindow::TestAccess::state(window);
}
inline tasks::TasksControls& controls(tasks::TasksWindow& window)
{
    return tasks::TasksWindow::TestAccess::controls(window);
}
inline tasks::TasksState& state(tasks::TasksWindow& window)
{
    return tasks::TasksWindow::TestAccess::state(window);
}

inline tasks::LevelControls& controls(tasks::LevelWindow& window)
{
    return tasks::LevelWindow::TestAccess::controls(window);
}

} // namespace testing_support

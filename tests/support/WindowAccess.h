#pragma once

#include "AppearanceAccess.h"
#include "check/CheckWindow.h"
#include "lesson/LessonRun.h"
#include "lesson/LessonWindow.h"
#include "lesson/WorkJournal.h"
#include "tasks/LevelWindow.h"
#include "tasks/TasksWindow.h"

// The named way in which tests set up and read the windows' controls and state, which are
// otherwise the windows' own.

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

class lesson::LessonRun::TestAccess
{
public:
    static appearance::ColourDialog* colourDialog(const LessonRun& run)
    {
        return run.m_colourDialog;
    }
    // Waits for the journal's write under way, if any, so that the file read is the newest.
    static void finishJournalWrite(LessonRun& run)
    {
        if (run.m_journal)
            run.m_journal->finishWrite();
    }
};

class check::CheckWindow::TestAccess
{
public:
    static const CheckControls& controls(const CheckWindow& window) { return window; }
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
inline const check::CheckControls& controls(const check::CheckWindow& window)
{
    return check::CheckWindow::TestAccess::controls(window);
}

inline tasks::LevelControls& controls(tasks::LevelWindow& window)
{
    return tasks::LevelWindow::TestAccess::controls(window);
}
// The colour dialog while it is open, null otherwise.
inline appearance::ColourDialog* colourDialog(const lesson::LessonRun& run)
{
    return lesson::LessonRun::TestAccess::colourDialog(run);
}
inline void finishJournalWrite(lesson::LessonRun& run)
{
    lesson::LessonRun::TestAccess::finishJournalWrite(run);
}

} // namespace testing_support

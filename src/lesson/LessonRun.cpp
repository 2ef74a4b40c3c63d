#include "LessonRun.h"

#include "LessonWindow.h"
#include "WorkJournal.h"
#include "tasks/TasksWindow.h"
#include "ui/PictureWindow.h"

namespace lesson {

LessonRun::LessonRun(core::Platform& platform) : LessonRun(platform, content::builtInLesson()) {}

LessonRun::LessonRun(core::Platform& platform, content::LessonContent lesson, JournalSetup journal)
    : m_platform(platform), m_content(std::move(lesson))
{
    if (!journal.folder.isEmpty())
        m_journal = std::make_unique<WorkJournal>(
            journal::JournalStore(m_content.lessonCode(), platform.currentDirectory(),
                                  journal.folder),
            journal.clock ? *journal.clock : m_clock, [this] { return currentWork(); });
}

LessonRun::~LessonRun() = default;

LessonWindow& LessonRun::lessonWindow()
{
    if (!m_lessonWindow) {
        m_lessonWindow = std::make_unique<LessonWindow>(*this);
        m_lessonWindow->Form_Load();
    }
    return *m_lessonWindow;
}

tasks::TasksWindow& LessonRun::tasksWindow()
{
    if (!m_tasksWindow) {
        m_tasksWindow = std::make_unique<tasks::TasksWindow>(m_content, m_platform, *this);
        m_tasksWindow->Form_Load();
    }
    return *m_tasksWindow;
}

void LessonRun::returnToLesson()
{
    lessonWindow().returnFromTasks();
    // The end of a stretch of work in the tasks window: the journal is written at once.
    workChanged();
    saveWorkNow();
}

ui::PictureWindow& LessonRun::pictureWindow()
{
    if (!m_pictureWindow)
        m_pictureWindow = std::make_unique<ui::PictureWindow>();
    return *m_pictureWindow;
}

} // namespace lesson

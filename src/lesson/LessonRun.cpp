#include "LessonRun.h"

#include "LessonWindow.h"
#include "tasks/TasksWindow.h"
#include "ui/PictureWindow.h"

namespace lesson {

LessonRun::LessonRun(core::Platform& platform) : LessonRun(platform, content::builtInLesson()) {}

LessonRun::LessonRun(core::Platform& platform, content::LessonContent lesson)
    : m_platform(platform), m_content(std::move(lesson)), m_clock(m_systemClock)
{
}

LessonRun::LessonRun(core::Platform& platform, content::LessonContent lesson,
                     const tasks::MonotonicClock& clock)
    : m_platform(platform), m_content(std::move(lesson)), m_clock(clock)
{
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
        m_tasksWindow = std::make_unique<tasks::TasksWindow>(m_content, m_platform, *this, m_clock);
        m_tasksWindow->Form_Load();
    }
    return *m_tasksWindow;
}

void LessonRun::returnToLesson()
{
    lessonWindow().returnFromTasks();
}

ui::PictureWindow& LessonRun::pictureWindow()
{
    if (!m_pictureWindow)
        m_pictureWindow = std::make_unique<ui::PictureWindow>();
    return *m_pictureWindow;
}

} // namespace lesson

#include "LessonRun.h"

#include "LessonWindow.h"
#include "tasks/TasksWindow.h"
#include "ui/PictureWindow.h"

namespace lesson {

LessonRun::LessonRun(core::Platform& platform) : LessonRun(platform, content::builtInLesson()) {}

LessonRun::LessonRun(core::Platform& platform, content::LessonContent lesson)
    : m_platform(platform), m_content(std::move(lesson))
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
        m_tasksWindow = std::make_unique<tasks::TasksWindow>(m_content, m_platform, *this);
        m_tasksWindow->Form_Load();
    }
    return *m_tasksWindow;
}

void LessonRun::returnToLesson()
{
    // The two working windows stand for one place on the screen: the lesson comes back where
    // the tasks window is, which the pupil may have moved.
    lessonWindow().takePlaceOf(tasksWindow());
    lessonWindow().returnFromTasks();
}

ui::PictureWindow& LessonRun::pictureWindow()
{
    if (!m_pictureWindow)
        m_pictureWindow = std::make_unique<ui::PictureWindow>();
    return *m_pictureWindow;
}

} // namespace lesson

#pragma once

#include "content/LessonContent.h"
#include "core/Platform.h"
#include "tasks/TasksHost.h"

#include <memory>

namespace check {
class CheckWindow;
}

namespace tasks {
class TasksWindow;
}

namespace ui {
class PictureWindow;
}

namespace lesson {

class LessonWindow;

// Everything that lives for one run of the lesson: the content tables (a mutable copy),
// the platform the run talks to, and the windows, each created and loaded on first touch.
// It is the switchboard between the windows: whatever concerns more than one of them goes
// through it, so each window touches only its own controls.
class LessonRun final : public tasks::TasksHost
{
public:
    explicit LessonRun(core::Platform& platform);
    // A run of another lesson that fits the same tables.
    LessonRun(core::Platform& platform, content::LessonContent lesson);
    ~LessonRun();

    content::LessonContent& content() { return m_content; }
    core::Platform& platform() { return m_platform; }

    LessonWindow& lessonWindow();
    tasks::TasksWindow& tasksWindow();
    ui::PictureWindow& pictureWindow() override;

    // What the tasks window asks of the run.
    void returnToLesson() override;
    // The focus view and the level and type window are not part of this program yet, so
    // their menus open nothing.
    void showFocusView() override {}
    void showLevelWindow() override {}
    check::CheckWindow& checkWindow() override;
    void cancelCheck() override;

private:
    core::Platform& m_platform;
    content::LessonContent m_content;
    // The tasks window goes after the lesson window that lays out its controls.
    std::unique_ptr<ui::PictureWindow> m_pictureWindow;
    std::unique_ptr<check::CheckWindow> m_checkWindow;
    std::unique_ptr<tasks::TasksWindow> m_tasksWindow;
    std::unique_ptr<LessonWindow> m_lessonWindow;
};

} // namespace lesson

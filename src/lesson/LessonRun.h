#pragma once

#include "appearance/ColourDialog.h"
#include "appearance/FocusWindow.h"
#include "content/LessonContent.h"
#include "core/Platform.h"
#include "tasks/MonotonicClock.h"
#include "tasks/TasksHost.h"

#include <QPointer>
#include <memory>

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
    // A run whose task clock reads the given clock instead of the system's.
    LessonRun(core::Platform& platform, content::LessonContent lesson,
              const tasks::MonotonicClock& clock);
    ~LessonRun();

    content::LessonContent& content() { return m_content; }
    core::Platform& platform() { return m_platform; }

    LessonWindow& lessonWindow();
    tasks::TasksWindow& tasksWindow();
    ui::PictureWindow& pictureWindow() override;
    appearance::FocusWindow& focusWindow();

    // What the lesson window asks of the run: the colour and font dialog on the settings list
    // as it stands, created when there is none; its "Запис" applies the scheme to every window.
    void showColourDialog();
    appearance::ColourDialog* colourDialogForTest() const { return m_colourDialog; }

    // What the tasks window asks of the run.
    void returnToLesson() override;
    void showFocusView(const QString& text, appearance::FocusWindow::Editing editing) override;
    // The level and type window is not part of this program yet, so its menu opens nothing.
    void showLevelWindow() override {}

private:
    // Gives every window's targets the scheme the settings list holds.
    void applyColourScheme();

    core::Platform& m_platform;
    content::LessonContent m_content;
    tasks::ElapsedTimerClock m_systemClock;
    const tasks::MonotonicClock& m_clock;
    // The tasks window goes after the lesson window that lays out its controls.
    std::unique_ptr<ui::PictureWindow> m_pictureWindow;
    std::unique_ptr<tasks::TasksWindow> m_tasksWindow;
    std::unique_ptr<LessonWindow> m_lessonWindow;
    std::unique_ptr<appearance::FocusWindow> m_focusWindow;
    // The dialog deletes itself when it closes; the run deletes one still open at its end.
    QPointer<appearance::ColourDialog> m_colourDialog;
};

} // namespace lesson

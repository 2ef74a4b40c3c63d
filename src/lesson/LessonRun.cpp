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

LessonRun::~LessonRun()
{
    delete m_colourDialog;
}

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

appearance::FocusWindow& LessonRun::focusWindow()
{
    if (!m_focusWindow)
        m_focusWindow =
            std::make_unique<appearance::FocusWindow>(m_content.List_Ur[1], m_content.List_Un[2]);
    return *m_focusWindow;
}

void LessonRun::showFocusView(const QString& text, appearance::FocusWindow::Editing editing)
{
    focusWindow().open(text, editing);
}

void LessonRun::showColourDialog()
{
    if (!m_colourDialog) {
        m_colourDialog = new appearance::ColourDialog(m_content.List_Un[2]);
        m_colourDialog->setApplyHandler([this] { applyColourScheme(); });
    }
    m_colourDialog->open();
}

void LessonRun::applyColourScheme()
{
    // A focus window not yet opened is created here, hidden, so that it shows the scheme later.
    appearance::applyScheme(appearance::schemeOf(m_content.List_Un[2]),
                            {lessonWindow().schemeTargets(), tasksWindow().schemeTargets(),
                             focusWindow().schemeTargets()});
}

} // namespace lesson

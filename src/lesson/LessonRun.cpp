#include "LessonRun.h"

#include "LessonWindow.h"
#include "WorkJournal.h"
#include "check/CheckWindow.h"
#include "tasks/LevelWindow.h"
#include "tasks/TasksWindow.h"
#include "ui/PictureWindow.h"

namespace lesson {

LessonRun::LessonRun(core::Platform& platform) : LessonRun(platform, content::builtInLesson()) {}

LessonRun::LessonRun(core::Platform& platform, content::LessonContent lesson, JournalSetup journal)
    : m_platform(platform), m_content(std::move(lesson)), m_clock(m_systemClock)
{
    keepJournal(journal);
}

LessonRun::LessonRun(core::Platform& platform, content::LessonContent lesson,
                     const tasks::MonotonicClock& clock, JournalSetup journal)
    : m_platform(platform), m_content(std::move(lesson)), m_clock(clock)
{
    keepJournal(journal);
}

void LessonRun::keepJournal(const JournalSetup& journal)
{
    if (!journal.folder.isEmpty())
        m_journal = std::make_unique<WorkJournal>(
            journal::JournalStore(m_content.lessonCode(), m_platform.currentDirectory(),
                                  journal.folder),
            m_clock, [this] { return currentWork(); }, journal.report);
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
        catchUpWithStartup(*m_tasksWindow);
    }
    return *m_tasksWindow;
}

void LessonRun::returnToLesson()
{
    // The two working windows stand for one place on the screen: the lesson comes back where
    // the tasks window is, which the pupil may have moved.
    lessonWindow().takePlaceOf(tasksWindow());
    lessonWindow().returnFromTasks();
    // The level window goes with the tasks window: a pick in it would change the task unseen.
    if (m_levelWindow)
        m_levelWindow->hide();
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

appearance::FocusWindow& LessonRun::focusWindow()
{
    if (!m_focusWindow) {
        m_focusWindow =
            std::make_unique<appearance::FocusWindow>(m_content.List_Ur[1], m_content.List_Un[2]);
        m_focusWindow->setEditHandler(
            [this](const QString& text) { answerTypedInFocusView(text); });
    }
    return *m_focusWindow;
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

tasks::LevelWindow& LessonRun::levelWindow()
{
    if (!m_levelWindow) {
        m_levelWindow = std::make_unique<tasks::LevelWindow>(m_content, *this);
        if (m_levelFlagsApplied)
            m_levelWindow->ApplyFlags();
    }
    return *m_levelWindow;
}

void LessonRun::showLevelWindow()
{
    levelWindow().open();
}

int LessonRun::offeredTaskCount()
{
    return tasksWindow().offeredTaskCount();
}

void LessonRun::chooseTask(int position)
{
    tasksWindow().chooseTaskAt(position);
}

check::CheckWindow& LessonRun::checkWindow()
{
    if (!m_checkWindow)
        m_checkWindow = std::make_unique<check::CheckWindow>();
    return *m_checkWindow;
}

void LessonRun::cancelCheck()
{
    if (m_checkWindow)
        m_checkWindow->cancel();
}

} // namespace lesson

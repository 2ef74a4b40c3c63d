#pragma once

#include "appearance/ColourDialog.h"
#include "appearance/FocusWindow.h"
#include "content/LessonContent.h"
#include "core/Platform.h"
#include "journal/QuietLine.h"
#include "pupilwork/Pupil.h"
#include "pupilwork/WorkFolder.h"
#include "tasks/LevelHost.h"
#include "tasks/MonotonicClock.h"
#include "tasks/TasksLayout.h"
#include "tasks/TasksHost.h"

#include <QPointer>
#include <functional>
#include <memory>
#include <optional>

namespace check {
class CheckWindow;
}

namespace tasks {
class LevelWindow;
class TasksWindow;
} // namespace tasks

namespace ui {
class PictureWindow;
}

namespace journal {
struct JournalRecord;
}

namespace lesson {

class LessonWindow;
class WorkJournal;

// Where a run keeps the journal of the pupil's work.
struct JournalSetup
{
    // The journal's folder; an empty one keeps no journal.
    QString folder;
    // Where the journal's troubles go, one line each.
    std::function<void(const QString& line)> report = journal::printQuietLine;
};

// Everything that lives for one run of the lesson: the content tables (a mutable copy),
// the platform the run talks to, and the windows, each created and loaded on first touch.
// It is the switchboard between the windows: whatever concerns more than one of them goes
// through it, so each window touches only its own controls.
class LessonRun final : public tasks::TasksHost, public tasks::LevelHost
{
public:
    explicit LessonRun(core::Platform& platform);
    // A run of another lesson that fits the same tables; it keeps the journal of the pupil's
    // work as the setup says.
    LessonRun(core::Platform& platform, content::LessonContent lesson, JournalSetup journal = {});
    // A run whose task clock and journal read the given clock instead of the system's.
    LessonRun(core::Platform& platform, content::LessonContent lesson,
              const tasks::MonotonicClock& clock, JournalSetup journal = {});
    ~LessonRun();

    content::LessonContent& content() { return m_content; }
    core::Platform& platform() { return m_platform; }

    LessonWindow& lessonWindow();
    tasks::TasksWindow& tasksWindow();
    ui::PictureWindow& pictureWindow() override;
    appearance::FocusWindow& focusWindow();
    tasks::LevelWindow& levelWindow();

    // What the lesson window asks of the run: the colour and font dialog on the settings list
    // as it stands, created when there is none; its "Запис" applies the scheme to every window.
    void showColourDialog();
    // The way to the tasks window (RunTasks.cpp): it opens in the lesson window's place, as
    // much larger as its design is, once the lesson window has stopped and hidden itself.
    void openTasks();
    // The other windows' steps of the lesson window's start-up (RunTasks.cpp), each called at
    // its place in that start-up's order: the tasks on offer, saving locked when the folder
    // cannot take files, the tasks and the level windows' share of the flags, "Допълнително".
    // A window not yet built takes them, in the same order, when it is first used.
    void offerTasks(int count);
    void lockSaving();
    void applyTasksFlags();
    void applyLevelFlags();
    void applyAdditionalTasksFlag();
    // Places the tasks window's controls that follow the lesson window's proportional layout
    // (RunTasks.cpp), now or when the window is built.
    void layOutTasks(const tasks::TasksLayout& layout);

    // What the tasks window asks of the run.
    void returnToLesson() override;
    void showFocusView(const QString& text, appearance::FocusWindow::Editing editing,
                       const QWidget& textBox) override;
    void answerTypingEnds() override;
    void showLevelWindow() override;

    // What the level and type window asks of the run.
    int offeredTaskCount() override;
    void chooseTask(int position) override;

    // The journal of the pupil's work (RunJournal.cpp). The windows say what changed and when
    // their timers tick; the run decides when the journal is written.
    void answersChanged() override;
    void taskChanged() override;
    void timerTick() override;
    void workChanged();
    // At start, once the configuration is applied: offers back the work of an interrupted run.
    void offerInterruptedWork();
    // Writes at once what has changed, before the answers record is written or a check
    // starts; whether the journal now holds all of the work (never when no journal is kept).
    bool saveWorkNow() override;
    // The lesson has ended cleanly: the journal is removed.
    void endJournal();
    check::CheckWindow& checkWindow() override;
    void cancelCheck() override;

    // Whose work this is (RunPupil.cpp). With the pupil's name setting on, the start asks for
    // it; false when the pupil leaves instead. The run's files then go to the pupil's folder.
    bool askForPupil();
    const std::optional<pupilwork::Pupil>& pupil() const { return m_pupil; }
    pupilwork::WorkFolder::Target workFile(const QString& bareName) override;

    // The tests' way to the colour dialog while it is open; defined with the tests.
    class TestAccess;

private:
    // The steps of the start-up the tasks window has missed while it was not yet built.
    struct TasksStartup
    {
        std::optional<int> offeredTasks;
        bool savingLocked = false;
        bool flagsApplied = false;
        bool additionalTasksFlagApplied = false;
        std::optional<tasks::TasksLayout> layout;
    };

    void keepJournal(const JournalSetup& journal);
    void catchUpWithStartup(tasks::TasksWindow& tasks) const;
    journal::JournalRecord currentWork() const;
    // Gives every window's targets the scheme the settings list holds.
    void applyColourScheme();
    // The focus view on the answer box (RunFocusView.cpp): typing there goes into the box,
    // and the box's changes show there.
    void answerTypedInFocusView(const QString& text);
    void followAnswerInFocusView();

    core::Platform& m_platform;
    content::LessonContent m_content;
    tasks::ElapsedTimerClock m_systemClock;
    const tasks::MonotonicClock& m_clock;
    std::unique_ptr<WorkJournal> m_journal;
    // The tasks window goes after the lesson window that lays out its controls.
    std::unique_ptr<ui::PictureWindow> m_pictureWindow;
    std::unique_ptr<tasks::LevelWindow> m_levelWindow;
    std::unique_ptr<check::CheckWindow> m_checkWindow;
    std::unique_ptr<tasks::TasksWindow> m_tasksWindow;
    std::unique_ptr<LessonWindow> m_lessonWindow;
    std::unique_ptr<appearance::FocusWindow> m_focusWindow;
    // The dialog deletes itself when it closes; the run deletes one still open at its end.
    QPointer<appearance::ColourDialog> m_colourDialog;
    // Whether the start-up has come to the level window's share of the flags.
    bool m_levelFlagsApplied = false;
    TasksStartup m_tasksStartup;
    // The task whose answer the focus view shows editable, while it does.
    std::optional<int> m_answerInFocusView;
    std::optional<pupilwork::Pupil> m_pupil;
    // The pupil's folder, once the pupil has given a name.
    std::optional<pupilwork::WorkFolder> m_workFolder;
};

} // namespace lesson

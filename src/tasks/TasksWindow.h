#pragma once

#include "TaskClock.h"
#include "TasksLayout.h"

#include "appearance/ColourScheme.h"
#include "check/engine/CompilerLookup.h"
#include "check/engine/Sandbox.h"
#include "content/LessonContent.h"
#include "core/Platform.h"
#include "ui/FormWindow.h"
#include "ui/Label.h"
#include "ui/ListBox.h"
#include "ui/PictureBox.h"
#include "ui/TextBox.h"

#include <QTimer>
#include <array>
#include <map>

class QAction;
class QMenu;

namespace tasks {

class TasksHost;

// Controls of the tasks window, named as in the design. List_Un(2) to List_Un(4) are hidden
// lists kept with the lesson content.
struct TasksControls
{
    std::array<ui::ListBox*, 2> List_Un{};
    std::array<ui::TextBox*, 6> Text_Un{};
    std::array<ui::Label*, 1> Chasownik_Label{};
    std::array<ui::PictureBox*, 1> Picture_Un{};
    QTimer Timer_n;

    QAction* mnu_IzhodN = nullptr;
    QAction* mnu_Tip_Wid = nullptr;
    QAction* mnu_Pylen_Ekran = nullptr;
    QAction* mnu_All_zadachi = nullptr;
    QMenu* zap_resheshenie = nullptr;
    std::array<QAction*, 4> mnu_ZapReshen{}; // 1 to 3
    QAction* mnu_Prowerka = nullptr;         // "Проверка", shown by settings flag 27
    ui::Label* savedNote = nullptr;          // the line under the boxes: what a save wrote
};

// What the tasks window keeps between events. The task clock, RemainingTime with it, is the
// window's own TaskClock.
struct TasksState
{
    int CurrentTask = 0;
    int TermIndex = 0;
    int DisplayKind = 0;
    int FocusedBox = 0;
};

// The tasks and dictionary window: the glossary with its definitions and the programming
// tasks with the pupil's answers. Its procedures are spread over one source file per
// concern. Its controls and state are its own: the run calls its handlers, also for the
// lesson window's start-up, it reaches the rest of the run through TasksHost, and tests reach
// its insides through TestAccess.
class TasksWindow : public ui::FormWindow, private TasksControls, private TasksState
{
public:
    TasksWindow(content::LessonContent& lesson, core::Platform& platform, TasksHost& host,
                const MonotonicClock& clock);

    // Start-up (TasksWindow.cpp). Runs once, right after the window is created; the steps after
    // it come from the lesson window's start-up, through the run, in that start-up's order.
    void Form_Load();
    // Offers the first `count` tasks of the task index in the task list; the tasks taking
    // part beyond them wait behind "Допълнително".
    void offerTasks(int count);
    // The current folder cannot take written files: nothing can be saved.
    void lockSaving();
    // This window's share of the settings flags, read from its own flag copy, in order.
    void ApplyFlags();
    // "Допълнително" is free when flag 14 is on.
    void ApplyAdditionalTasksFlag();
    int SettingFlag(int n) const;

    // Choosing terms and tasks, opening and leaving (TaskChoice.cpp).
    // Opening from the lesson window, once that window has stopped its timer and hidden itself.
    void open();
    void mnu_IzhodN_Click();
    void List_Un_Click(int index);

    // The task clock (TaskClockHandlers.cpp): the tick of Timer_n and the time left.
    void Timer_n_Timer();
    // RemainingTime: the seconds left for the current task.
    double remainingSeconds() const { return m_taskClock.remainingSeconds(); }

    // The set of tasks on offer (TaskSet.cpp).
    void mnu_All_zadachi_Click();
    int offeredTaskCount() const { return List_Un[1]->count(); }
    // A choice made in the level and type window, as the pupil's click on `position` of the
    // task list would make it, except that picking the task in progress shows nothing anew;
    // `position` is one the list has.
    void chooseTaskAt(int position);

    // Answers, hints and solutions (TaskAnswers.cpp).
    void Text_Un_GotFocus(int index);
    QString Fn_Decrypt(const QString& text) const;

    // What the journal of the pupil's work reads and puts back (TaskAnswers.cpp): the task
    // whose answer the answer box holds, 0 while no task is chosen, and the box's text.
    int answerTask() const;
    QString answerText() const;
    // Puts answers back into the answers list, and the current task's into the answer box.
    void restoreAnswers(const std::map<int, QString>& answers);

    // The proportional layout (TasksLayout.cpp): places the controls that follow the lesson
    // window's layout, each group from its first control, at the rectangles given.
    void layOut(const TasksLayout& layout);

    // Focus view and colours (TasksAppearance.cpp).
    void mnu_Pylen_Ekran_Click();
    // The answer as the pupil typed it in the focus view: the answer box takes it while it
    // takes typing.
    void takeAnswer(const QString& text);
    // What the colour scheme sets here: the surface, the picture and the text boxes.
    appearance::SchemeTargets schemeTargets() const;

    // The tests' way to the controls and the state; defined with the tests.
    class TestAccess;

private:
    void createControls();
    void createMenus();
    // Names and tab order for the keyboard and screen readers (TasksAccessibility.cpp).
    void nameControls();
    void FillTermList();
    void chooseTerm();
    void chooseTask();
    int ConfirmTaskChange();
    void ShowTask();
    int selectedTask() const { return List_Un[1]->selectedIndex() + 1; }
    bool scrambledTexts() const;
    // Task clock (TaskClockHandlers.cpp).
    void startTaskClock();
    bool confirmWithClockStopped(int code);
    // The clock's seconds as a screen reader reads them (TasksAccessibility.cpp).
    void reportClock();
    // Answers, hints and solutions (TaskAnswers.cpp).
    // Puts a stored answer into the answer box, and what the box stands for back into the list.
    void showAnswer(const QString& stored);
    QString answerToKeep() const;
    void setAnswerEditable(bool editable);
    void ShowHint();
    void setHint(const QString& hint);
    void ShowSolution();
    void TimeUp();
    // Saving solutions (TaskSaving.cpp): index 1 to 3 is the kind of file.
    void mnu_ZapReshen_Click(int index);
    // Whether "Решение на автора" may write the task's file at `path`, asking first when the
    // file is there already.
    bool authorSolutionMayBeSaved(const QString& path, const QString& fileName);
    // Task pictures (TaskPictures.cpp).
    void ShowTaskPicture(int item);
    void Picture_Un_Click();
    // Checking the pupil's program on the task's example (TaskCheck.cpp).
    void createCheckEntry();
    void ApplyCheckFlag();
    void checkFollowsTask(int task);
    void updateCheckEntry(int task);
    void mnu_Prowerka_Click();

    content::LessonContent& m_lesson;
    core::Platform& m_platform;
    TasksHost& m_host;
    TaskClock m_taskClock;
    check::Compiler m_compiler;
    check::Sandbox m_sandbox;
    // The blanks of the answer that the answer box shows empty: while it stays empty, the
    // untouched answer is kept as it was.
    QString m_blanksShownEmpty;
};

// Client area of the tasks window as designed, in twips.
constexpr float kTasksClientWidth = 11910;
constexpr float kTasksClientHeight = 8220;

} // namespace tasks

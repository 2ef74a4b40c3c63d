#pragma once

#include "content/LessonContent.h"
#include "core/Platform.h"
#include "ui/FormWindow.h"
#include "ui/Label.h"
#include "ui/ListBox.h"
#include "ui/PictureBox.h"
#include "ui/TextBox.h"

#include <QTimer>
#include <array>
#include <functional>

class QAction;
class QMenu;

namespace tasks {

// The tasks and dictionary window: the glossary with its definitions and the programming
// tasks with the pupil's answers.
class TasksWindow : public ui::FormWindow
{
public:
    TasksWindow(content::LessonContent& lesson, core::Platform& platform);

    // Runs once, right after the window is created.
    void Form_Load();

    // What "Връщане към урока" does after the window has stored its state: bring the
    // lesson window back and start its timer.
    void setReturnToLesson(std::function<void()> returnToLesson)
    {
        m_returnToLesson = std::move(returnToLesson);
    }

    // Offers the first `count` tasks of the task index in the task list; the tasks taking
    // part beyond them wait behind "Допълнително".
    void offerTasks(int count);

    // Opening from the lesson window, once that window has stopped its timer and hidden itself.
    void open();
    void mnu_IzhodN_Click();

    void List_Un_Click(int index);
    int ConfirmTaskChange();
    void ShowTask();
    void LoadTaskTimes(int kind);
    void ShowTaskPicture(int item);
    void Text_Un_GotFocus(int index);
    QString Fn_Decrypt(const QString& text) const;
    int SettingFlag(int n) const;

    // Controls, named as in the design. List_Un(2) to List_Un(4) are hidden lists kept with
    // the lesson content.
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

    // Window state.
    int CurrentTask = 0;
    int TermIndex = 0;
    int DisplayKind = 0;
    int FocusedBox = 0;
    double RemainingTime = 0;
    double HintTime = 0;

private:
    void createControls();
    void createMenus();
    void chooseTerm();
    void chooseTask();
    int selectedTask() const { return List_Un[1]->selectedIndex() + 1; }
    void setAnswerEditable(bool editable);

    content::LessonContent& m_lesson;
    core::Platform& m_platform;
    std::function<void()> m_returnToLesson;
};

// Client area of the tasks window as designed, in twips.
constexpr float kTasksClientWidth = 11910;
constexpr float kTasksClientHeight = 8220;

} // namespace tasks

// Choosing terms and tasks in the tasks window, and the ways in and out of it.

#include "TasksHost.h"
#include "TasksWindow.h"
#include "content/LessonTables.h"
#include "content/NumberText.h"
#include "messages/MessageCatalogue.h"
#include "settings/Flags.h"

namespace tasks {

using namespace content::table;

void TasksWindow::open()
{
    Timer_n.start();
    // Without a configuration file no task is on offer: the window opens with none chosen.
    if (List_Un[1]->selectedIndex() < 0 && List_Un[1]->count() > 0) {
        List_Un[1]->select(0);
        m_lesson.List_Ur[1].setItem(kChosenTask, QString::number(List_Un[1]->selectedIndex()));
    }
    show();
    raise();
    activateWindow();
}

void TasksWindow::mnu_IzhodN_Click()
{
    const int selected = List_Un[1]->selectedIndex();
    m_lesson.List_Un[3].setItem(selected + 1, Text_Un[kAnswerBox]->text());
    m_lesson.List_Ur[1].setItem(kChosenTask, QString::number(selected));
    Timer_n.stop();
    m_host.returnToLesson();
    m_lesson.List_Ur[1].setItem(kRemainingTime, QString::number(RemainingTime));
    hide();
}

void TasksWindow::List_Un_Click(int index)
{
    if (index == 0)
        chooseTerm();
    else
        chooseTask();
}

void TasksWindow::chooseTerm()
{
    const QString chosen = List_Un[0]->selectedText();
    m_lesson.List_Ur[1].setItem(kChosenTerm, QString::number(List_Un[0]->selectedIndex()));
    for (int k = 0; k < m_lesson.glos_All.count(); ++k) {
        if (m_lesson.glos_All.item(k) == chosen) {
            Text_Un[kDefinitionBox]->setText(m_lesson.definition(k));
            TermIndex = k;
        }
    }
    DisplayKind = 0;
    ShowTaskPicture(TermIndex);
}

void TasksWindow::chooseTask()
{
    const int n = selectedTask();
    const int decision = n != CurrentTask ? ConfirmTaskChange() : 1;
    if (decision < 1) {
        CurrentTask = 1;
        m_lesson.List_Ur[1].setItem(kChosenTask, QStringLiteral("1"));
    }
    const std::optional<double> limit =
        content::readNumberStrict(m_lesson.Wremena[kTimeLimits].item(selectedTask()));
    if (limit && *limit > 0)
        setAnswerEditable(true);
    ShowTask();
}

int TasksWindow::ConfirmTaskChange()
{
    Timer_n.stop();
    int decision = 1;
    if (messages::Greska_Otgowor2(m_platform, messages::tasks_code::kConfirmTaskChange) ==
        messages::Answer::No) {
        decision = CurrentTask < 1 ? 0 : CurrentTask - 1;
        List_Un[1]->select(decision);
    }
    Timer_n.start();
    return decision;
}

void TasksWindow::ShowTask()
{
    const int n = selectedTask();
    if (SettingFlag(settings::flag::kDifficultyWarning) > 0 &&
        content::readNumber(m_lesson.Wremena[kLevels].item(n)) > 1 &&
        messages::Greska_Otgowor2(m_platform, messages::tasks_code::kRaisedDifficulty) !=
            messages::Answer::Yes) {
        List_Un[1]->select(CurrentTask - 1);
        return;
    }
    m_lesson.List_Un[3].setItem(CurrentTask, Text_Un[kAnswerBox]->text());
    if (content::readNumberStrict(m_lesson.List_Ur[1].item(kChosenTask)) !=
        std::optional<double>(n)) {
        Chasownik_Label[0]->clear();
        LoadTaskTimes(1);
    }
    CurrentTask = n;
    m_lesson.List_Ur[1].setItem(kChosenTask, QString::number(n));
    for (int box : {kStatementBox, kSolutionBox, kHintBox})
        Text_Un[box]->clear();
    DisplayKind = 1;
    ShowTaskPicture(n);

    const core::TextList& sheet = m_lesson.Uslowie_L[static_cast<std::size_t>(n)];
    const auto first = content::readNumberStrict(m_lesson.Redowe_L[1].item(n)).value_or(0);
    const auto program = content::readNumberStrict(m_lesson.Redowe_L[2].item(n)).value_or(0);
    QString statement;
    for (int k = static_cast<int>(first); k < static_cast<int>(program); ++k)
        statement += QStringLiteral("\r\n") + Fn_Decrypt(sheet.item(k));
    Text_Un[kStatementBox]->setText(statement);
    Text_Un[kAnswerBox]->setText(m_lesson.List_Un[3].item(n));
}

} // namespace tasks

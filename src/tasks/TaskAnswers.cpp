// Answers, hints and solutions: the boxes the pupil reads and writes.

#include "TaskBoxes.h"
#include "TasksHost.h"
#include "TasksWindow.h"
#include "content/LessonTables.h"
#include "settings/Flags.h"
#include "ui/ControlColours.h"
#include "ui/WindowsColour.h"

namespace tasks {

using namespace content::table;
using namespace settings::flag;

namespace {

const ui::ColourValue kHighlight = ui::colourValueOf(ui::ColourComponents{125, 110, 105});

} // namespace

void TasksWindow::Text_Un_GotFocus(int index)
{
    // The other boxes follow the text background of the scheme, applied or being edited.
    const ui::ColourValue normal = appearance::colourItem(
        m_lesson.List_Un[2], appearance::settings_item::colour(appearance::Role::TextBackground));
    for (int i = kAnswerBox; i <= kHintBox; ++i)
        ui::setBackColour(Text_Un[i], i == index ? kHighlight : normal);
    FocusedBox = index;
}

bool TasksWindow::scrambledTexts() const
{
    return SettingFlag(kScrambledTexts) > 0;
}

QString TasksWindow::Fn_Decrypt(const QString& text) const
{
    return readableLine(text, scrambledTexts());
}

int TasksWindow::answerTask() const
{
    return List_Un[1]->selectedIndex() < 0 ? 0 : CurrentTask;
}

QString TasksWindow::answerText() const
{
    return Text_Un[kAnswerBox]->text();
}

void TasksWindow::restoreAnswers(const std::map<int, QString>& answers)
{
    for (const auto& [task, text] : answers)
        m_lesson.List_Un[3].setItem(task, text);
    // The box belongs to the current task: showing another task stores the box first.
    showAnswer(m_lesson.List_Un[3].item(CurrentTask));
}

void TasksWindow::showAnswer(const QString& stored)
{
    const QString shown = shownAnswer(stored);
    m_blanksShownEmpty = shown.isEmpty() ? stored : QString();
    Text_Un[kAnswerBox]->setText(shown);
}

QString TasksWindow::answerToKeep() const
{
    return Text_Un[kAnswerBox]->document()->isEmpty() ? m_blanksShownEmpty
                                                      : Text_Un[kAnswerBox]->text();
}

void TasksWindow::setAnswerEditable(bool editable)
{
    Text_Un[kAnswerBox]->setReadOnly(!editable);
    if (!editable)
        m_host.answerTypingEnds();
}

void TasksWindow::ShowHint()
{
    // Once given, the hint stays as it is; this runs at every tick after its time.
    if (!Text_Un[kHintBox]->document()->isEmpty())
        return;
    setHint(hintText(m_lesson, selectedTask(), scrambledTexts()));
}

void TasksWindow::setHint(const QString& hint)
{
    Text_Un[kHintBox]->setText(hint);
    Text_Un[kHintBox]->setToolTip(hintBoxTooltip(hint));
}

void TasksWindow::ShowSolution()
{
    // The solution is only for a task whose time has run out, and only where the lesson
    // gives it: a task shown again after its refusal is refused again.
    if (!Text_Un[kAnswerBox]->isReadOnly())
        return;
    const int n = selectedTask();
    if (afterTimeUp(n, SettingFlag(kEverySolution) > 0) == AfterTimeUp::Refusal) {
        Text_Un[kSolutionBox]->setText(solutionRefusal());
        return;
    }
    // The box is empty whenever the clock comes here; a task without a model program leaves it
    // so at every tick of its expired clock, with nothing to redraw.
    const QString solution = solutionText(m_lesson, n, scrambledTexts());
    if (!solution.isEmpty())
        Text_Un[kSolutionBox]->setText(solution);
    DisplayKind = 2;
    ShowTaskPicture(n);
}

void TasksWindow::TimeUp()
{
    setAnswerEditable(false);
    m_taskClock.expire();
    ShowSolution();
}

} // namespace tasks

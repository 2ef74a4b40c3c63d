// Answers, hints and solutions: the boxes the pupil reads and writes.

#include "Scrambler.h"
#include "TasksWindow.h"
#include "content/LessonTables.h"
#include "settings/Flags.h"
#include "ui/ControlColours.h"
#include "ui/Shape.h"

namespace tasks {

using namespace content::table;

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

QString TasksWindow::Fn_Decrypt(const QString& text) const
{
    return SettingFlag(settings::flag::kScrambledTexts) < 1 ? text : unscramble(text);
}

void TasksWindow::setAnswerEditable(bool editable)
{
    Text_Un[kAnswerBox]->setReadOnly(!editable);
}

} // namespace tasks

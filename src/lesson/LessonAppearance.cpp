// Focus view and colours: the lesson window's "Фокус" and "Цвят/шрифт", and what the colour
// scheme sets on this window.

#include "LessonRun.h"
#include "LessonWindow.h"
#include "appearance/ColourScheme.h"
#include "ui/ControlColours.h"

namespace lesson {

void LessonWindow::applyDesignColours()
{
    appearance::applyScheme(appearance::designScheme(), {schemeTargets()});
    // The plan alone has a text colour of its own until a scheme is applied.
    ui::setForeColour(List_Ur[0], appearance::design_colour::kPlanText);
}

appearance::SchemeTargets LessonWindow::schemeTargets() const
{
    const std::vector<QWidget*> textBoxes = {Text_U[0], Text_U[1], List_Ur[0]};
    return {{surface(), Label_U[1], Label_U[2], Picture_Ur[0]},
            {Label_U[0], Label_U[3]},
            textBoxes,
            textBoxes,
            {}};
}

void LessonWindow::mnu_Fokus_Click()
{
    Text_U[2]->setText(Text_U[1]->text());
    m_run.showFocusView(Text_U[2]->text(), appearance::FocusWindow::Editing::ReadOnly, *Text_U[1]);
}

void LessonWindow::mnu_Cwqt_Click()
{
    // The dialog opens on the scheme this window shows, not on what an earlier, cancelled
    // use of it left in the list.
    appearance::ReadScheme({surface(), Text_U[0], Label_U[3]}, m_run.content().List_Un[2]);
    m_run.showColourDialog();
}

} // namespace lesson

// Focus view and colours: what the tasks window gives the large-type view and the scheme.

#include "TasksHost.h"
#include "TasksWindow.h"
#include "content/LessonTables.h"

namespace tasks {

using namespace content::table;

void TasksWindow::mnu_Pylen_Ekran_Click()
{
    const int k = FocusedBox;
    Text_Un[kFocusStagingBox]->setText(Text_Un[k]->text());
    // Only the pupil's own answer may be edited there, and only while the answer box itself
    // takes typing: what is typed there goes into the box.
    const bool answer = k == kAnswerBox && !Text_Un[kAnswerBox]->isReadOnly();
    m_host.showFocusView(Text_Un[kFocusStagingBox]->text(),
                         answer ? appearance::FocusWindow::Editing::Editable
                                : appearance::FocusWindow::Editing::ReadOnly,
                         *Text_Un[k]);
}

void TasksWindow::takeAnswer(const QString& text)
{
    if (!Text_Un[kAnswerBox]->isReadOnly())
        Text_Un[kAnswerBox]->editTo(text);
}

appearance::SchemeTargets TasksWindow::schemeTargets() const
{
    std::vector<QWidget*> boxes(Text_Un.begin(), Text_Un.begin() + kHintBox + 1);
    return {{surface(), Picture_Un[0]}, {}, boxes, boxes, {Chasownik_Label[0]}};
}

} // namespace tasks

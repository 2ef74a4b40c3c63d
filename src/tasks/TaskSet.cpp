// The set of tasks on offer as a whole: the additional tasks, and a choice made in the level
// and type window.

#include "TasksWindow.h"
#include "content/LessonTables.h"

#include <QAction>

namespace tasks {

void TasksWindow::mnu_All_zadachi_Click()
{
    const int selected = List_Un[1]->selectedIndex();
    const core::TextList& index = m_lesson.Uslowie_L[0];
    List_Un[1]->clear();
    for (int task = 1; task < index.count(); ++task)
        List_Un[1]->addItem(index.item(task));
    // The emptied list has no selection, so this shows the task in progress again.
    List_Un[1]->select(selected);
    mnu_All_zadachi->setEnabled(false);
    setMenuBarText(mnu_All_zadachi, QStringLiteral("+0 задачи"));
}

void TasksWindow::chooseTaskAt(int position)
{
    m_lesson.List_Ur[1].setItem(content::table::kChosenTask, QString::number(position));
    // The selection does not change for the task in progress, so nothing runs for it.
    List_Un[1]->select(position);
}

} // namespace tasks

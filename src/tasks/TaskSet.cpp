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
    mnu_All_zadachi->setText(QStringLiteral("+0 задачи"));
}

void TasksWindow::chooseTaskAt(int position)
{
    // A task picked elsewhere starts with its full time. Picking the task in progress changes
    // nothing now, but marks it by its list position, so it starts afresh when next shown.
    // Another task is shown at once; the mark then names the task in progress, which comes
    // back with the time it had should the pupil decline the change.
    const bool another = position != List_Un[1]->selectedIndex();
    m_lesson.List_Ur[1].setItem(content::table::kChosenTask,
                                QString::number(another ? CurrentTask : position));
    List_Un[1]->select(position);
}

} // namespace tasks

// Task pictures: the picture beside the term or task shown.

#include "TasksWindow.h"

namespace tasks {

void TasksWindow::ShowTaskPicture(int item)
{
    // The display kind is the number of its picture map.
    Picture_Un[0]->setPicture(m_lesson.lessonPicture(
        m_lesson.mappedPicture(static_cast<std::size_t>(DisplayKind), item)));
}

} // namespace tasks

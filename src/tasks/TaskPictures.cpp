// Task pictures: the picture beside the term or task shown, and its full size on a click.

#include "PictureZoom.h"
#include "TasksHost.h"
#include "TasksWindow.h"
#include "ui/PictureWindow.h"

namespace tasks {

void TasksWindow::ShowTaskPicture(int item)
{
    // The display kind is the number of its picture map.
    const core::Picture& picture =
        m_lesson.lessonPicture(m_lesson.mappedPicture(static_cast<std::size_t>(DisplayKind), item));
    // The clock shows an expired task's solution again at every tick: the picture it already
    // shows is not scaled again.
    if (Picture_Un[0]->picture().source() != picture.source())
        Picture_Un[0]->setPicture(picture);
}

void TasksWindow::Picture_Un_Click()
{
    if (Picture_Un[0]->picture().isEmpty())
        return;
    // ZoomPicture: the store picture of what the box illustrates.
    const ZoomSource source = zoomSource(DisplayKind, TermIndex, selectedTask());
    const core::Picture& picture =
        m_lesson.lessonPicture(m_lesson.mappedPicture(source.map, source.item));
    const TwipsSize size{picture.widthTwips(), picture.heightTwips()};
    const core::TwipsRect& box = Picture_Un[0]->twips();
    if (fitsInBox(size, {box.width, box.height}))
        return;
    const TwipsSize outer = zoomWindowSize(size);
    m_host.pictureWindow().showPicture(picture, size.width, size.height, outer.width, outer.height);
}

} // namespace tasks

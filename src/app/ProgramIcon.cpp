#include "ProgramIcon.h"
#include "LessonIconPixels.h" // written by the build from packaging/icons/elektronen-urok-48.png

#include <QApplication>
#include <QImage>
#include <QPixmap>

namespace app {

QIcon lessonIcon()
{
    // Over the pixels compiled in: no image file is looked for, read or decoded at start.
    const QImage image(reinterpret_cast<const uchar*>(icon::kPixels), icon::kWidth,
                       icon::kHeight, icon::kWidth * 4, QImage::Format_ARGB32_Premultiplied);
    return QIcon(QPixmap::fromImage(image));
}

void setLessonIcon()
{
    // Qt hands the window manager every size an icon has, and window managers draw a window's
    // icon small (title bar, task switcher); menus and docks take the desktop entry's icon
    // from the icon theme instead. One small size is enough here.
    QApplication::setWindowIcon(lessonIcon());
}

} // namespace app

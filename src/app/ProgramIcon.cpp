#include "ProgramIcon.h"

#include <QApplication>
#include <QIcon>

namespace app {

void setLessonIcon()
{
    // Qt hands the window manager every size an icon has, each decoded at start, and window
    // managers draw a window's icon small (title bar, task switcher); menus and docks take the
    // desktop entry's icon from the icon theme instead. One small size is enough here.
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/elektronen-urok-48.png")));
}

} // namespace app

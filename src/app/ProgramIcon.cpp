#include "ProgramIcon.h"

#include <QApplication>
#include <QIcon>

namespace app {

void setLessonIcon()
{
    QIcon icon;
    for (const int size : {48, 128, 256})
        icon.addFile(QStringLiteral(":/icons/elektronen-urok-%1.png").arg(size));
    QApplication::setWindowIcon(icon);
}

} // namespace app

#include "DesktopPlatform.h"

#include "DriveType.h"

#include <QApplication>
#include <QDir>
#include <cstdlib>

namespace ui {

Button DesktopPlatform::showMessage(const Message& message)
{
    return showMessageBox(message, QApplication::activeWindow());
}

DriveType DesktopPlatform::driveTypeOf(const QString& directory)
{
    return probeDriveType(directory);
}

QString DesktopPlatform::currentDirectory()
{
    return QDir::currentPath();
}

void DesktopPlatform::endProcess()
{
    std::fflush(nullptr);
    std::_Exit(EXIT_SUCCESS);
}

} // namespace ui

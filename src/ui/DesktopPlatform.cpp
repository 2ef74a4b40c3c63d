#include "DesktopPlatform.h"

#include "MessageBox.h"
#include "core/DriveType.h"

#include <QApplication>
#include <QDir>
#include <cstdlib>

namespace ui {

core::Button DesktopPlatform::showMessage(const core::Message& message)
{
    return showMessageBox(message, QApplication::activeWindow());
}

core::DriveType DesktopPlatform::driveTypeOf(const QString& directory)
{
    return core::probeDriveType(directory);
}

QString DesktopPlatform::currentDirectory()
{
    return QDir::currentPath();
}

void DesktopPlatform::endProcess()
{
    if (m_lastStep)
        m_lastStep();
    std::fflush(nullptr);
    std::_Exit(EXIT_SUCCESS);
}

} // namespace ui

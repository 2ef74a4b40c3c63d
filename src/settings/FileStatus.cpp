#include "FileStatus.h"

#include <QDir>
#include <QFileInfo>

namespace settings {

int ReportFileStatus(const QString& directory, const QString& filespec)
{
    return QFileInfo(QDir(directory), filespec).isFile() ? 1 : 0;
}

int CurrentDriveType(core::Platform& platform)
{
    return static_cast<int>(platform.driveTypeOf(platform.currentDirectory()));
}

bool isWritableDrive(int driveType)
{
    return driveType == static_cast<int>(core::DriveType::Removable) ||
           driveType == static_cast<int>(core::DriveType::Fixed);
}

} // namespace settings

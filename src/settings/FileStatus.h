#pragma once

#include "core/Platform.h"

#include <QString>

namespace settings {

// 1 when the file exists, a relative name taken in the directory; 0 otherwise (folders too).
int ReportFileStatus(const QString& directory, const QString& filespec);

// The drive type code (core::DriveType) of the directory the lesson runs in.
int CurrentDriveType(core::Platform& platform);

// Whether the lesson may write its files on a drive of this type: removable and fixed disks.
bool isWritableDrive(int driveType);

} // namespace settings

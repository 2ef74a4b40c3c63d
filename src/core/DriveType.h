#pragma once

#include "Platform.h"

#include <QByteArray>

namespace core {

// Classifies a mounted file system: network file systems, optical discs and memory file
// systems by their type name, a disk by whether its block device reports itself removable.
DriveType classifyFileSystem(const QByteArray& fileSystemType, bool removableDevice);

// The drive type of the file system that holds the directory, as this machine reports it.
DriveType probeDriveType(const QString& directory);

} // namespace core

#pragma once

#include "Message.h"

#include <QString>

namespace core {

// Drive type codes of the directory the lesson runs in.
enum class DriveType { Unknown = 0, Removable = 1, Fixed = 2, Network = 3, CdRom = 4, RamDisk = 5 };

// Everything the lesson asks of the system outside its own windows. The program uses
// DesktopPlatform; tests put in a scripted one, so nothing blocks, exits or touches the system.
class Platform
{
public:
    virtual ~Platform() = default;

    virtual Button showMessage(const Message& message) = 0;
    virtual DriveType driveTypeOf(const QString& directory) = 0;
    virtual QString currentDirectory() = 0;
    // Ends the process at once: no further handler runs.
    virtual void endProcess() = 0;
};

} // namespace core

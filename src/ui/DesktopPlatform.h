#pragma once

#include "Platform.h"

namespace ui {

class DesktopPlatform : public Platform
{
public:
    Button showMessage(const Message& message) override;
    DriveType driveTypeOf(const QString& directory) override;
    QString currentDirectory() override;
    void endProcess() override;
};

} // namespace ui

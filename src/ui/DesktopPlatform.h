#pragma once

#include "core/Platform.h"

namespace ui {

class DesktopPlatform : public core::Platform
{
public:
    core::Button showMessage(const core::Message& message) override;
    core::DriveType driveTypeOf(const QString& directory) override;
    QString currentDirectory() override;
    void endProcess() override;
};

} // namespace ui

#pragma once

#include "core/Platform.h"

#include <functional>

namespace ui {

class DesktopPlatform : public core::Platform
{
public:
    core::Button showMessage(const core::Message& message) override;
    core::DriveType driveTypeOf(const QString& directory) override;
    QString currentDirectory() override;
    void endProcess() override;

    // What the process does last before it ends at once: its objects are never destroyed.
    void setLastStep(std::function<void()> step) { m_lastStep = std::move(step); }

private:
    std::function<void()> m_lastStep;
};

} // namespace ui

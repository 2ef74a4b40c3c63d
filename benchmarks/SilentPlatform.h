#pragma once

#include "core/Platform.h"

// A platform for measuring runs: answers every message at once, as "Yes" to a question,
// and ends nothing.
class SilentPlatform : public core::Platform
{
public:
    explicit SilentPlatform(QString directory) : m_directory(std::move(directory)) {}
    core::Button showMessage(const core::Message& message) override { return message.agreement(); }
    core::DriveType driveTypeOf(const QString&) override { return core::DriveType::Fixed; }
    QString currentDirectory() override { return m_directory; }
    void endProcess() override {}

private:
    QString m_directory;
};

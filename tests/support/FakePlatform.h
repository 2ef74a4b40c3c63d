#pragma once

#include "core/Platform.h"

#include <QList>
#include <deque>
#include <functional>

namespace testing_support {

// A platform for tests: records every message shown and answers from a script
// (the box's first button when the script is empty), reports a set drive type, keeps
// a set current directory and records the end of the process instead of exiting. A test
// can act while a message is open, as time passes while the pupil reads it.
class FakePlatform : public core::Platform
{
public:
    core::Button showMessage(const core::Message& message) override
    {
        shown.append(message);
        if (whileShown)
            whileShown(message);
        if (answers.empty())
            return message.agreement();
        const core::Button answer = answers.front();
        answers.pop_front();
        return answer;
    }
    core::DriveType driveTypeOf(const QString& directory) override
    {
        probedDirectories.append(directory);
        return driveType;
    }
    QString currentDirectory() override { return directory; }
    void endProcess() override { ++endCount; }

    QList<core::Message> shown;
    std::function<void(const core::Message&)> whileShown;
    std::deque<core::Button> answers;
    core::DriveType driveType = core::DriveType::Fixed;
    QStringList probedDirectories;
    QString directory;
    int endCount = 0;
};

} // namespace testing_support

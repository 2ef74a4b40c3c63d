#pragma once

#include "ui/Platform.h"

#include <QList>
#include <deque>

namespace testing_support {

// A platform for tests: records every message shown and answers from a script
// (the box's first button when the script is empty), reports a set drive type, keeps
// a set current directory and records the end of the process instead of exiting.
class FakePlatform : public ui::Platform
{
public:
    ui::Button showMessage(const ui::Message& message) override
    {
        shown.append(message);
        if (answers.empty())
            return (message.style & 7) == 4 ? ui::Button::Yes : ui::Button::Ok;
        const ui::Button answer = answers.front();
        answers.pop_front();
        return answer;
    }
    ui::DriveType driveTypeOf(const QString& directory) override
    {
        probedDirectories.append(directory);
        return driveType;
    }
    QString currentDirectory() override { return directory; }
    void endProcess() override { ++endCount; }

    QList<ui::Message> shown;
    std::deque<ui::Button> answers;
    ui::DriveType driveType = ui::DriveType::Fixed;
    QStringList probedDirectories;
    QString directory;
    int endCount = 0;
};

} // namespace testing_support

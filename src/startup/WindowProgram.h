#pragma once

#include "CommandLine.h"

#include <QApplication>
#include <optional>

namespace app {

// The start that the lesson's window programs share: --help and --version answered before Qt
// connects to a display, then the application under the program's name, the rest of the
// command line, and Qt's own texts in Bulgarian.
class WindowProgram
{
public:
    // argc and argv must outlive the program, as QApplication requires.
    WindowProgram(int& argc, char* argv[], const ProgramUsage& usage);

    // The exit code when the command line has been answered instead of running the program.
    std::optional<int> answered() const { return m_answered; }
    // What the command line asks the running program for, such as the file to open.
    const CommandLine& commandLine() const { return m_commandLine; }

private:
    std::optional<QApplication> m_application;
    CommandLine m_commandLine;
    std::optional<int> m_answered;
};

} // namespace app

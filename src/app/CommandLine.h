#pragma once

#include <QStringList>
#include <QTextStream>
#include <optional>

namespace app {

// Exit codes of the lesson when it answers its command line instead of running.
constexpr int kAnswered = 0;
constexpr int kWrongUse = 2;

// What the command line asks for. The lesson has no options of its own beyond --help and
// --version; it always runs in the current folder with the configuration file found there.
struct CommandLine
{
    enum class Request { Run, Help, Version, Unknown };
    Request request = Request::Run;
    QString unknown; // the first argument the lesson does not know
};

// Reads the arguments, without the program's name. --help wins over --version, and either
// wins over an unknown argument, wherever they stand.
CommandLine readCommandLine(const QStringList& arguments);

// Prints the answer the command line asks for and gives the exit code, or nothing when the
// lesson is to run.
std::optional<int> answerCommandLine(const CommandLine& commandLine, QTextStream& out,
                                     QTextStream& err);

} // namespace app

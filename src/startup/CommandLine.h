#pragma once

#include <QStringList>
#include <QTextStream>
#include <optional>

namespace app {

// Exit codes of a window program when it answers its command line instead of running.
constexpr int kAnswered = 0;
constexpr int kWrongUse = 2;

// The options part of a window program's help: what readCommandLine and Qt accept.
inline QString windowProgramOptions()
{
    return QStringLiteral("Опции:\n"
                          "  --help     показва тази помощ\n"
                          "  --version  показва версията на програмата\n"
                          "\n"
                          "Приемат се и стандартните опции на Qt, например -platform и -style.\n");
}

// What a window program of the lesson says about itself on its command line.
struct ProgramUsage
{
    QString name;           // the command, as the user types it
    QString help;           // the whole answer to --help
    bool takesFile = false; // whether one file name may follow, to open at start
};

// What the command line asks for. Beyond --help and --version a program takes at most the one
// file its usage allows.
struct CommandLine
{
    enum class Request { Run, Help, Version, Unknown };
    Request request = Request::Run;
    QString unknown; // the first argument the program does not know
    QString file;    // the file to open, when the program takes one
};

// The arguments of main(), without the program's name.
QStringList argumentsOf(int argc, char* argv[]);

// Reads the arguments, without the program's name. --help wins over --version, and either
// wins over an unknown argument, wherever they stand.
CommandLine readCommandLine(const QStringList& arguments, const ProgramUsage& usage);

// Answers --help and --version, which need no display, before Qt connects to one. Anything
// else waits: an unknown argument may still be one of Qt's own options (-platform, -style),
// which QApplication takes out of its arguments.
std::optional<int> answerWithoutDisplay(const QStringList& arguments, const ProgramUsage& usage,
                                        QTextStream& out, QTextStream& err);

// Prints the answer the command line asks for and gives the exit code, or nothing when the
// program is to run.
std::optional<int> answerCommandLine(const CommandLine& commandLine, const ProgramUsage& usage,
                                     QTextStream& out, QTextStream& err);

} // namespace app

/*
 * Turns the program's arguments into one request (help, version, run with an optional file, or an
 * unknown argument) and answers those that need no window. Help and version win wherever they
 * appear in the list. answerWithoutDisplay lets a caller reply before any display exists; it
 * returns nullopt when the program should go on.
 */
#include "CommandLine.h"

namespace app {

namespace {

bool isOption(const QString& argument)
{
    // A lone "-" is not an option, so it is taken as a file name.
    return argument.startsWith(QLatin1Char('-')) && argument.size() > 1;
}

} // namespace

QStringList argumentsOf(int argc, char* argv[])
{
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    return arguments;
}

CommandLine readCommandLine(const QStringList& arguments, const ProgramUsage& usage)
{
    // Checked before the loop, so "a.txt --help" still shows help.
    if (arguments.contains(QLatin1String("--help")) || arguments.contains(QLatin1String("-h")))
        return {CommandLine::Request::Help, {}, {}};
    if (arguments.contains(QLatin1String("--version")))
        return {CommandLine::Request::Version, {}, {}};
    CommandLine commandLine;
    for (const QString& argument : arguments) {
        // For ["a.txt", "b.txt"], the first becomes the file and the second is returned as
        // unknown.
        if (!usage.takesFile || isOption(argument) || !commandLine.file.isEmpty())
            return {CommandLine::Request::Unknown, argument, {}};
        commandLine.file = argument;
    }
    return commandLine;
}

std::optional<int> answerWithoutDisplay(const QStringList& arguments, const ProgramUsage& usage,
                                        QTextStream& out, QTextStream& err)
{
    const CommandLine commandLine = readCommandLine(arguments, usage);
    // An unknown argument gets no answer here; nullopt leaves it to the caller.
    if (commandLine.request == CommandLine::Request::Unknown)
        return std::nullopt;
    return answerCommandLine(commandLine, usage, out, err);
}

std::optional<int> answerCommandLine(const CommandLine& commandLine, const ProgramUsage& usage,
                                     QTextStream& out, QTextStream& err)
{
    switch (commandLine.request) {
    case CommandLine::Request::Run:
        return std::nullopt;
    case CommandLine::Request::Help:
        out << usage.help;
        return kAnswered;
    case CommandLine::Request::Version:
        out << usage.name << QLatin1Char(' ') << QStringLiteral(LESSON_VERSION) << '\n';
        return kAnswered;
    case CommandLine::Request::Unknown:
        err << QStringLiteral("%1: неизвестна опция или аргумент „%2“\n"
                              "Подробности: %1 --help\n")
                   .arg(usage.name, commandLine.unknown);
        return kWrongUse;
    }
    // Reached only with a value outside the listed requests.
    return std::nullopt;
}

} // namespace app

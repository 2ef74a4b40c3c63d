#include "CommandLine.h"

namespace app {

namespace {

const QString kProgram = QStringLiteral("elektronen-urok");

QString help()
{
    return QStringLiteral(
               "Употреба: %1 [--help | --version]\n"
               "\n"
               "Електронен урок „Едномерен масив“: програмиран урок по информатика с примерни\n"
               "програми на C++.\n"
               "\n"
               "Урокът работи в текущата папка: чете настройките си от файла ZEB1.DFG в нея и\n"
               "записва там отговорите на учениците (OTGOWORI.TXT) и решенията, които те\n"
               "запишат. Без ZEB1.DFG урокът съобщава, че файлът липсва, и работи с всички\n"
               "възможности изключени. Файлът се прави с програмата elektronen-urok-setup.\n"
               "\n"
               "Опции:\n"
               "  --help     показва тази помощ\n"
               "  --version  показва версията на програмата\n"
               "\n"
               "Приемат се и стандартните опции на Qt, например -platform и -style.\n"
               "\n"
               "Изходен код: 0 — урокът е завършен или е показана помощта; 2 — неправилно\n"
               "извикване.\n")
        .arg(kProgram);
}

} // namespace

CommandLine readCommandLine(const QStringList& arguments)
{
    if (arguments.contains(QLatin1String("--help")) || arguments.contains(QLatin1String("-h")))
        return {CommandLine::Request::Help, {}};
    if (arguments.contains(QLatin1String("--version")))
        return {CommandLine::Request::Version, {}};
    if (!arguments.isEmpty())
        return {CommandLine::Request::Unknown, arguments.first()};
    return {};
}

std::optional<int> answerCommandLine(const CommandLine& commandLine, QTextStream& out,
                                     QTextStream& err)
{
    switch (commandLine.request) {
    case CommandLine::Request::Run:
        return std::nullopt;
    case CommandLine::Request::Help:
        out << help();
        return kAnswered;
    case CommandLine::Request::Version:
        out << kProgram << QLatin1Char(' ') << QStringLiteral(LESSON_VERSION) << '\n';
        return kAnswered;
    case CommandLine::Request::Unknown:
        err << QStringLiteral("%1: неизвестна опция или аргумент „%2“\n"
                              "Подробности: %1 --help\n")
                   .arg(kProgram, commandLine.unknown);
        return kWrongUse;
    }
    return std::nullopt;
}

} // namespace app

#include "SettingsWindow.h"
#include "content/LessonContent.h"
#include "setup/LessonFacts.h"
#include "startup/WindowProgram.h"

#include <QApplication>

namespace {

const app::ProgramUsage kUsage{
    QStringLiteral("elektronen-urok-nastroyka"),
    QStringLiteral(
        "Употреба: elektronen-urok-nastroyka [ФАЙЛ.DFG]\n"
        "          elektronen-urok-nastroyka --help | --version\n"
        "\n"
        "Прозорецът „Настройка на урока“: учителят избира в него какво е разрешено на\n"
        "учениците в електронния урок „Едномерен масив“ (флаговете), задачите с техните\n"
        "нива и времена и времената за четене на точките от плана, и ги записва в\n"
        "конфигурационния файл ZEB1.DFG. Урокът чете този файл от папката, в която се\n"
        "стартира.\n"
        "\n"
        "Даденият ФАЙЛ.DFG се отваря при стартирането; без него прозорецът започва с\n"
        "вградените стойности на урока и всички флагове изключени.\n"
        "\n") +
        app::windowProgramOptions() +
        QStringLiteral(
            "Същото може да се направи от командния ред с elektronen-urok-setup.\n"
            "\n"
            "Изходен код: 0 — прозорецът е затворен или е показана помощта; 2 — неправилно\n"
            "извикване.\n"),
    true,
};

} // namespace

// "Настройка на урока": the teacher's window for the lesson's configuration file. A file named
// on the command line opens at start.
int main(int argc, char* argv[])
{
    const app::WindowProgram program(argc, argv, kUsage);
    if (const std::optional<int> exitCode = program.answered())
        return *exitCode;
    QApplication::setApplicationDisplayName(QStringLiteral("Настройка на урока"));

    nastroyka::SettingsWindow window(setup::lessonFacts(content::builtInLesson()));
    if (!program.commandLine().file.isEmpty())
        window.openFile(program.commandLine().file);
    window.show();
    return QApplication::exec();
}

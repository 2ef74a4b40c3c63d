#include "CommandLine.h"
#include "journal/JournalStore.h"
#include "lesson/LessonRun.h"
#include "lesson/LessonWindow.h"
#include "ui/DesktopPlatform.h"
#include "ui/QtTexts.h"

#include <QApplication>
#include <QIcon>
#include <QLibraryInfo>

namespace {

const app::ProgramUsage kUsage{
    QStringLiteral("elektronen-urok"),
    QStringLiteral("Употреба: elektronen-urok [--help | --version]\n"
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
                   "извикване.\n"),
    false,
};

} // namespace

int main(int argc, char* argv[])
{
    QTextStream out(stdout);
    QTextStream err(stderr);
    if (const std::optional<int> exitCode =
            app::answerWithoutDisplay(app::argumentsOf(argc, argv), kUsage, out, err))
        return *exitCode;

    QApplication application(argc, argv);
    // Qt has taken out its own options (-platform, -style ...); whatever is left is unknown.
    if (const std::optional<int> exitCode = app::answerCommandLine(
            app::readCommandLine(QApplication::arguments().mid(1), kUsage), kUsage, out, err))
        return *exitCode;

    // The lesson speaks Bulgarian whatever the system's language, and so do Qt's own texts.
    ui::installBulgarianQtTexts(QLibraryInfo::path(QLibraryInfo::TranslationsPath));

    // The desktop entry and the icon the menu shows belong to the lesson's windows too. The
    // name also names the data folder that keeps the journal of the pupil's work, whatever
    // the program file is called.
    QApplication::setApplicationName(QStringLiteral("elektronen-urok"));
    QGuiApplication::setDesktopFileName(QStringLiteral("elektronen-urok"));
    QIcon icon;
    for (const int size : {48, 128, 256})
        icon.addFile(QStringLiteral(":/icons/elektronen-urok-%1.png").arg(size));
    QApplication::setWindowIcon(icon);

    ui::DesktopPlatform platform;
    lesson::LessonRun run(platform, content::builtInLesson(),
                          {journal::JournalStore::defaultJournalFolder()});
    run.lessonWindow().show();
    return QApplication::exec();
}

#include "app/ProgramIcon.h"
#include "journal/JournalStore.h"
#include "lesson/LessonFolderLock.h"
#include "lesson/LessonRun.h"
#include "lesson/LessonWindow.h"
#include "startup/WindowProgram.h"
#include "ui/DesktopPlatform.h"

#include <QApplication>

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
                   "В една папка работи един урок наведнъж: второ стартиране там само съобщава\n"
                   "това и завършва.\n"
                   "\n") +
        app::windowProgramOptions() +
        QStringLiteral("\n"
                       "Изходен код: 0 — урокът е завършен или е показана помощта; 1 — в папката\n"
                       "вече работи друг урок; 2 — неправилно извикване.\n"),
    false,
};

constexpr int kFolderInUse = 1;

} // namespace

int main(int argc, char* argv[])
{
    const app::WindowProgram program(argc, argv, kUsage);
    if (const std::optional<int> exitCode = program.answered())
        return *exitCode;

    app::setLessonIcon();

    ui::DesktopPlatform platform;
    lesson::LessonFolderLock folder(platform.currentDirectory());
    if (!folder.take(platform))
        return kFolderInUse;
    // A lesson that ends as it should leaves no lock behind.
    platform.setLastStep([&folder] { folder.release(); });
    lesson::LessonRun run(platform, content::builtInLesson(),
                          {journal::JournalStore::defaultJournalFolder()});
    run.lessonWindow().show();
    return QApplication::exec();
}

#include "CommandLine.h"
#include "journal/JournalStore.h"
#include "lesson/LessonRun.h"
#include "lesson/LessonWindow.h"
#include "ui/DesktopPlatform.h"

#include <QApplication>
#include <QIcon>
#include <QLibraryInfo>
#include <QTranslator>

namespace {

QStringList argumentsOf(int argc, char* argv[])
{
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    return arguments;
}

} // namespace

int main(int argc, char* argv[])
{
    QTextStream out(stdout);
    QTextStream err(stderr);
    // Help and version need no display, so they are answered before Qt connects to one. An
    // unknown argument may still be one of Qt's own options, which Qt takes out below.
    const app::CommandLine early = app::readCommandLine(argumentsOf(argc, argv));
    if (early.request != app::CommandLine::Request::Unknown)
        if (const std::optional<int> exitCode = app::answerCommandLine(early, out, err))
            return *exitCode;

    QApplication application(argc, argv);
    // Qt has taken out its own options (-platform, -style ...); whatever is left is unknown.
    if (const std::optional<int> exitCode = app::answerCommandLine(
            app::readCommandLine(QApplication::arguments().mid(1)), out, err))
        return *exitCode;

    // The lesson speaks Bulgarian whatever the system's language, and so do Qt's own texts (the
    // text boxes' context menus) when Qt's translations are installed.
    QTranslator qtTexts;
    if (qtTexts.load(QLocale(QLocale::Bulgarian), QStringLiteral("qtbase"), QStringLiteral("_"),
                     QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&qtTexts);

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

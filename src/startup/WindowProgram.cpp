#include "WindowProgram.h"

#include "ui/QtTexts.h"

#include <QLibraryInfo>

namespace app {

WindowProgram::WindowProgram(int& argc, char* argv[], const ProgramUsage& usage)
{
    QTextStream out(stdout);
    QTextStream err(stderr);
    m_answered = answerWithoutDisplay(argumentsOf(argc, argv), usage, out, err);
    if (m_answered)
        return;

    m_application.emplace(argc, argv);
    // Qt has taken out its own options (-platform, -style ...); what is left is the program's.
    m_commandLine = readCommandLine(QApplication::arguments().mid(1), usage);
    m_answered = answerCommandLine(m_commandLine, usage, out, err);
    if (m_answered)
        return;

    // The desktop entry, and the icon the menu shows for it, belong to the program's windows
    // too. The name also names the program's data folder, whatever the program file is called.
    QApplication::setApplicationName(usage.name);
    QGuiApplication::setDesktopFileName(usage.name);
    // The programs speak Bulgarian whatever the system's language, and so do Qt's own texts.
    ui::installBulgarianQtTexts(QLibraryInfo::path(QLibraryInfo::TranslationsPath));
}

} // namespace app

#include "Commands.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <memory>

// The companion tool that writes, reads and checks the lesson's configuration file and
// collects a class's work.
int main(int argc, char* argv[])
{
    // The built-in lesson, compiled in as resources, needs an application object; no window
    // is ever shown, so no display either. The class overview's PDF file needs fonts, which
    // only a GUI application has: it gets one on the platform that needs no display.
    std::unique_ptr<QCoreApplication> application;
    if (argc > 1 && QString::fromLocal8Bit(argv[1]) == setup::kCollectCommand) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        application = std::make_unique<QGuiApplication>(argc, argv);
    } else {
        application = std::make_unique<QCoreApplication>(argc, argv);
    }
    QTextStream out(stdout);
    QTextStream err(stderr);
    return setup::runSetup(application->arguments().mid(1), out, err);
}

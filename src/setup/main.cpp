#include "Commands.h"

#include <QCoreApplication>

// The companion tool that writes, reads and checks the lesson's configuration file.
int main(int argc, char* argv[])
{
    // The built-in lesson, compiled in as resources, needs an application object; no window
    // is ever shown, so no display either.
    QCoreApplication application(argc, argv);
    QTextStream out(stdout);
    QTextStream err(stderr);
    return setup::runSetup(application.arguments().mid(1), out, err);
}

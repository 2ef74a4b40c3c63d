// A Qt plugin that ends any Qt program at its first idle moment once every window it shows is
// on the screen: the point up to which start-up is counted. It prints the program's resident
// memory there first. Loaded through QT_QPA_GENERIC_PLUGINS=first-idle with this folder's
// plugins on QT_PLUGIN_PATH, so the programs measured are the ones that ship, unchanged.

#include <QAbstractEventDispatcher>
#include "ResidentMemory.h"

#include <QFile>
#include <QGenericPlugin>
#include <QGuiApplication>
#include <QWindow>
#include <cstdio>
#include <unistd.h>

namespace {

bool everyShownWindowExposed()
{
    bool anyShown = false;
    for (const QWindow* window : QGuiApplication::topLevelWindows()) {
        if (!window->isVisible())
            continue;
        if (!window->isExposed())
            return false;
        anyShown = true;
    }
    return anyShown;
}

// The event loop is about to wait with nothing left to do: once the windows are on the
// screen and painted, that is the end of start-up.
void endAtFirstIdle()
{
    if (!everyShownWindowExposed())
        return;
    std::printf("resident memory at first idle: %ld KiB\n", residentKiB());
    std::fflush(stdout);
    // Nothing after start-up is counted: no clean-up, no destructors.
    _exit(0);
}

} // namespace

class FirstIdlePlugin : public QGenericPlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QGenericPluginFactoryInterface_iid FILE "first-idle.json")

public:
    QObject* create(const QString&, const QString&) override
    {
        auto* watch = new QObject;
        QObject::connect(QAbstractEventDispatcher::instance(),
                         &QAbstractEventDispatcher::aboutToBlock, watch, endAtFirstIdle);
        return watch;
    }
};

#include "FirstIdle.moc"

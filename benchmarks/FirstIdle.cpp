// A Qt plugin that ends any Qt program at its first idle moment once every window it shows is
// on the screen and painted, printing the program's resident memory there first; or, loaded
// as first-idle:mapped, as soon as every window it shows is mapped, before anything is
// painted. Loaded through QT_QPA_GENERIC_PLUGINS with this folder's plugins on
// QT_PLUGIN_PATH, so the programs measured are the ones that ship, unchanged.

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

// Sees each window's first expose event before the window does: the window system has just
// mapped it, and the window paints on this very event.
class EndWhenMapped : public QObject
{
public:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Expose && watched->isWindowType() &&
            everyShownWindowExposed()) {
            std::printf("every window mapped\n");
            std::fflush(stdout);
            _exit(0);
        }
        return false;
    }
};

} // namespace

class FirstIdlePlugin : public QGenericPlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QGenericPluginFactoryInterface_iid FILE "first-idle.json")

public:
    // What follows the plugin's name in QT_QPA_GENERIC_PLUGINS says where to end.
    QObject* create(const QString&, const QString& endPoint) override
    {
        if (endPoint == QLatin1String("mapped")) {
            auto* watch = new EndWhenMapped;
            qApp->installEventFilter(watch);
            return watch;
        }
        auto* watch = new QObject;
        QObject::connect(QAbstractEventDispatcher::instance(),
                         &QAbstractEventDispatcher::aboutToBlock, watch, endAtFirstIdle);
        return watch;
    }
};

#include "FirstIdle.moc"

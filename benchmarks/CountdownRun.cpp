// Counts down the lesson's first point, second by second, for benchmarks/measure-countdown-cpu
// to count the instructions of under callgrind: each counted second is ten timer ticks and
// the repaint they cause. Prints the seconds counted and the area repainted per second.
// Run it in a folder that holds a configuration file.

#include "SilentPlatform.h"
#include "WindowAccess.h"
#include "lesson/LessonRun.h"
#include "lesson/LessonWindow.h"

#include <QApplication>
#include <QDir>
#include <QPaintEvent>
#include <QTextStream>

using testing_support::controls;
using testing_support::state;

namespace {

// Adds up the area of every paint event of the window's widgets.
class PaintedArea : public QObject
{
public:
    qint64 pixels = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) {
            for (const QRect& rect : static_cast<QPaintEvent*>(event)->region())
                pixels += qint64(rect.width()) * rect.height();
        }
        return QObject::eventFilter(watched, event);
    }
};

// Lets the window finish what showing it or choosing a point asked to be painted.
void settle()
{
    for (int round = 0; round < 5; ++round)
        QApplication::processEvents();
}

// One second of the countdown: ten timer ticks and one turn of the event loop, which
// repaints what moved.
void runSecond(lesson::LessonWindow& window)
{
    for (int tick = 0; tick < 10; ++tick)
        window.Timer1_Timer();
    QApplication::processEvents();
}

// What callgrind counts (its --toggle-collect names this function).
Q_NEVER_INLINE void countSeconds(lesson::LessonWindow& window, int seconds)
{
    for (int second = 0; second < seconds; ++second)
        runSecond(window);
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    SilentPlatform platform(QDir::currentPath());
    lesson::LessonRun run(platform);
    lesson::LessonWindow& window = run.lessonWindow();
    // The timer is driven by hand, so that every second is counted alike.
    controls(window).Timer1.stop();
    window.show();
    settle();
    controls(window).List_Ur[0]->select(0);
    // The first second also shows the time ribbon and disables the tasks menu, and the last
    // one moves the progress ribbon: every second between them is counted.
    runSecond(window);
    settle();
    const int seconds = state(window).PointTime[1] - 1;
    PaintedArea painted;
    application.installEventFilter(&painted);
    countSeconds(window, seconds);
    QTextStream(stdout) << "seconds counted: " << seconds << '\n'
                        << "pixels repainted per second: " << painted.pixels / seconds << '\n';
    return 0;
}

// The two working windows on a real X display under a window manager: they stand for one place
// on the screen, so switching between them never moves what the pupil sees, also after the
// pupil has dragged the lesson window by its title bar or resized it at its corner.
//
// The windows are this process's own, on the xcb platform; xdotool moves the mouse and clicks
// as the pupil does, so every move and resize goes through the window manager, and the places
// compared are the ones the X server has, not the ones Qt believes in.

#include "LessonFixture.h"

#include <QGuiApplication>
#include <QMenuBar>
#include <QProcess>
#include <QTest>

using testing_support::controls;

namespace {

constexpr int kPatienceMs = 10000;

QString run(const QString& tool, const QStringList& arguments)
{
    QProcess process;
    process.start(tool, arguments);
    process.waitForFinished(kPatienceMs);
    return QString::fromUtf8(process.readAllStandardOutput());
}

QString xdotool(const QStringList& arguments)
{
    return run(QStringLiteral("xdotool"), arguments);
}

// The window's client area on the screen, as the X server has it. (xdotool's own reading
// counts a framed window's offset in its frame twice.)
QRect serverPlace(const QWidget& window)
{
    const QString info =
        run(QStringLiteral("xwininfo"), {QStringLiteral("-id"), QString::number(window.winId())});
    const auto value = [&](const QString& name) {
        const qsizetype at = info.indexOf(name + QLatin1Char(':'));
        return at < 0 ? -1
                      : info.mid(at + name.size() + 1).section(QLatin1Char('\n'), 0, 0).toInt();
    };
    return {value(QStringLiteral("Absolute upper-left X")),
            value(QStringLiteral("Absolute upper-left Y")), value(QStringLiteral("Width")),
            value(QStringLiteral("Height"))};
}

// The window's place once it is shown and the window manager has done with it: the same
// reading several times over, the event loop running meanwhile.
QRect settledPlace(QWidget& window)
{
    // The click that shows it is still on its way to this process.
    if (!QTest::qWaitFor([&] { return window.isVisible(); }, kPatienceMs) ||
        !QTest::qWaitForWindowExposed(&window, kPatienceMs))
        return {};
    QRect last = serverPlace(window);
    int same = 0;
    for (int waited = 0; same < 4 && waited < kPatienceMs; waited += 50) {
        QTest::qWait(50);
        const QRect now = serverPlace(window);
        same = now == last ? same + 1 : 0;
        last = now;
    }
    return last;
}

// The window manager has framed the window: Qt knows the frame's size.
bool framed(QWidget& window)
{
    return QTest::qWaitFor([&] { return window.frameGeometry() != window.geometry(); },
                           kPatienceMs);
}

void pressAndDrag(QPoint from, QPoint by)
{
    const auto point = [](QPoint at) {
        return QStringList{QString::number(at.x()), QString::number(at.y())};
    };
    xdotool(QStringList{QStringLiteral("mousemove"), QStringLiteral("--sync")} + point(from) +
            QStringList{QStringLiteral("mousedown"), QStringLiteral("1")});
    // In steps, as a hand drags: the window manager follows the pointer's motion.
    for (int step = 1; step <= 5; ++step)
        xdotool(QStringList{QStringLiteral("mousemove"), QStringLiteral("--sync")} +
                point(from + by * step / 5));
    xdotool({QStringLiteral("mouseup"), QStringLiteral("1")});
}

// Drags the window by its title bar.
void dragByTitleBar(QWidget& window, QPoint by)
{
    const QRect client = settledPlace(window);
    const int titleBar = window.geometry().top() - window.frameGeometry().top();
    pressAndDrag({client.left() + client.width() / 3, client.top() - titleBar / 2}, by);
}

// Drags the window's frame at its bottom right corner.
void dragCorner(QWidget& window, QPoint by)
{
    const QRect client = settledPlace(window);
    const QRect frame = window.frameGeometry();
    const QPoint corner(client.left() + frame.width() - (window.geometry().left() - frame.left()),
                        client.top() + frame.height() - (window.geometry().top() - frame.top()));
    pressAndDrag(corner - QPoint(2, 2), by);
}

// Clicks a menu bar entry, the mouse going where the X server shows the window.
void clickMenuEntry(QMainWindow& window, QAction* entry)
{
    const QMenuBar& menus = *window.menuBar();
    const QPoint at = menus.mapTo(&window, menus.actionGeometry(entry).center());
    xdotool({QStringLiteral("mousemove"), QStringLiteral("--sync"), QStringLiteral("--window"),
             QString::number(window.winId()), QString::number(at.x()), QString::number(at.y()),
             QStringLiteral("click"), QStringLiteral("1")});
}

} // namespace

class WindowPlaceTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            QSKIP("needs an X display with a window manager (the test runs through "
                  "with-window-manager.sh)");
    }

    // Each window has been shown once before the pupil moves or resizes the lesson window.
    void switching_keepsThePlace_data()
    {
        QTest::addColumn<QPoint>("moved");
        QTest::addColumn<QPoint>("resized");
        QTest::newRow("moved by its title bar") << QPoint(90, 70) << QPoint();
        QTest::newRow("resized at its corner") << QPoint() << QPoint(120, 80);
    }

    void switching_keepsThePlace()
    {
        QFETCH(QPoint, moved);
        QFETCH(QPoint, resized);
        testing_support::LessonFixture fixture;
        const auto config = testing_support::ConfigFileBuilder().flag(1).flag(16);
        lesson::LessonWindow& lesson = fixture.start(&config);
        tasks::TasksWindow& tasks = fixture.tasks();
        lesson.show();
        QVERIFY(framed(lesson));
        const auto switchOver = [&](QMainWindow& from, QAction* entry, QMainWindow& to) {
            clickMenuEntry(from, entry);
            const QRect shown = settledPlace(to);
            return from.isVisible() ? QRect() : shown;
        };
        const auto toTasks = [&] {
            return switchOver(lesson, controls(lesson).mnu_Wyprosi, tasks);
        };
        const auto toLesson = [&] { return switchOver(tasks, controls(tasks).mnu_IzhodN, lesson); };
        const QRect start = settledPlace(lesson);
        QCOMPARE(toTasks().topLeft(), start.topLeft());
        const QRect before = toLesson();
        QCOMPARE(before, start);

        if (!moved.isNull())
            dragByTitleBar(lesson, moved);
        if (!resized.isNull())
            dragCorner(lesson, resized);
        const QRect place = settledPlace(lesson);
        QCOMPARE(place.topLeft(), before.topLeft() + moved);
        QCOMPARE(place.size(), before.size() + QSize(resized.x(), resized.y()));

        for (int time = 1; time <= 10; ++time) {
            QCOMPARE(toTasks().topLeft(), place.topLeft());
            QCOMPARE(toLesson(), place);
        }
    }
};

QTEST_MAIN(WindowPlaceTest)
#include "WindowPlaceTest.moc"

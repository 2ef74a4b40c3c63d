// What a screen reader gets from the real program: the numbers of the countdown, of the
// progress through the plan and of the task clock, read over the desktop's accessibility bus.
//
// The test runs on an X display and a D-Bus session of its own (xvfb-run, dbus-run-session).
// It turns the desktop's accessibility on, as a screen reader does, then starts the program and
// finds its objects on the bus by their names. The pupil's clicks go where the bus says the
// plan's first point and the menu entry are, through xdotool. What each number should reach
// comes from the same lesson run in this process on the offscreen platform.

#include "AccessibilityBus.h"
#include "ConfigFileBuilder.h"
#include "FakePlatform.h"
#include "ProgramOnDisplay.h"
#include "WindowAccess.h"
#include "lesson/LessonRun.h"

#include <QAccessible>
#include <QDeadlineTimer>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

using testing_support::AccessibilityBus;
using testing_support::Accessible;
using testing_support::AccessibleValue;
using testing_support::controls;

namespace {

constexpr int kPatienceMs = testing_support::kDisplayPatienceMs;
const QString kProgramName = QStringLiteral("elektronen-urok");
const QString kProgress = QStringLiteral("Преминат материал от плана");
const QString kCountdown = QStringLiteral("Оставащо време за точката");
const QString kTaskClock = QStringLiteral("Оставащо време");

// The tasks list (flag 1), the task clock (3), the plan (10), the tasks menu from the start
// (16) and the progress ribbon (19).
testing_support::ConfigFileBuilder lessonConfig()
{
    return testing_support::ConfigFileBuilder().flag(1).flag(3).flag(10).flag(16).flag(19);
}

// 0 when the label exports no value.
double maximumOf(QWidget* label)
{
    const QAccessibleValueInterface* value =
        QAccessible::queryAccessibleInterface(label)->valueInterface();
    return value ? value->maximumValue().toDouble() : 0;
}

// The longest the countdown of the plan's first point and the first task's clock run, in the
// lesson's own windows laid out in this process.
struct Maxima
{
    double countdown = 0;
    double taskClock = 0;
};

Maxima maximaIn(const QString& lessonFolder)
{
    testing_support::FakePlatform platform;
    platform.directory = lessonFolder;
    lesson::LessonRun run(platform);
    auto& lessonControls = controls(run.lessonWindow());
    lessonControls.List_Ur[0]->select(0);
    Maxima maxima;
    maxima.countdown = maximumOf(lessonControls.Label_U[2]);
    lessonControls.mnu_Wyprosi->trigger();
    maxima.taskClock = maximumOf(controls(run.tasksWindow()).Chasownik_Label[0]);
    return maxima;
}

// The object's value once the program exports one, or empty when none comes in time.
std::optional<AccessibleValue> valueOf(const AccessibilityBus& bus, const Accessible& program,
                                       const QString& name)
{
    const QDeadlineTimer deadline(kPatienceMs);
    do {
        if (const std::optional<Accessible> object = bus.find(program, name))
            if (std::optional<AccessibleValue> value = bus.value(*object))
                return value;
        QTest::qWait(100);
    } while (!deadline.hasExpired());
    return std::nullopt;
}

// The pupil clicks in the middle of the object named so, where the bus says it is.
bool click(const AccessibilityBus& bus, const Accessible& program, const QString& name)
{
    const std::optional<Accessible> object = bus.find(program, name);
    if (!object)
        return false;
    const QPoint at = bus.extents(*object).center();
    testing_support::xdotool({QStringLiteral("mousemove"), QStringLiteral("--sync"),
                              QString::number(at.x()), QString::number(at.y()),
                              QStringLiteral("click"), QStringLiteral("1")});
    return true;
}

} // namespace

class ScreenReaderEndToEndTest : public QObject
{
    Q_OBJECT

private slots:
    void countdownProgressAndTaskClock_reachTheScreenReader()
    {
        AccessibilityBus bus;
        const QString noBus = bus.connect();
        if (!noBus.isEmpty())
            QSKIP(qPrintable(noBus));

        QTemporaryDir home;
        QTemporaryDir lessonFolder;
        lessonConfig().writeTo(lessonFolder.path());
        const Maxima maxima = maximaIn(lessonFolder.path());
        QVERIFY(maxima.countdown > 0 && maxima.taskClock > 0);

        QProcess program;
        program.setProgram(QStringLiteral(LESSON_PROGRAM));
        program.setWorkingDirectory(lessonFolder.path());
        program.setProcessEnvironment(testing_support::displayEnvironment(QDir(home.path())));
        program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        program.start();
        QVERIFY(program.waitForStarted());
        const auto stop = qScopeGuard([&program] {
            program.kill();
            program.waitForFinished(kPatienceMs);
        });
        std::optional<Accessible> lesson;
        QTRY_VERIFY_WITH_TIMEOUT((lesson = bus.program(kProgramName)) ||
                                     program.state() == QProcess::NotRunning,
                                 kPatienceMs);
        QVERIFY2(lesson, "the program has ended; its standard error above says why");

        // No point viewed of three; no countdown before a point is chosen.
        const std::optional<AccessibleValue> progress = valueOf(bus, *lesson, kProgress);
        QVERIFY2(progress, "the progress exports no value");
        QCOMPARE(progress->current, 0.0);
        QCOMPARE(progress->minimum, 0.0);
        QCOMPARE(progress->maximum, 3.0);
        const std::optional<Accessible> countdownLabel = bus.find(*lesson, kCountdown);
        QVERIFY(countdownLabel);
        QVERIFY(!bus.value(*countdownLabel));

        // The pupil chooses the plan's first point: its countdown runs.
        const std::optional<Accessible> plan = bus.find(*lesson, QStringLiteral("План на урока"));
        QVERIFY(plan);
        const QList<Accessible> points = bus.children(*plan);
        QVERIFY(!points.isEmpty());
        QVERIFY(click(bus, *lesson, bus.name(points.first())));
        const std::optional<AccessibleValue> countdown = valueOf(bus, *lesson, kCountdown);
        QVERIFY2(countdown, "the countdown exports no value");
        QCOMPARE(countdown->maximum, maxima.countdown);
        QVERIFY2(countdown->current > 0 && countdown->current <= countdown->maximum,
                 qPrintable(QString::number(countdown->current)));

        // The pupil opens the tasks window: the first task's clock runs.
        QVERIFY(click(bus, *lesson, QStringLiteral("Задачи/Речник")));
        const std::optional<AccessibleValue> clock = valueOf(bus, *lesson, kTaskClock);
        QVERIFY2(clock, "the task clock exports no value");
        QCOMPARE(clock->maximum, maxima.taskClock);
        QVERIFY2(clock->current > 0 && clock->current <= clock->maximum,
                 qPrintable(QString::number(clock->current)));
    }
};

QTEST_MAIN(ScreenReaderEndToEndTest)
#include "ScreenReaderEndToEndTest.moc"

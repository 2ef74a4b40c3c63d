// The journal of the pupil's work through the real program: answers typed into two tasks
// survive a SIGKILL, come back at the next start and reach the answers record at "Изход"; a
// second lesson started in the same folder leaves the first one's work alone.
//
// The program runs on the X display that xvfb-run gives this test, in a home and a lesson
// folder of its own, and is driven as a pupil drives it: xdotool's mouse clicks and keys. Where
// to click is read from the same windows built in this process on the offscreen platform, with
// the same configuration, fonts and style, so no place is guessed. Message boxes are answered
// with the keyboard: Tab and Space for "Да" where "Не" is the default, Return where "Да" is.

#include "ConfigFileBuilder.h"
#include "FakePlatform.h"
#include "ProgramOnDisplay.h"
#include "TestFiles.h"
#include "WindowAccess.h"
#include "core/CodePage.h"
#include "journal/JournalStore.h"
#include "lesson/LessonRun.h"

#include <QDeadlineTimer>
#include <QMenuBar>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

using testing_support::controls;
using testing_support::xdotool;

namespace {

constexpr int kPatienceMs = testing_support::kDisplayPatienceMs;
const QString kFirstAnswer = QStringLiteral("int a[10];");
const QString kSecondAnswer = QStringLiteral("cout << a[0];");
const QString kLessonTitle = QStringLiteral("^Програмиран урок");
const QString kTasksTitle = QStringLiteral("^Комбиниран урок");
const QString kMessageTitle = QStringLiteral("^Електронен урок$");

// What the pupil clicks, in the coordinates of the window it belongs to.
struct Places
{
    QPoint tasksMenu;
    QPoint exitMenu;
    QPoint answerBox;
    QPoint task2;
};

QPoint inWindow(const QWidget& widget, QPoint at)
{
    return widget.mapTo(widget.window(), at);
}

// The places in the lesson's own windows, laid out in this process as the program lays them out.
Places placesIn(const QString& lessonFolder)
{
    testing_support::FakePlatform platform;
    platform.directory = lessonFolder;
    lesson::LessonRun run(platform);
    lesson::LessonWindow& window = run.lessonWindow();
    window.show();
    const QMenuBar& menus = *window.menuBar();
    Places places;
    places.tasksMenu = inWindow(menus, menus.actionGeometry(controls(window).mnu_Wyprosi).center());
    places.exitMenu = inWindow(menus, menus.actionGeometry(controls(window).Izhod).center());
    controls(window).mnu_Wyprosi->trigger();
    tasks::TasksControls& tasks = controls(run.tasksWindow());
    places.answerBox = inWindow(*tasks.Text_Un[0], tasks.Text_Un[0]->rect().center());
    const QListWidget& list = *tasks.List_Un[1];
    places.task2 = inWindow(*list.viewport(), list.visualItemRect(list.item(1)).center());
    return places;
}

// The visible windows of the program whose name matches.
QString windowsOf(const QProcess& program, const QString& name)
{
    return xdotool({QStringLiteral("search"), QStringLiteral("--all"),
                    QStringLiteral("--onlyvisible"), QStringLiteral("--pid"),
                    QString::number(program.processId()), QStringLiteral("--name"), name});
}

// Waits up to the time for the program to end; true once it has, however long ago.
bool hasEnded(QProcess& program, int ms)
{
    return program.state() == QProcess::NotRunning || program.waitForFinished(ms);
}

// Gives the program a moment; false once it has ended, so that no wait outlives it.
bool stillRunning(QProcess& program)
{
    return !hasEnded(program, 100);
}

// Why a window the test waits for did not come, for the failure message. The program's
// standard error goes to this test's, so a report that ended it is printed above.
const char* noWindowReason(const QProcess& program)
{
    return program.state() == QProcess::NotRunning
               ? "the program has ended; its standard error above says why"
               : "the program's windows did not come or go in time";
}

// The program's visible window whose name matches, once it has appeared.
QString windowOf(QProcess& program, const QString& name)
{
    const QDeadlineTimer deadline(kPatienceMs);
    do {
        const QString found = windowsOf(program, name);
        if (!found.isEmpty())
            return found.section(QLatin1Char('\n'), 0, 0);
    } while (!deadline.hasExpired() && stillRunning(program));
    return QString();
}

void click(const QString& window, QPoint at)
{
    xdotool({QStringLiteral("mousemove"), QStringLiteral("--sync"), QStringLiteral("--window"),
             window, QString::number(at.x()), QString::number(at.y()), QStringLiteral("click"),
             QStringLiteral("1")});
}

void typeText(const QString& text)
{
    xdotool({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("20"), text});
}

// Answers the message box with the keys and waits until it has closed.
bool answer(QProcess& program, const QStringList& keys)
{
    const QString messageBox = windowOf(program, kMessageTitle);
    if (messageBox.isEmpty())
        return false;
    xdotool({QStringLiteral("windowfocus"), QStringLiteral("--sync"), messageBox});
    xdotool(QStringList{QStringLiteral("key")} + keys);
    // A program that has ended has closed the box too; how it ended is checked after.
    const QDeadlineTimer deadline(kPatienceMs);
    while (!windowsOf(program, kMessageTitle).isEmpty() && stillRunning(program)) {
        if (deadline.hasExpired())
            return false;
    }
    return true;
}

// The lesson program, to be started in the lesson folder with a home of its own.
void prepareLesson(QProcess& program, const QTemporaryDir& home, const QString& lessonFolder)
{
    program.setProgram(QStringLiteral(LESSON_PROGRAM));
    program.setWorkingDirectory(lessonFolder);
    program.setProcessEnvironment(testing_support::displayEnvironment(QDir(home.path())));
    program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
}

journal::JournalStore journalIn(const QTemporaryDir& home, const QString& lessonFolder)
{
    return journal::JournalStore(QStringLiteral("ZEB1"), lessonFolder,
                                 home.filePath(QStringLiteral("data/elektronen-urok/journal")));
}

// The answers the journal holds now, blanks around them left out.
QStringList journalledAnswers(const journal::JournalStore& store)
{
    QStringList answers;
    for (const auto& [task, text] : store.read().record.answers)
        answers.append(text.trimmed());
    return answers;
}

} // namespace

class JournalEndToEndTest : public QObject
{
    Q_OBJECT

private slots:
    void killedLesson_givesItsAnswersBack()
    {
        QTemporaryDir home;
        QTemporaryDir lessonFolder;
        testing_support::ConfigFileBuilder().flag(1).flag(12).flag(16).writeTo(lessonFolder.path());
        const Places places = placesIn(lessonFolder.path());

        QProcess program;
        prepareLesson(program, home, lessonFolder.path());
        const journal::JournalStore store = journalIn(home, lessonFolder.path());

        // The first run: two answers, then the process is killed.
        program.start();
        QVERIFY(program.waitForStarted());
        const QString lessonWindow = windowOf(program, kLessonTitle);
        QVERIFY2(!lessonWindow.isEmpty(), noWindowReason(program));
        click(lessonWindow, places.tasksMenu);
        const QString tasksWindow = windowOf(program, kTasksTitle);
        QVERIFY2(!tasksWindow.isEmpty(), noWindowReason(program));
        click(tasksWindow, places.answerBox);
        typeText(kFirstAnswer);
        click(tasksWindow, places.task2);
        QVERIFY2(answer(program, {QStringLiteral("Tab"), QStringLiteral("space")}),
                 noWindowReason(program));
        click(tasksWindow, places.answerBox);
        typeText(kSecondAnswer);
        QTRY_COMPARE_WITH_TIMEOUT(journalledAnswers(store),
                                  (QStringList{kFirstAnswer, kSecondAnswer}), kPatienceMs);
        program.kill();
        QVERIFY(hasEnded(program, kPatienceMs));
        QCOMPARE(program.exitStatus(), QProcess::CrashExit);

        // The second run: the work comes back, and "Изход" writes it into the record.
        program.start();
        QVERIFY(program.waitForStarted());
        QVERIFY2(answer(program, {QStringLiteral("Return")}), noWindowReason(program));
        const QString restoredLesson = windowOf(program, kLessonTitle);
        QVERIFY2(!restoredLesson.isEmpty(), noWindowReason(program));
        click(restoredLesson, places.exitMenu);
        QVERIFY2(answer(program, {QStringLiteral("Tab"), QStringLiteral("space")}),
                 noWindowReason(program));
        QVERIFY(hasEnded(program, kPatienceMs));
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);

        const QString record = core::fromWindows1251(testing_support::readFile(
            QDir(lessonFolder.path()).filePath(QStringLiteral("OTGOWORI.TXT"))));
        QVERIFY2(
            record.contains(QStringLiteral("Задача  1\r\n")) && record.contains(kFirstAnswer) &&
                record.contains(QStringLiteral("Задача  2\r\n")) && record.contains(kSecondAnswer),
            qPrintable(record));
        QVERIFY(!QFile::exists(store.path()));
        // The folder is free again: the lesson let go of its lock as it ended.
        QVERIFY(!QFileInfo::exists(
            QDir(lessonFolder.path()).filePath(QStringLiteral(".elektronen-urok.lock"))));
    }

    // A double click twice, or a second pupil on the computer: the lesson that came second
    // says so and ends, and the first keeps its work.
    void secondLessonInTheFolder_leavesTheFirstAlone()
    {
        QTemporaryDir home;
        QTemporaryDir lessonFolder;
        testing_support::ConfigFileBuilder().flag(1).flag(12).flag(16).writeTo(lessonFolder.path());
        const Places places = placesIn(lessonFolder.path());
        const journal::JournalStore store = journalIn(home, lessonFolder.path());
        QProcess first;
        prepareLesson(first, home, lessonFolder.path());
        first.start();
        QVERIFY(first.waitForStarted());
        const QString lessonWindow = windowOf(first, kLessonTitle);
        QVERIFY2(!lessonWindow.isEmpty(), noWindowReason(first));
        click(lessonWindow, places.tasksMenu);
        const QString tasksWindow = windowOf(first, kTasksTitle);
        QVERIFY2(!tasksWindow.isEmpty(), noWindowReason(first));
        click(tasksWindow, places.answerBox);
        typeText(kFirstAnswer);
        QTRY_COMPARE_WITH_TIMEOUT(journalledAnswers(store), QStringList{kFirstAnswer}, kPatienceMs);
        const QStringList folderFiles =
            QDir(lessonFolder.path()).entryList(QDir::Files | QDir::Hidden);

        QProcess second;
        prepareLesson(second, home, lessonFolder.path());
        second.start();
        QVERIFY(second.waitForStarted());
        QVERIFY2(answer(second, {QStringLiteral("Return")}), noWindowReason(second));
        QVERIFY(hasEnded(second, kPatienceMs));
        QCOMPARE(second.exitStatus(), QProcess::NormalExit);
        QCOMPARE(second.exitCode(), 1);

        QVERIFY(stillRunning(first));
        QCOMPARE(journalledAnswers(store), QStringList{kFirstAnswer});
        QCOMPARE(QDir(lessonFolder.path()).entryList(QDir::Files | QDir::Hidden), folderFiles);
        first.kill();
        QVERIFY(hasEnded(first, kPatienceMs));
    }
};

QTEST_MAIN(JournalEndToEndTest)
#include "JournalEndToEndTest.moc"

#include "LessonFixture.h"
#include "MenuClick.h"
#include "PipeWatchdog.h"
#include "TestFiles.h"
#include "check/engine/CompilerLookup.h"
#include "core/CodePage.h"
#include "journal/JournalFormat.h"
#include "journal/JournalStore.h"
#include "journal/PlainFile.h"
#include "lesson/RibbonGeometry.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcessEnvironment>
#include <QTest>
#include <sys/stat.h>

using testing_support::ConfigFileBuilder;
using testing_support::controls;
using testing_support::LessonFixture;
using testing_support::readFile;
using testing_support::state;
Q_DECLARE_METATYPE(core::DriveType)
Q_DECLARE_METATYPE(journal::EntryKind)

namespace {

const QString kFirstAnswer = QStringLiteral("int a[10];");
const QString kSecondAnswer = QStringLiteral("cout << a[0];");

// The task list, the plan with its progress ribbon, the answers record, the tasks menu free.
ConfigFileBuilder journalConfig()
{
    return ConfigFileBuilder().flag(1).flag(10).flag(12).flag(16).flag(19);
}

journal::JournalStore storeOf(const LessonFixture& fixture)
{
    return journal::JournalStore(QStringLiteral("ZEB1"), fixture.folder.path(),
                                 fixture.journalPath);
}

// Keeps the journal from being written: its folder would go inside a file.
void blockJournalFolder(LessonFixture& fixture)
{
    const QString blocker = fixture.journalFolder.filePath(QStringLiteral("файл"));
    QVERIFY(testing_support::writeFile(blocker, "in the way"));
    fixture.journalPath = blocker + QStringLiteral("/journal");
}

void unblockJournalFolder(LessonFixture& fixture)
{
    QVERIFY(QFile::remove(fixture.journalFolder.filePath(QStringLiteral("файл"))));
}

// The journal as the run's last write left it: the timer's writes go on beside the lesson.
journal::JournalRecord journalOf(LessonFixture& fixture)
{
    testing_support::finishJournalWrite(*fixture.run);
    const journal::JournalReading reading = storeOf(fixture).read();
    if (reading.error != journal::JournalError::None)
        qWarning("journal: %s", qPrintable(journal::describe(reading.error)));
    return reading.record;
}

// Moves the run's time on by the given milliseconds, one 100 ms tick after another.
void tickFor(LessonFixture& fixture, int milliseconds)
{
    for (int passed = 0; passed < milliseconds; passed += 100) {
        fixture.clock.now += 100;
        fixture.run->timerTick();
    }
}

tasks::TasksWindow& openTasks(LessonFixture& fixture)
{
    controls(fixture.window()).mnu_Wyprosi->trigger();
    return fixture.tasks();
}

void typeAnswer(tasks::TasksWindow& tasks, const QString& text)
{
    QTest::keyClicks(controls(tasks).Text_Un[0], text);
}

// The lesson started with the journal on, the tasks window open and the first answer typed.
tasks::TasksWindow& startTyping(LessonFixture& fixture)
{
    const ConfigFileBuilder config = journalConfig();
    fixture.start(&config);
    tasks::TasksWindow& tasks = openTasks(fixture);
    typeAnswer(tasks, kFirstAnswer);
    return tasks;
}

// Clicks the task in the task list; the change of task is confirmed.
void clickTask(LessonFixture& fixture, int task)
{
    ui::ListBox& list = *controls(fixture.tasks()).List_Un[1];
    fixture.platform.answers = {core::Button::Yes};
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {},
                      list.visualItemRect(list.item(task - 1)).center());
}

// A run that views point 1 to its end and answers tasks 1 and 2, then ends without "Изход"
// while the second answer is still only in the answer box; then the run that starts after it,
// with the answer to the question whether to restore the work.
void interruptedRun(LessonFixture& fixture, core::Button restore)
{
    fixture.startWithPlanOpen(journalConfig());
    controls(fixture.window()).List_Ur[0]->select(0);
    fixture.runSeconds(10);
    tasks::TasksWindow& tasks = openTasks(fixture);
    typeAnswer(tasks, kFirstAnswer);
    clickTask(fixture, 2);
    typeAnswer(tasks, kSecondAnswer);
    tickFor(fixture, 2100);
    fixture.run.reset();

    fixture.platform.shown.clear();
    fixture.platform.answers = {restore};
    const ConfigFileBuilder config = journalConfig();
    fixture.start(&config);
}

// The lesson started on a network drive, where it keeps no answers record, with the journal
// folder blocked: the answers can be kept nowhere. The pupil opens the tasks window by its
// menu, types the first answer and goes back to the lesson.
[[nodiscard]] bool answerWhereNothingKeepsIt(LessonFixture& fixture)
{
    fixture.platform.driveType = core::DriveType::Network;
    blockJournalFolder(fixture);
    const ConfigFileBuilder config = journalConfig();
    lesson::LessonWindow& window = fixture.start(&config);
    window.show();
    if (!testing_support::clickMenuEntry(window, controls(window).mnu_Wyprosi))
        return false;
    tasks::TasksWindow& tasks = fixture.tasks();
    typeAnswer(tasks, kFirstAnswer);
    return testing_support::clickMenuEntry(tasks, controls(tasks).mnu_IzhodN);
}

} // namespace

// The journal of the pupil's work as the lesson keeps it: written while the lesson runs,
// offered back after an unclean end, removed at a clean one.
class WorkJournalTest : public QObject
{
    Q_OBJECT

private slots:
    void typing_isJournalledTwoSecondsLaterWithTheBoxText()
    {
        LessonFixture fixture;
        startTyping(fixture);
        tickFor(fixture, 2000);
        // Showing the first task has written the journal at once, with no answer yet.
        QVERIFY(journalOf(fixture).answers.empty());
        tickFor(fixture, 100);
        const journal::JournalRecord record = journalOf(fixture);
        QCOMPARE(record.answers, (std::map<int, QString>{{1, kFirstAnswer}}));
        QCOMPARE(record.taskInProgress, 1);
        QCOMPARE(record.finishedPoints, QList<int>());
        // The answers list has not got the text yet: it is only in the box.
        QVERIFY(fixture.content().List_Un[3].item(1).isEmpty());
    }

    // Each write keeps the answers it encoded for the next; one typed on since must not be
    // written as it was. Leaving while the timer's write is under way writes after it.
    void typingOn_isInTheNextJournal()
    {
        LessonFixture fixture;
        tasks::TasksWindow& tasks = startTyping(fixture);
        tickFor(fixture, 2100);
        QCOMPARE(journalOf(fixture).answers, (std::map<int, QString>{{1, kFirstAnswer}}));
        QTest::keyClick(controls(tasks).Text_Un[0], Qt::Key_Backspace);
        typeAnswer(tasks, QStringLiteral("5"));
        tickFor(fixture, 2100);
        QCOMPARE(journalOf(fixture).answers,
                 (std::map<int, QString>{{1, QStringLiteral("int a[10]5")}}));

        typeAnswer(tasks, QStringLiteral("6"));
        tickFor(fixture, 2100);
        typeAnswer(tasks, QStringLiteral("7"));
        QVERIFY(testing_support::clickMenuEntry(tasks, controls(tasks).mnu_IzhodN));
        QCOMPARE(journalOf(fixture).answers,
                 (std::map<int, QString>{{1, QStringLiteral("int a[10]567")}}));
    }

    void tasksWindowTimer_drivesTheJournal()
    {
        LessonFixture fixture;
        const ConfigFileBuilder config = journalConfig();
        fixture.start(&config);
        tasks::TasksWindow& tasks = openTasks(fixture);
        QVERIFY(controls(tasks).Timer_n.isActive());
        typeAnswer(tasks, kFirstAnswer);
        // The running timer's ticks come on their own: the first starts the wait, and the clock
        // moves on between looks until a later tick finds the wait over.
        const auto moveClockAndLook = [&fixture] {
            fixture.clock.now += 500;
            return QFile::exists(storeOf(fixture).path());
        };
        QTRY_VERIFY(moveClockAndLook());
    }

    void taskChangeAndLeaving_writeAtOnce()
    {
        LessonFixture fixture;
        tasks::TasksWindow& tasks = startTyping(fixture);
        clickTask(fixture, 2);
        journal::JournalRecord record = journalOf(fixture);
        QCOMPARE(record.answers, (std::map<int, QString>{{1, kFirstAnswer}}));
        QCOMPARE(record.taskInProgress, 2);

        typeAnswer(tasks, kSecondAnswer);
        controls(tasks).mnu_IzhodN->trigger();
        record = journalOf(fixture);
        QCOMPARE(record.answers, (std::map<int, QString>{{1, kFirstAnswer}, {2, kSecondAnswer}}));
    }

    void finishedPoint_isJournalled()
    {
        LessonFixture fixture;
        fixture.startWithPlanOpen(journalConfig());
        controls(fixture.window()).List_Ur[0]->select(0);
        fixture.runSeconds(10);
        testing_support::finishJournalWrite(*fixture.run);
        QVERIFY(!QFile::exists(storeOf(fixture).path()));
        fixture.runSeconds(3);
        QCOMPARE(journalOf(fixture).finishedPoints, QList<int>{1});
    }

    void restartAfterUncleanEnd_yesBringsTheWorkBack_andExitRemovesIt()
    {
        LessonFixture fixture;
        interruptedRun(fixture, core::Button::Yes);
        QCOMPARE(fixture.platform.shown.size(), 1);
        const core::Message& question = fixture.platform.shown[0];
        QCOMPARE(question.style, 4);
        QVERIFY2(question.text.contains(QStringLiteral("Брой задачи с отговор: 2")),
                 qPrintable(question.text));

        QCOMPARE(fixture.content().List_Un[3].item(1), kFirstAnswer);
        QCOMPARE(fixture.content().List_Un[3].item(2), kSecondAnswer);
        lesson::LessonWindow& window = fixture.window();
        QCOMPARE(state(window).PointDone[1], quint8(1));
        QCOMPARE(state(window).PointDone[0], quint8(fixture.content().Plan_Dovel.count() - 2));
        QCOMPARE(state(window).PointTime[1], qint16(0));
        QCOMPARE(state(window).RibbonGeom[lesson::ribbon::kPointsCounted], 1.0f);
        QVERIFY(controls(window).Shape_Lenta[3]->shown());
        // The restored journal stays until the lesson is left cleanly.
        QVERIFY(QFile::exists(storeOf(fixture).path()));

        tasks::TasksWindow& tasks = openTasks(fixture);
        QCOMPARE(controls(tasks).Text_Un[0]->text(), kFirstAnswer);
        clickTask(fixture, 2);
        QCOMPARE(controls(tasks).Text_Un[0]->text(), kSecondAnswer);
        controls(tasks).mnu_IzhodN->trigger();

        fixture.platform.answers = {core::Button::Yes};
        controls(window).Izhod->trigger();
        QCOMPARE(fixture.platform.endCount, 1);
        QCOMPARE(readFile(fixture.folder.filePath(QStringLiteral("OTGOWORI.TXT"))),
                 core::toWindows1251(
                     QStringLiteral("Има въведен текст по следните задачи:\r\nЗадача  1\r\n") +
                     kFirstAnswer + QStringLiteral("\r\nЗадача  2\r\n") + kSecondAnswer +
                     QStringLiteral("\r\n")));
        QVERIFY(!QFile::exists(storeOf(fixture).path()));
    }

    void restartAfterUncleanEnd_noStartsAfreshAndKeepsTheJournalAside()
    {
        LessonFixture fixture;
        interruptedRun(fixture, core::Button::No);
        QCOMPARE(fixture.platform.shown.size(), 1);
        QCOMPARE(fixture.content().List_Un[3].item(1), QStringLiteral(" "));
        QCOMPARE(state(fixture.window()).PointDone[1], quint8(0));
        const journal::JournalStore store = storeOf(fixture);
        QVERIFY(!QFile::exists(store.path()));
        QCOMPARE(journal::fromJson(readFile(store.declinedPaths().value(0)), store.owner())
                     .record.answers,
                 (std::map<int, QString>{{1, kFirstAnswer}, {2, kSecondAnswer}}));
    }

    // A journal the lesson cannot use is kept aside for a teacher before the first write could
    // destroy it, and the line says where.
    void unusableJournal_isNotOffered_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<bool>("keptAside");
        const QByteArray good =
            R"({"format": 1, "lessonCode": "ZEB1", "lessonFolder": "@", "taskInProgress": 1,
                "writtenAt": "2025-03-12T10:41:07.123+02:00", "remainingSeconds": 4,
                "finishedPoints": [1], "answers": [{"task": 1, "text": "int a[10];"}]})";
        QTest::newRow("damaged") << QByteArray("not a journal") << true;
        QTest::newRow("cut off") << good.left(good.size() / 2) << true;
        QTest::newRow("another lesson") << QByteArray(good).replace("ZEB1", "ZEB2") << true;
        QTest::newRow("another folder")
            << QByteArray(good).replace("\"@\"", "\"/другаде\"") << true;
        QTest::newRow("no answer over five characters")
            << QByteArray(good).replace("int a[10];", "int a") << false;
        QTest::newRow("newer format")
            << QByteArray(good).replace("\"format\": 1", "\"format\": 2") << true;
    }

    void unusableJournal_isNotOffered()
    {
        QFETCH(QByteArray, text);
        QFETCH(bool, keptAside);
        LessonFixture fixture;
        const journal::JournalStore store = storeOf(fixture);
        text.replace("@", store.owner().lessonFolder.toUtf8());
        QVERIFY(testing_support::writeFile(store.path(), text));
        const ConfigFileBuilder config = journalConfig();
        fixture.start(&config);
        QVERIFY(fixture.platform.shown.isEmpty());
        QCOMPARE(fixture.content().List_Un[3].item(1), QStringLiteral(" "));
        QCOMPARE(store.declinedPaths().size(), keptAside ? 1 : 0);
        if (keptAside) {
            QCOMPARE(readFile(store.declinedPaths().value(0)), text);
            QCOMPARE(fixture.journalLines.size(), 1);
            QVERIFY2(fixture.journalLines[0].endsWith(
                         QStringLiteral("; преместен е като %1.")
                             .arg(QDir::toNativeSeparators(store.declinedPaths().value(0)))),
                     qPrintable(fixture.journalLines[0]));
        }

        // The lesson's own journal takes the place of the one it could not use.
        typeAnswer(openTasks(fixture), kSecondAnswer);
        controls(fixture.tasks()).mnu_IzhodN->trigger();
        QCOMPARE(journalOf(fixture).answers, (std::map<int, QString>{{1, kSecondAnswer}}));
    }

    // Whatever stands in the place of the journal or of its folder neither stops the lesson
    // from starting at once nor has the journal written through it: it is moved aside.
    void oddThingInTheJournalsPlace_isMovedAsideAndTheLessonStarts_data()
    {
        QTest::addColumn<bool>("inFolderPlace");
        QTest::addColumn<QString>("linkTarget");
        QTest::addColumn<journal::EntryKind>("kind");
        const QString other = QStringLiteral("друг файл.txt");
        QTest::newRow("pipe") << false << QString() << journal::EntryKind::Pipe;
        QTest::newRow("link to /dev/zero")
            << false << QStringLiteral("/dev/zero") << journal::EntryKind::Link;
        QTest::newRow("link to another file") << false << other << journal::EntryKind::Link;
        QTest::newRow("folder") << false << QString() << journal::EntryKind::Folder;
        QTest::newRow("journal folder a link")
            << true << QStringLiteral("чужда папка") << journal::EntryKind::Link;
        QTest::newRow("journal folder a pipe") << true << QString() << journal::EntryKind::Pipe;
    }

    void oddThingInTheJournalsPlace_isMovedAsideAndTheLessonStarts()
    {
        QFETCH(bool, inFolderPlace);
        QFETCH(QString, linkTarget);
        QFETCH(journal::EntryKind, kind);
        LessonFixture fixture;
        fixture.journalPath = fixture.journalFolder.filePath(QStringLiteral("journal"));
        const journal::JournalStore store = storeOf(fixture);
        const QString place = inFolderPlace ? fixture.journalPath : store.path();
        QVERIFY(QDir().mkpath(QFileInfo(place).path()));
        // A file and a folder of the user's, which a link may name.
        const QDir data(fixture.journalFolder.path());
        QVERIFY(testing_support::writeFile(data.filePath(QStringLiteral("друг файл.txt")), "чужд"));
        QVERIFY(data.mkpath(QStringLiteral("чужда папка")));
        if (kind == journal::EntryKind::Pipe)
            QVERIFY(::mkfifo(QFile::encodeName(place).constData(), 0600) == 0);
        else if (kind == journal::EntryKind::Folder)
            QVERIFY(QDir().mkpath(place));
        else
            QVERIFY(QFile::link(linkTarget.startsWith(QLatin1Char('/')) ? linkTarget
                                                                        : data.filePath(linkTarget),
                                place));

        const ConfigFileBuilder config = journalConfig();
        testing_support::PipeWatchdog watchdog(place);
        fixture.start(&config);
        QVERIFY2(!watchdog.finish(), "the start waited on the pipe");
        QVERIFY(fixture.platform.shown.isEmpty());
        const QString aside = place + QStringLiteral(".1.declined");
        QCOMPARE(journal::entryAt(aside), kind);
        QCOMPARE(fixture.journalLines.size(), 1);
        QVERIFY2(fixture.journalLines[0].contains(QDir::toNativeSeparators(aside)),
                 qPrintable(fixture.journalLines[0]));

        typeAnswer(openTasks(fixture), kSecondAnswer);
        controls(fixture.tasks()).mnu_IzhodN->trigger();
        QCOMPARE(journalOf(fixture).answers, (std::map<int, QString>{{1, kSecondAnswer}}));
        QCOMPARE(readFile(data.filePath(QStringLiteral("друг файл.txt"))), QByteArray("чужд"));
        QCOMPARE(data.entryList({QStringLiteral("*.json")}, QDir::Files, QDir::Name),
                 QStringList());
        QVERIFY(QDir(data.filePath(QStringLiteral("чужда папка"))).isEmpty());
    }

    void unwritableJournalFolder_letsTheLessonGoOnAndTriesAgain()
    {
        LessonFixture fixture;
        blockJournalFolder(fixture);
        const ConfigFileBuilder config = journalConfig();
        fixture.start(&config);
        tasks::TasksWindow& tasks = openTasks(fixture);
        typeAnswer(tasks, kFirstAnswer);
        tickFor(fixture, 2100);
        clickTask(fixture, 2);
        QVERIFY(fixture.platform.shown.size() == 1); // only the change of task was asked
        QCOMPARE(state(tasks).CurrentTask, 2);

        unblockJournalFolder(fixture);
        tickFor(fixture, 2100);
        QCOMPARE(journalOf(fixture).answers, (std::map<int, QString>{{1, kFirstAnswer}}));
    }

    // The pupil's program, or the check itself, may end the lesson: what was typed just
    // before "Проверка" is in the journal once the check starts.
    void typingThenCheckingAtOnce_isJournalledWhenTheCheckStarts()
    {
        if (!check::findCompiler(QProcessEnvironment::systemEnvironment()).found())
            QSKIP("No C++ compiler here: \"Проверка\" stays disabled.");
        LessonFixture fixture;
        const ConfigFileBuilder config = journalConfig().flag(27);
        lesson::LessonWindow& window = fixture.start(&config);
        window.show();
        QVERIFY(testing_support::clickMenuEntry(window, controls(window).mnu_Wyprosi));
        tasks::TasksWindow& tasks = fixture.tasks();
        typeAnswer(tasks, kFirstAnswer);
        QVERIFY(testing_support::clickMenuEntry(tasks, controls(tasks).mnu_Prowerka));
        const journal::JournalRecord record = journalOf(fixture);
        fixture.run->cancelCheck();
        QCOMPARE(record.answers, (std::map<int, QString>{{1, kFirstAnswer}}));
    }

    // A record that cannot be written, in a folder where the lesson writes or in one where it
    // writes nothing, is reported; the journal keeps the answers for the next start.
    void unwrittenAnswersRecord_isReportedAndKeepsTheJournal_data()
    {
        QTest::addColumn<core::DriveType>("drive");
        QTest::addColumn<bool>("folderInTheWay");
        QTest::addColumn<QString>("reason");
        const QString notLocal =
            QStringLiteral("Причина: Папката на урока не е на локален диск или USB памет\r\n");
        QTest::newRow("folder in the record's way")
            << core::DriveType::Fixed << true
            << QStringLiteral("Причина: На мястото на файла има папка (");
        QTest::newRow("network") << core::DriveType::Network << false << notLocal;
        QTest::newRow("cd-rom") << core::DriveType::CdRom << false << notLocal;
        QTest::newRow("ram disk") << core::DriveType::RamDisk << false << notLocal;
        QTest::newRow("unknown") << core::DriveType::Unknown << false << notLocal;
    }

    void unwrittenAnswersRecord_isReportedAndKeepsTheJournal()
    {
        QFETCH(core::DriveType, drive);
        QFETCH(bool, folderInTheWay);
        QFETCH(QString, reason);
        LessonFixture fixture;
        fixture.platform.driveType = drive;
        const ConfigFileBuilder config = journalConfig();
        lesson::LessonWindow& window = fixture.start(&config);
        window.show();
        QVERIFY(testing_support::clickMenuEntry(window, controls(window).mnu_Wyprosi));
        tasks::TasksWindow& tasks = fixture.tasks();
        typeAnswer(tasks, kFirstAnswer);
        QVERIFY(testing_support::clickMenuEntry(tasks, controls(tasks).mnu_IzhodN));
        if (folderInTheWay)
            QVERIFY(QDir(fixture.folder.path()).mkdir(QStringLiteral("OTGOWORI.TXT")));
        fixture.platform.shown.clear();
        fixture.platform.answers = {core::Button::Yes};
        QVERIFY(testing_support::clickMenuEntry(window, controls(window).Izhod));

        QCOMPARE(fixture.platform.shown.size(), 2);
        const core::Message& report = fixture.platform.shown[1];
        QCOMPARE(report.style, 16);
        const QString path =
            QDir::toNativeSeparators(fixture.folder.filePath(QStringLiteral("OTGOWORI.TXT")));
        QVERIFY2(report.text.startsWith(
                     QStringLiteral("9\r\nОтговорите не можаха да бъдат записани във файла\r\n") +
                     path + QStringLiteral("\r\n") + reason),
                 qPrintable(report.text));
        QCOMPARE(fixture.platform.endCount, 1);
        QVERIFY(!QFileInfo(path).isFile());
        QCOMPARE(journalOf(fixture).answers, (std::map<int, QString>{{1, kFirstAnswer}}));

        // The next start offers the answers back.
        fixture.run.reset();
        fixture.platform.shown.clear();
        fixture.start(&config);
        QCOMPARE(fixture.platform.shown.size(), 1);
        QCOMPARE(fixture.platform.shown[0].style, 4);
        QCOMPARE(fixture.content().List_Un[3].item(1), kFirstAnswer);
    }

    // With neither the record nor the journal holding the answers, leaving would lose them:
    // the pupil is asked whether to stay (the default), and may leave again once the journal
    // can be written.
    void answersNowhere_offersToStayInTheLesson()
    {
        LessonFixture fixture;
        QVERIFY(answerWhereNothingKeepsIt(fixture));
        lesson::LessonWindow& window = fixture.window();

        fixture.platform.shown.clear();
        fixture.platform.answers = {core::Button::Yes, core::Button::Yes};
        QVERIFY(testing_support::clickMenuEntry(window, controls(window).Izhod));
        QCOMPARE(fixture.platform.shown.size(), 2);
        const core::Message& question = fixture.platform.shown[1];
        QCOMPARE(question.style, 20);
        QVERIFY2(question.text.startsWith(
                     QStringLiteral("11\r\nОтговорите не можаха да бъдат записани във файла\r\n")),
                 qPrintable(question.text));
        QVERIFY2(question.text.contains(QStringLiteral("Желаете ли да останете в урока")),
                 qPrintable(question.text));
        QCOMPARE(fixture.platform.endCount, 0);
        QVERIFY(window.isVisible());

        // Space freed: the journal keeps the answers, and the lesson ends as before.
        unblockJournalFolder(fixture);
        fixture.platform.shown.clear();
        fixture.platform.answers = {core::Button::Yes};
        QVERIFY(testing_support::clickMenuEntry(window, controls(window).Izhod));
        QCOMPARE(fixture.platform.shown.size(), 2);
        QVERIFY(fixture.platform.shown[1].text.startsWith(QStringLiteral("9\r\n")));
        QCOMPARE(fixture.platform.endCount, 1);
        QCOMPARE(journalOf(fixture).answers, (std::map<int, QString>{{1, kFirstAnswer}}));
    }

    void answersNowhere_leavingAnywayEnds()
    {
        LessonFixture fixture;
        QVERIFY(answerWhereNothingKeepsIt(fixture));
        lesson::LessonWindow& window = fixture.window();
        fixture.platform.shown.clear();
        fixture.platform.answers = {core::Button::Yes, core::Button::No};
        QVERIFY(testing_support::clickMenuEntry(window, controls(window).Izhod));
        QCOMPARE(fixture.platform.shown.size(), 2);
        QVERIFY(fixture.platform.shown[1].text.startsWith(QStringLiteral("11\r\n")));
        QCOMPARE(fixture.platform.endCount, 1);
    }
};

QTEST_MAIN(WorkJournalTest)
#include "WorkJournalTest.moc"

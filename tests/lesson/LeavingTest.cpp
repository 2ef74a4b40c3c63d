/*
 * Tests leaving the lesson. answersRecordText builds the answers record from the typed answers,
 * and the Izhod action or the close box asks the question through the fake platform, writes the
 * record in Windows-1251 and ends the run. Each test starts a LessonFixture with a
 * ConfigFileBuilder, then reads what the platform showed (shown), feeds it queued button answers
 * (answers) and counts how many times the run ended (endCount). The failure cases put a folder
 * where the record should go, or run the exit in a child process with a limit on file size.
 */
#include "FileSizeLimit.h"
#include "LessonFixture.h"
#include "TestFiles.h"
#include "core/CodePage.h"
#include "lesson/AnswersRecord.h"

#include <QDir>
#include <QFile>
#include <QTest>

using testing_support::ConfigFileBuilder;
using testing_support::LessonFixture;
// The enum must be registered as a metatype before QTest::addColumn and QFETCH can carry it in a
// data row.
Q_DECLARE_METATYPE(core::DriveType)

using testing_support::controls;
using testing_support::readFile;
using testing_support::runWithFileSizeLimit;

// Leaving the lesson: the question, the answers record and the end of the run.
class LeavingTest : public QObject
{
    Q_OBJECT

private slots:
    // Item i of each list holds the answer to task i, once recordText prepends item 0; blank or
    // empty items give no entry.
    void recordText_data()
    {
        QTest::addColumn<QStringList>("answers");
        QTest::addColumn<QString>("expected");
        QTest::newRow("nothing typed")
            << QStringList() << QStringLiteral("Има въведен текст по следните задачи:\r\n");
        // Task 3's five-character answer is missing from the expected text while the six-character
        // answer to task 7 is kept, so answers this short are expected to be left out.
        QTest::newRow("12, 5 and 6 characters")
            << QStringList{QString(),
                           QStringLiteral("дванадесет 1"),
                           QStringLiteral("пет 5"),
                           QString(),
                           QString(),
                           QString(),
                           QStringLiteral("шест 6")}
            << QStringLiteral(
                   "Има въведен текст по следните задачи:\r\nЗадача  2\r\nдванадесет 1\r\n"
                   "Задача  7\r\nшест 6\r\n");
        QTest::newRow("several lines")
            << QStringList{QString(), QString(), QString(),
                           QStringLiteral("int a[5];\r\ncout << a[0];")}
            << QStringLiteral("Има въведен текст по следните задачи:\r\nЗадача  4\r\nint "
                              "a[5];\r\ncout << a[0];\r\n");
        // Eleven blanks occupy items 0 to 10 and the answer sits at item 11; the prepend in
        // recordText moves it to item 12, which is task 12.
        QTest::newRow("task 12")
            << (QStringList(11, QStringLiteral(" ")) << QStringLiteral("отговор"))
            << QStringLiteral("Има въведен текст по следните задачи:\r\nЗадача  12\r\nотговор\r\n");
    }

    void recordText()
    {
        QFETCH(QStringList, answers);
        QFETCH(QString, expected);
        answers.prepend(QStringLiteral(" ")); // item 0 belongs to no task
        QCOMPARE(lesson::answersRecordText(core::TextList(answers), 21), expected);
    }

    // Item 3 of List_Un[3] is the answer to task 3. Clearing shown after the start leaves only the
    // exit question to count, and the queued Yes answers it.
    void leaving_writesTheRecordAndEnds()
    {
        LessonFixture fixture;
        const ConfigFileBuilder config = ConfigFileBuilder().flag(12);
        lesson::LessonWindow& window = fixture.start(&config);
        fixture.content().List_Un[3].setItem(3, QStringLiteral("отговор на трета"));
        fixture.platform.shown.clear();
        fixture.platform.answers = {core::Button::Yes};
        controls(window).Izhod->trigger();
        QCOMPARE(fixture.platform.shown.size(), 1);
        QCOMPARE(fixture.platform.shown[0].text, QStringLiteral("Желаете ли изход от урока?"));
        QCOMPARE(fixture.platform.shown[0].style, 260);
        QCOMPARE(fixture.platform.endCount, 1);
        // The file must hold exactly the Windows-1251 bytes of the record, with CRLF line ends.
        QCOMPARE(readFile(fixture.folder.filePath(QStringLiteral("OTGOWORI.TXT"))),
                 core::toWindows1251(
                     QStringLiteral("Има въведен текст по следните задачи:\r\nЗадача  3\r\n"
                                    "отговор на трета\r\n")));
    }

    // With No, the run does not end, Timer1 keeps running and no .TXT file appears in the folder.
    void answeringNo_changesNothing()
    {
        LessonFixture fixture;
        const ConfigFileBuilder config = ConfigFileBuilder().flag(12);
        lesson::LessonWindow& window = fixture.start(&config);
        fixture.platform.answers = {core::Button::No};
        controls(window).Izhod->trigger();
        QCOMPARE(fixture.platform.endCount, 0);
        QVERIFY(controls(window).Timer1.isActive());
        QVERIFY(QDir(fixture.folder.path()).entryList({QStringLiteral("*.TXT")}).isEmpty());
    }

    // Closing the window goes through the same question: No keeps the window open, and a second
    // close answered Yes ends the run and writes the record.
    void closeBox_actsAsExit()
    {
        LessonFixture fixture;
        const ConfigFileBuilder config = ConfigFileBuilder().flag(12);
        lesson::LessonWindow& window = fixture.start(&config);
        window.show();
        fixture.platform.shown.clear();
        fixture.platform.answers = {core::Button::No};
        window.close();
        QCOMPARE(fixture.platform.shown.size(), 1);
        QVERIFY(window.isVisible());
        fixture.platform.answers = {core::Button::Yes};
        window.close();
        QCOMPARE(fixture.platform.endCount, 1);
        QVERIFY(QFile::exists(fixture.folder.filePath(QStringLiteral("OTGOWORI.TXT"))));
    }

    // A stale OTGOWORI.TXT is written first so the test can show that flag 31 sends the record to
    // OTGOWORS.TXT and leaves the other file's bytes untouched.
    void recordName_followsFlag31_andLeavesTheOtherFile()
    {
        LessonFixture fixture;
        QFile other(fixture.folder.filePath(QStringLiteral("OTGOWORI.TXT")));
        QVERIFY(other.open(QIODevice::WriteOnly));
        other.write("earlier run");
        other.close();
        const ConfigFileBuilder config = ConfigFileBuilder().flag(12).flag(31);
        controls(fixture.start(&config)).Izhod->trigger();
        QVERIFY(QFile::exists(fixture.folder.filePath(QStringLiteral("OTGOWORS.TXT"))));
        QCOMPARE(readFile(fixture.folder.filePath(QStringLiteral("OTGOWORI.TXT"))),
                 QByteArray("earlier run"));
    }

    // Without flag 12 no record is due, wherever the lesson runs: nothing is written or said.
    void noRecord_whenTheFlagIsOff_data()
    {
        QTest::addColumn<core::DriveType>("drive");
        QTest::newRow("fixed disk") << core::DriveType::Fixed;
        QTest::newRow("network") << core::DriveType::Network;
    }

    void noRecord_whenTheFlagIsOff()
    {
        QFETCH(core::DriveType, drive);
        LessonFixture fixture;
        fixture.platform.driveType = drive;
        // flag(12, 0) writes the flag as explicitly off rather than leaving it out.
        const ConfigFileBuilder config = ConfigFileBuilder().flag(12, 0);
        lesson::LessonWindow& window = fixture.start(&config);
        fixture.platform.shown.clear();
        controls(window).Izhod->trigger();
        // The exit question is still shown and the run still ends.
        QCOMPARE(fixture.platform.shown.size(), 1);
        QCOMPARE(fixture.platform.endCount, 1);
        QVERIFY(QDir(fixture.folder.path()).entryList({QStringLiteral("*.TXT")}).isEmpty());
    }

    void unwritableRecord_isReportedAndTheLessonEnds()
    {
        LessonFixture fixture;
        const ConfigFileBuilder config = ConfigFileBuilder().flag(12);
        lesson::LessonWindow& window = fixture.start(&config);
        // A folder in the way of the record: it cannot be replaced by a file.
        QVERIFY(QDir(fixture.folder.path()).mkdir(QStringLiteral("OTGOWORI.TXT")));
        fixture.platform.shown.clear();
        controls(window).Izhod->trigger();
        // Two messages are expected: the exit question, then the report of the failed write.
        QCOMPARE(fixture.platform.shown.size(), 2);
        const core::Message& report = fixture.platform.shown[1];
        QCOMPARE(report.style, 16);
        // The report starts with its number line and then the failure line, names the record's
        // path with native separators and gives a reason; the full text is printed if the reason
        // check fails.
        QVERIFY(report.text.startsWith(
            QStringLiteral("9\r\nОтговорите не можаха да бъдат записани във файла\r\n")));
        QVERIFY(report.text.contains(
            QDir::toNativeSeparators(fixture.folder.filePath(QStringLiteral("OTGOWORI.TXT")))));
        QVERIFY2(report.text.contains(QStringLiteral("Причина: На мястото на файла има папка (")),
                 qPrintable(report.text));
        // A failed write does not keep the lesson running.
        QCOMPARE(fixture.platform.endCount, 1);
    }

    // A full disk: the earlier record stays whole, the pupil is told, and the lesson ends.
    void fullDisk_keepsTheEarlierRecordAndSaysSo_data()
    {
        // The limit passed to runWithFileSizeLimit: nothing at all, or part of the record.
        QTest::addColumn<int>("room");
        QTest::newRow("no room") << 0;
        QTest::newRow("room for part of the record") << 1024;
    }

    void fullDisk_keepsTheEarlierRecordAndSaysSo()
    {
        QFETCH(int, room);
        LessonFixture fixture;
        const ConfigFileBuilder config = ConfigFileBuilder().flag(12);
        lesson::LessonWindow& window = fixture.start(&config);
        const QString path = fixture.folder.filePath(QStringLiteral("OTGOWORI.TXT"));
        // The earlier record is built with the same function the lesson uses, so it is a
        // well-formed record from a previous run.
        const QByteArray earlier = core::toWindows1251(lesson::answersRecordText(
            core::TextList({QStringLiteral(" "), QStringLiteral("отговорът от миналия път")}), 1));
        QVERIFY(testing_support::writeFile(path, earlier));
        // Each answer is "дълъг отговор " (14 characters) repeated 8 times, 112 bytes in
        // Windows-1251; with the header and twelve task lines the record runs to roughly 1500
        // bytes, past the 1024-byte case.
        for (int task = 1; task <= 12; ++task)
            fixture.content().List_Un[3].setItem(task,
                                                 QStringLiteral("дълъг отговор ").repeated(8));
        fixture.platform.shown.clear();
        fixture.platform.answers = {core::Button::Yes};
        // The child tells by its exit code whether it reported the failure and then ended.
        const int result = runWithFileSizeLimit(room, [&] {
            controls(window).Izhod->trigger();
            const bool reported =
                fixture.platform.shown.size() == 2 &&
                fixture.platform.shown[1].text.startsWith(QStringLiteral("9\r\n"));
            // Exit code 0 only when both messages were shown, the second being the report, and the
            // run ended once.
            return reported && fixture.platform.endCount == 1 ? 0 : 1;
        });
        QCOMPARE(result, 0);
        // Read back in the parent: the interrupted write must leave the earlier record byte for
        // byte.
        QCOMPARE(readFile(path), earlier);
    }
};

QTEST_MAIN(LeavingTest)
#include "LeavingTest.moc"

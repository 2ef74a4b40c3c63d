/*
 * Checks how the lesson starts from its configuration file: the message given when the file is
 * missing or rejected, which menus, lists and information entries the flags open, how the drive
 * type decides saving, and how the plan and the caption are built. Each test makes a
 * LessonFixture, optionally hands start a ConfigFileBuilder or startWith changed built-in content,
 * and then reads both windows. Messages land in fixture.platform.shown, so a test can count them
 * and compare their text and style. The tasks window comes from fixture.tasks() once the lesson
 * window has started.
 */
#include "LessonFixture.h"
#include "core/DriveType.h"

#include <QMenu>
#include <QTest>

using testing_support::ConfigFileBuilder;
using testing_support::controls;
using testing_support::LessonFixture;
using testing_support::state;
// Lets QTest::addColumn and QFETCH carry core::DriveType values in the data rows of
// driveType_decidesTheSaveMenu.
Q_DECLARE_METATYPE(core::DriveType)

namespace {

// Every caption starts with this text, including the two spaces before the version word; only the
// ending after it changes with the version and the date.
const QString kCaptionStart =
    QStringLiteral("Програмиран урок - урочно съдържание. Едномерен масив  Версия ");

// Reads entries 1 to 9 of Sydyrv_pla in order, so position 0 of the result is entry 1; entry 0 is
// never checked.
QList<bool> informationEntries(const lesson::LessonWindow& window)
{
    QList<bool> enabled;
    for (int i = 1; i <= 9; ++i)
        enabled.append(controls(window).Sydyrv_pla[i]->isEnabled());
    return enabled;
}

} // namespace

// The start-up: the configuration file, the flags on every window, the plan and the caption.
class StartupTest : public QObject
{
    Q_OBJECT

private slots:
    // With no file the built-in plan still loads and its timer runs, while every flag-gated
    // control stays off; information entry 2 is the only one enabled.
    void withoutConfigFile_reportsAndRunsWithEveryFlagOff()
    {
        LessonFixture fixture;
        lesson::LessonWindow& window = fixture.start();

        QCOMPARE(fixture.platform.shown.size(), 1);
        QCOMPARE(fixture.platform.shown[0].text,
                 QStringLiteral("1\r\nЛипсва съответстващ конфигурационен файл  \r\n"
                                "Моля, копирайте изпълнимия и коректния конфигурационен файл\r\n"
                                "в основната директория на урока "));
        QCOMPARE(fixture.platform.shown[0].style, 272);

        QVERIFY(!controls(window).mnu_Wyprosi->isEnabled());
        QVERIFY(!controls(window).mnu_Cwqt->isEnabled());
        QVERIFY(!controls(window).mnu_Fokus->isEnabled());
        QCOMPARE(informationEntries(window),
                 (QList<bool>{false, true, false, false, false, false, false, false, false}));
        QVERIFY(!controls(window).List_Ur[0]->isEnabled());
        QCOMPARE(controls(window).Text_U[1]->text(),
                 QStringLiteral("Достъпът до учебния материал е забранен!"));

        tasks::TasksWindow& tasks = fixture.tasks();
        QVERIFY(!controls(tasks).List_Un[0]->isEnabled());
        QCOMPARE(controls(tasks).Text_Un[1]->text(),
                 QStringLiteral("Достъпът до речника е забранен!"));
        QVERIFY(!controls(tasks).List_Un[1]->isEnabled());
        QCOMPARE(controls(tasks).List_Un[1]->count(), 0);
        QVERIFY(controls(tasks).Chasownik_Label[0]->isHidden());
        QVERIFY(!controls(tasks).mnu_ZapReshen[1]->isVisible());
        QVERIFY(!controls(tasks).mnu_ZapReshen[2]->isEnabled());
        QVERIFY(!controls(tasks).mnu_All_zadachi->isEnabled());
        QVERIFY(!controls(tasks).mnu_Pylen_Ekran->isEnabled());
        QCOMPARE(controls(tasks).mnu_All_zadachi->iconText(), QStringLiteral("Допълнително"));

        QCOMPARE(window.windowTitle(), kCaptionStart + QStringLiteral(" .96 от 2009/10/28"));
        QCOMPARE(controls(window).List_Ur[0]->items(),
                 (QStringList{QStringLiteral("1. Определение"),
                              QStringLiteral("2. Начин за деклариране"),
                              QStringLiteral("3. Често срещани грешки при обработка на масив")}));
        QCOMPARE(controls(window).List_Ur[0]->selectedIndex(), -1);
        QCOMPARE(controls(window).Text_U[0]->text(), QStringLiteral("Едномерен масив"));
        QCOMPARE(state(window).PointCount, 3);
        QCOMPARE(state(window).PointTime[0], qint16(0));
        QCOMPARE(state(window).PointTime[1], qint16(10));
        QCOMPARE(state(window).PointTime[3], qint16(14));
        QCOMPARE(state(window).PointDone[0], quint8(3));
        QVERIFY(controls(window).Timer1.isActive());
        QCOMPARE(fixture.content().List_Ur[1].item(2), QStringLiteral("0"));
    }

    // A good file comes from allFlags; the rows cut one byte from it or add a zero byte, and the
    // row names put its size at 600 bytes, so both lengths around it are rejected.
    void badConfigFiles_reportAndChangeNothing_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("firstLine");
        const QByteArray good = ConfigFileBuilder().allFlags().bytes();
        QTest::newRow("599 bytes") << good.left(599) << QStringLiteral("3");
        QTest::newRow("601 bytes") << good + '\0' << QStringLiteral("3");
        // Only the lesson code changes to lower case, yet this row gets a different first message
        // line than the length rows.
        QTest::newRow("code in lower case")
            << ConfigFileBuilder().allFlags().lessonCode(QStringLiteral("zeb1")).bytes()
            << QStringLiteral("1");
        QTest::newRow("more tasks offered than take part")
            << ConfigFileBuilder().allFlags().takingPart(10).offered(11).bytes()
            << QStringLiteral("3");
    }

    void badConfigFiles_reportAndChangeNothing()
    {
        QFETCH(QByteArray, file);
        QFETCH(QString, firstLine);
        LessonFixture fixture;
        QFile config(fixture.folder.filePath(QStringLiteral("ZEB1.DFG")));
        QVERIFY(config.open(QIODevice::WriteOnly));
        config.write(file);
        config.close();

        lesson::LessonWindow& window = fixture.start();
        QCOMPARE(fixture.platform.shown.size(), 1);
        // Only the text before the first CRLF is compared, so the rest of the message may vary per
        // case.
        QCOMPARE(fixture.platform.shown[0].text.section(QStringLiteral("\r\n"), 0, 0), firstLine);
        // A rejected file sets no flag at all, including the ones its own bytes would have turned
        // on.
        for (int flag = 1; flag <= 40; ++flag)
            QCOMPARE(window.SettingFlag(flag), 0);
        // The task list keeps its 21 entries, where an accepted takingPart and offered pair would
        // trim it as tasksTakingPart_areTrimmed shows.
        QCOMPARE(fixture.content().Uslowie_L[0].count(), 21);
        QCOMPARE(controls(fixture.tasks()).List_Un[1]->count(), 0);
        QVERIFY(!controls(window).List_Ur[0]->isEnabled());
    }

    void everyFlagOn_opensEverything()
    {
        LessonFixture fixture;
        // All flags are on except 31, which is written as 0.
        const ConfigFileBuilder config = ConfigFileBuilder().allFlags().flag(31, 0);
        lesson::LessonWindow& window = fixture.start(&config);
        // An accepted file gives no message.
        QVERIFY(fixture.platform.shown.isEmpty());
        QVERIFY(controls(window).mnu_Wyprosi->isEnabled());
        QVERIFY(controls(window).mnu_Cwqt->isEnabled());
        QVERIFY(controls(window).mnu_Fokus->isEnabled());
        QCOMPARE(informationEntries(window), QList<bool>(9, true));
        QVERIFY(controls(window).List_Ur[0]->isEnabled());
        QCOMPARE(controls(window).Text_U[1]->text(),
                 QStringLiteral("Съдържание на избраната точка/подточка от урока\r\n"));

        tasks::TasksWindow& tasks = fixture.tasks();
        QVERIFY(controls(tasks).List_Un[0]->isEnabled());
        QVERIFY(controls(tasks).List_Un[1]->isEnabled());
        QVERIFY(!controls(tasks).Chasownik_Label[0]->isHidden());
        QVERIFY(controls(tasks).mnu_ZapReshen[1]->isVisible());
        QVERIFY(controls(tasks).mnu_ZapReshen[2]->isEnabled());
        QVERIFY(controls(tasks).mnu_All_zadachi->isEnabled());
        QVERIFY(controls(tasks).mnu_Pylen_Ekran->isEnabled());
        QVERIFY(controls(tasks).zap_resheshenie->menuAction()->isEnabled());
        // The task numbers have two digits and a trailing space, so the first reads "01 ".
        QCOMPARE(controls(tasks).List_Un[1]->count(), 15);
        QCOMPARE(controls(tasks).List_Un[1]->itemText(0), QStringLiteral("01 "));
        QCOMPARE(controls(tasks).mnu_All_zadachi->iconText(), QStringLiteral("+ 5 задачи"));
        // The dictionary opens on the term recorded in the answer log: position 0.
        QCOMPARE(controls(tasks).List_Un[0]->selectedIndex(), 0);
        QCOMPARE(controls(tasks).Text_Un[1]->text(), fixture.content().Glos[11]);
    }

    // Flag 19 is in every row, and so is an enabled entry 3, which the file-less start leaves off;
    // entry 1 is on only in the row with flag 9, and entry 5 is on exactly in the rows with flag
    // 21.
    void informationEntries_followTheirFlags_data()
    {
        QTest::addColumn<QList<int>>("flagsOn");
        QTest::addColumn<QList<bool>>("enabled");
        QTest::newRow("19, 20, 22, 23 on, 21 off")
            << QList<int>{9, 19, 20, 22, 23}
            << QList<bool>{true, true, true, true, false, true, false, true, true};
        QTest::newRow("only 19") << QList<int>{19} << QList<bool>{false, true,  true,  false, false,
                                                                  false, false, false, false};
        QTest::newRow("19 and 21")
            << QList<int>{19, 21}
            << QList<bool>{false, true, true, false, true, false, false, false, false};
        QTest::newRow("all five") << QList<int>{19, 20, 21, 22, 23}
                                  << QList<bool>{false, true, true, true, true,
                                                 true,  true, true, true};
    }

    void informationEntries_followTheirFlags()
    {
        QFETCH(QList<int>, flagsOn);
        QFETCH(QList<bool>, enabled);
        ConfigFileBuilder config;
        for (int flag : flagsOn)
            config.flag(flag);
        LessonFixture fixture;
        QCOMPARE(informationEntries(fixture.start(&config)), enabled);
    }

    // The flags are written straight into the folder because startWith takes the content, not a
    // ConfigFileBuilder; clearing Dopyln_M[4] turns off entry 4 alone while entry 3 stays on.
    void emptyMaterial_isDisabledEvenWithItsFlagOn()
    {
        LessonFixture fixture;
        ConfigFileBuilder().allFlags().writeTo(fixture.folder.path());
        content::LessonContent lesson = content::builtInLesson();
        lesson.Dopyln_M[4].clear();
        lesson::LessonWindow& window = fixture.startWith(std::move(lesson));
        QVERIFY(!controls(window).Sydyrv_pla[4]->isEnabled());
        QVERIFY(controls(window).Sydyrv_pla[3]->isEnabled());
    }

    void driveType_decidesTheSaveMenu_data()
    {
        // Only Fixed and Removable drives allow saving; every other type leaves the save menu off.
        QTest::addColumn<core::DriveType>("drive");
        QTest::addColumn<bool>("saving");
        QTest::newRow("fixed") << core::DriveType::Fixed << true;
        QTest::newRow("removable") << core::DriveType::Removable << true;
        QTest::newRow("cd-rom") << core::DriveType::CdRom << false;
        QTest::newRow("network") << core::DriveType::Network << false;
        QTest::newRow("ram disk") << core::DriveType::RamDisk << false;
        QTest::newRow("unknown") << core::DriveType::Unknown << false;
    }

    void driveType_decidesTheSaveMenu()
    {
        QFETCH(core::DriveType, drive);
        QFETCH(bool, saving);
        LessonFixture fixture;
        fixture.platform.driveType = drive;
        const ConfigFileBuilder config = ConfigFileBuilder().allFlags();
        fixture.start(&config);
        QCOMPARE(controls(fixture.tasks()).zap_resheshenie->menuAction()->isEnabled(), saving);
        // The drive is probed once, and only for the lesson folder.
        QCOMPARE(fixture.platform.probedDirectories, QStringList{fixture.folder.path()});
    }

    // The version is shown as hundredths without a leading zero or trailing zeros: 96 gives ".96",
    // 100 gives "1", 125 gives "1.25", and -50 gives "-.5" with the minus taking the place of the
    // leading space.
    void caption_showsVersionAndDate_data()
    {
        QTest::addColumn<int>("version");
        QTest::addColumn<QString>("ending");
        // With a file the date reads " от  20091028" with two spaces, unlike the "2009/10/28" form
        // of the file-less caption.
        QTest::newRow("96") << 96 << QStringLiteral(" .96 от  20091028");
        QTest::newRow("100") << 100 << QStringLiteral(" 1 от  20091028");
        QTest::newRow("125") << 125 << QStringLiteral(" 1.25 от  20091028");
        QTest::newRow("negative") << -50 << QStringLiteral("-.5 от  20091028");
    }

    void caption_showsVersionAndDate()
    {
        QFETCH(int, version);
        QFETCH(QString, ending);
        LessonFixture fixture;
        const ConfigFileBuilder config = ConfigFileBuilder().version(version);
        QCOMPARE(fixture.start(&config).windowTitle(), kCaptionStart + ending);
    }

    void shortPlanEntry_isLeftOut()
    {
        // The first entry "Тема" is not a plan point; the entry whose text ends right after "2."
        // is the one dropped.
        content::LessonContent lesson = content::builtInLesson();
        lesson.Plan_Dovel = {QStringLiteral("Тема"), QStringLiteral("001 1. Първа"),
                             QStringLiteral("002 2."), QStringLiteral("003 3. Трета")};
        LessonFixture fixture;
        lesson::LessonWindow& window = fixture.startWith(std::move(lesson));
        QCOMPARE(controls(window).List_Ur[0]->items(),
                 (QStringList{QStringLiteral("1. Първа"), QStringLiteral("3. Трета")}));
        // The items after a left-out entry take their times from the earlier entries.
        QCOMPARE(state(window).PointTime[2], qint16(12));
    }

    // Worked case: 12 tasks taking part and 7 offered leave 13 entries in Uslowie_L[0], the first
    // holding "7"; the tasks list shows 7, and the caption counts the remaining 12 - 7 = 5.
    void tasksTakingPart_areTrimmed()
    {
        LessonFixture fixture;
        const ConfigFileBuilder config = ConfigFileBuilder().flag(1).takingPart(12).offered(7);
        fixture.start(&config);
        QCOMPARE(fixture.content().Uslowie_L[0].count(), 13);
        QCOMPARE(fixture.content().Uslowie_L[0].item(0), QStringLiteral("7"));
        QCOMPARE(controls(fixture.tasks()).List_Un[1]->count(), 7);
        QCOMPARE(controls(fixture.tasks()).mnu_All_zadachi->iconText(), QStringLiteral("+ 5 задачи"));
    }

    // With 12 taking part and 12 offered no task is left over, so the caption stays as it was
    // without a file.
    void allTakingPartOffered_keepsTheCaption()
    {
        LessonFixture fixture;
        const ConfigFileBuilder config = ConfigFileBuilder().takingPart(12).offered(12);
        fixture.start(&config);
        QCOMPARE(controls(fixture.tasks()).mnu_All_zadachi->iconText(),
                 QStringLiteral("Допълнително"));
    }
};

QTEST_MAIN(StartupTest)
#include "StartupTest.moc"

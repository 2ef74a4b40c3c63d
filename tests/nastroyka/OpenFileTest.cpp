#include "FlagGroups.h"
#include "PlanTableModel.h"
#include "TaskTableModel.h"
#include "WindowDriver.h"
#include "setup/SettingsText.h"

#include <QCheckBox>
#include <QDir>
#include <QListWidget>
#include <QTableView>

using setup::Kind;
using Tasks = nastroyka::TaskTableModel;

namespace {

setup::ConfigRecords sampleRecords()
{
    return setup::parseSettingsText(fileBytes(QStringLiteral(SAMPLE_SETTINGS)),
                                    WindowDriver::facts())
        .records;
}

QStringList problemTexts(QListWidget* list)
{
    QStringList texts;
    for (int i = 0; i < list->count(); ++i)
        texts.append(list->item(i)->text());
    return texts;
}

} // namespace

// Opening configuration files: what the window shows of them, and what it does with a damaged
// one.
class OpenFileTest : public QObject
{
    Q_OBJECT

    QTemporaryDir folder;

    QString path(const QString& name) const { return folder.filePath(name); }

private slots:
    void sampleFile_showsItsValues()
    {
        const QString file = path(QStringLiteral("ZEB1.DFG"));
        QVERIFY(writeBytes(file, settings::writeConfigFile(sampleRecords())));
        WindowDriver driver;
        QVERIFY(driver.show());
        driver.open(file);

        const auto& access = driver.access;
        QCOMPARE(access.field(Kind::Code)->text(), QStringLiteral("ZEB1"));
        QCOMPARE(access.field(Kind::Version)->text(), QStringLiteral("0.96"));
        QCOMPARE(access.field(Kind::Date)->text(), QStringLiteral("2009-10-28"));
        for (const nastroyka::FlagGroup& group : nastroyka::flagGroups()) {
            for (int n : group.flags)
                QCOMPARE(access.flagBox(n)->isChecked(), n != 31);
        }
        for (int i = 1; i <= 9; ++i)
            QCOMPARE(access.informationState(i), QStringLiteral("отворен"));
        QCOMPARE(access.countBox(Kind::TakingPart)->value(), 15);
        QCOMPARE(access.countBox(Kind::Offered)->value(), 12);
        QVERIFY(access.additionalTasksNote().contains(QStringLiteral("Още 3 задачи")));

        QTableView* tasks = access.taskTable();
        QCOMPARE(WindowDriver::cell(tasks, 2, Tasks::TimeLimit), QStringLiteral("600"));
        QCOMPARE(WindowDriver::cell(tasks, 2, Tasks::PupilTimeLimit), QStringLiteral("10 мин 0 с"));
        // Task 6 is of level 2: ten times its hint time and time limit.
        QCOMPARE(WindowDriver::cell(tasks, 5, Tasks::Level), QStringLiteral("2"));
        QCOMPARE(WindowDriver::cell(tasks, 5, Tasks::PupilHintTime),
                 QStringLiteral("×10 = 5 мин 0 с"));
        QCOMPARE(WindowDriver::cell(tasks, 5, Tasks::PupilTimeLimit),
                 QStringLiteral("×10 = 15 мин 0 с"));
        QCOMPARE(WindowDriver::cell(tasks, 12, Tasks::Place), QStringLiteral("в „Допълнително“"));

        QTableView* plan = access.planTable();
        const qsizetype length = WindowDriver::facts().pointLengths[0];
        QCOMPARE(WindowDriver::cell(plan, 0, nastroyka::PlanTableModel::Factor),
                 QStringLiteral("7"));
        QCOMPARE(WindowDriver::cell(plan, 0, nastroyka::PlanTableModel::Seconds),
                 QString::number(double(length * 7) / 100 + 2, 'f', QLocale::FloatingPointShortest)
                     .replace(QLatin1Char('.'), QLatin1Char(',')));

        QVERIFY(driver.window.windowTitle().startsWith(QDir::toNativeSeparators(file)));
        QVERIFY(!driver.window.isWindowModified());
        QCOMPARE(access.problemList()->count(), 0);
    }

    void sampleCommand_loadsTheSampleSettings()
    {
        WindowDriver driver;
        QVERIFY(driver.show());
        driver.access.action(QStringLiteral("sample"))->trigger();
        driver.prompts->fileToSave = path(QStringLiteral("sample.DFG"));
        driver.save();
        QCOMPARE(fileBytes(driver.prompts->fileToSave), settings::writeConfigFile(sampleRecords()));
    }

    void damagedFile_listsItsProblems_andIsSavedOnlyOnceFixed()
    {
        setup::ConfigRecords records = sampleRecords();
        records[settings::kFlagsRecord - 1].Count = 12;          // taking part
        records[settings::kLevelsRecord - 1].Count = 14;         // offered: more than take part
        records[settings::kReadingRecord - 1].Values[0] = 30000; // point 1 far too long
        records[settings::kReadingRecord - 1].Values[30] = 7;    // no such point
        const QString file = path(QStringLiteral("damaged.DFG"));
        const QByteArray damaged = settings::writeConfigFile(records);
        QVERIFY(writeBytes(file, damaged));

        WindowDriver driver;
        QVERIFY(driver.show());
        driver.open(file);
        const QStringList problems = problemTexts(driver.access.problemList());
        QCOMPARE(problems.size(), 3);
        QVERIFY(problems[0].startsWith(QStringLiteral("задачи в началото: в началото се "
                                                      "предлагат 14 задачи")));
        QVERIFY(problems[1].startsWith(QStringLiteral("точка 1 четене: времето за разглеждане")));
        QVERIFY(problems[2].contains(QStringLiteral("места, които урокът не чете")));
        QVERIFY(!driver.window.isWindowModified());

        driver.save();
        QCOMPARE(driver.prompts->warnings.size(), 1);
        QVERIFY(driver.prompts->warnings[0].contains(QStringLiteral("не е записан")));
        QVERIFY(driver.prompts->warnings[0].contains(QStringLiteral("• задачи в началото")));
        QCOMPARE(fileBytes(file), damaged);

        driver.showTab(1);
        WindowDriver::retype(driver.access.countBox(Kind::Offered), QStringLiteral("6"));
        driver.showTab(2);
        WindowDriver::editCell(driver.access.planTable(), 0, nastroyka::PlanTableModel::Factor,
                               QStringLiteral("3"));
        driver.save();
        QCOMPARE(driver.prompts->warnings.size(), 1);
        records[settings::kLevelsRecord - 1].Count = 6;
        records[settings::kReadingRecord - 1].Values[0] = 3;
        records[settings::kReadingRecord - 1].Values[30] = 0; // the lesson reads nothing there
        QCOMPARE(fileBytes(file), settings::writeConfigFile(records));
        QCOMPARE(driver.access.problemList()->count(), 0);
    }

    void unopenableFile_saysWhyInBulgarian_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("folder");
        QTest::addColumn<QString>("reason");
        QTest::newRow("missing") << QStringLiteral("липсва.DFG") << false
                                 << QStringLiteral(": Файлът не съществува (");
        QTest::newRow("a folder") << QStringLiteral("папка.DFG") << true
                                  << QStringLiteral(": Файлът не може да бъде прочетен");
    }

    void unopenableFile_saysWhyInBulgarian()
    {
        QFETCH(QString, name);
        QFETCH(bool, folder);
        QFETCH(QString, reason);
        const QString file = path(name);
        if (folder)
            QVERIFY(QDir().mkpath(file));
        WindowDriver driver;
        QVERIFY(driver.show());
        driver.open(file);
        QCOMPARE(driver.prompts->warnings.size(), 1);
        QVERIFY2(driver.prompts->warnings[0].contains(reason),
                 qPrintable(driver.prompts->warnings[0]));
    }

    void fileOfAnotherSize_isNotOpened()
    {
        const QString file = path(QStringLiteral("short.DFG"));
        QVERIFY(writeBytes(file, QByteArray(599, '\0')));
        WindowDriver driver;
        QVERIFY(driver.show());
        const QString title = driver.window.windowTitle();
        driver.open(file);
        QCOMPARE(driver.prompts->warnings.size(), 1);
        QVERIFY(driver.prompts->warnings[0].contains(QStringLiteral("599 байта")));
        QCOMPARE(driver.window.windowTitle(), title);
    }
};

QTEST_MAIN(OpenFileTest)
#include "OpenFileTest.moc"

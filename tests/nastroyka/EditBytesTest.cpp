#include "FlagGroups.h"
#include "PlanTableModel.h"
#include "TaskTableModel.h"
#include "WindowDriver.h"

#include <QCheckBox>
#include <QTableView>

// Every kind of edit the teacher makes gives exactly the bytes the command-line tool writes
// from the same setting in a settings text, and the tool reads the saved file back as that
// one setting changed.
class EditBytesTest : public QObject
{
    Q_OBJECT

    enum class Edit { Flag, TaskCell, PlanCell, Count, Field };

private slots:
    void edit_givesTheCommandLineBytes_data()
    {
        QTest::addColumn<int>("edit");
        QTest::addColumn<int>("number"); // the flag, task or plan point; the setting's kind
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QByteArray>("settingsText");
        QTest::addColumn<bool>("commandLineWrites");

        for (const nastroyka::FlagGroup& group : nastroyka::flagGroups()) {
            for (int n : group.flags)
                QTest::addRow("flag %d", n)
                    << int(Edit::Flag) << n << 0 << QString()
                    << QStringLiteral("флаг %1 = 1\n").arg(n).toUtf8()
                    // The tool refuses to switch on the scrambled texts of a lesson stored
                    // plain; the window warns and lets the teacher save.
                    << (n != 31);
        }
        using Tasks = nastroyka::TaskTableModel;
        QTest::newRow("task 3 time")
            << int(Edit::TaskCell) << 3 << int(Tasks::TimeLimit) << QStringLiteral("700")
            << QByteArray("задача 3 време = 700\n") << true;
        QTest::newRow("task 12 hint")
            << int(Edit::TaskCell) << 12 << int(Tasks::HintTime) << QStringLiteral("33")
            << QByteArray("задача 12 подсказка = 33\n") << true;
        QTest::newRow("task 5 level")
            << int(Edit::TaskCell) << 5 << int(Tasks::Level) << QStringLiteral("2")
            << QByteArray("задача 5 ниво = 2\n") << true;
        QTest::newRow("reading 2")
            << int(Edit::PlanCell) << 2 << int(nastroyka::PlanTableModel::Factor)
            << QStringLiteral("5") << QByteArray("точка 2 четене = 5\n") << true;
        QTest::newRow("taking part")
            << int(Edit::Count) << int(setup::Kind::TakingPart) << 0 << QStringLiteral("17")
            << QByteArray("задачи в урока = 17\n") << true;
        QTest::newRow("offered") << int(Edit::Count) << int(setup::Kind::Offered) << 0
                                 << QStringLiteral("7") << QByteArray("задачи в началото = 7\n")
                                 << true;
        QTest::newRow("version") << int(Edit::Field) << int(setup::Kind::Version) << 0
                                 << QStringLiteral("1.02") << QByteArray("версия = 1.02\n") << true;
        QTest::newRow("date") << int(Edit::Field) << int(setup::Kind::Date) << 0
                              << QStringLiteral("2024-09-15") << QByteArray("дата = 2024-09-15\n")
                              << true;
        QTest::newRow("date, day first")
            << int(Edit::Field) << int(setup::Kind::Date) << 0 << QStringLiteral("15.09.2024")
            << QByteArray("дата = 2024-09-15\n") << true;
    }

    void edit_givesTheCommandLineBytes()
    {
        QFETCH(int, edit);
        QFETCH(int, number);
        QFETCH(int, column);
        QFETCH(QString, typed);
        QFETCH(QByteArray, settingsText);
        QFETCH(bool, commandLineWrites);

        QTemporaryDir folder;
        const QByteArray expected = commandLineWrite(folder, settingsText);
        QCOMPARE(!expected.isEmpty(), commandLineWrites);

        WindowDriver driver;
        QVERIFY(driver.show());
        switch (static_cast<Edit>(edit)) {
        case Edit::Flag: {
            QCheckBox* box = driver.access.flagBox(number);
            QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(4, box->height() / 2));
            QVERIFY(box->isChecked());
            break;
        }
        case Edit::TaskCell:
            driver.showTab(1);
            WindowDriver::editCell(driver.access.taskTable(), number - 1, column, typed);
            break;
        case Edit::PlanCell:
            driver.showTab(2);
            WindowDriver::editCell(driver.access.planTable(), number - 1, column, typed);
            break;
        case Edit::Count:
            driver.showTab(1);
            WindowDriver::retype(driver.access.countBox(static_cast<setup::Kind>(number)), typed);
            break;
        case Edit::Field:
            WindowDriver::retype(driver.access.field(static_cast<setup::Kind>(number)), typed);
            break;
        }
        QVERIFY(driver.window.isWindowModified());

        driver.prompts->fileToSave = folder.filePath(QStringLiteral("ZEB1.DFG"));
        driver.save();
        QCOMPARE(driver.prompts->warnings, QStringList());
        if (commandLineWrites)
            QCOMPARE(fileBytes(driver.prompts->fileToSave), expected);
        QCOMPARE(changedSettings(driver.prompts->fileToSave, folder),
                 QStringList{QString::fromUtf8(settingsText).trimmed()});
        QVERIFY(!driver.window.isWindowModified());
    }
};

QTEST_MAIN(EditBytesTest)
#include "EditBytesTest.moc"

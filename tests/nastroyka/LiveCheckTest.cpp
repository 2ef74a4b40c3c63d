#include "PlanTableModel.h"
#include "ProblemLabel.h"
#include "TaskTableModel.h"
#include "WindowDriver.h"

#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QTableView>

using setup::Kind;
using Tasks = nastroyka::TaskTableModel;
using Plan = nastroyka::PlanTableModel;

namespace {

// The problem shown beside a field, empty while none is shown.
QString problemBeside(QWidget* field)
{
    for (auto* label : field->window()->findChildren<nastroyka::ProblemLabel*>()) {
        if (label->field() == field)
            return label->isVisible() ? label->text() : QString();
    }
    return {};
}

} // namespace

// What the teacher types is checked at once, the problem shown beside the field, and a file
// the lesson would refuse is not written.
class LiveCheckTest : public QObject
{
    Q_OBJECT

private slots:
    void fieldProblems_showBesideTheField_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("problem");
        QTest::addColumn<bool>("refused");
        QTest::newRow("offered above taking part")
            << int(Kind::Offered) << QStringLiteral("21")
            << QStringLiteral("в началото се предлагат 21 задачи, а в урока участват само 20")
            << true;
        QTest::newRow("taking part above stored")
            << int(Kind::TakingPart) << QStringLiteral("25")
            << QStringLiteral("участват 25 задачи, а урокът има само 20") << false;
        QTest::newRow("negative count") << int(Kind::TakingPart) << QStringLiteral("-1")
                                        << QStringLiteral("не може да е отрицателен") << true;
        QTest::newRow("version not a number")
            << int(Kind::Version) << QStringLiteral("0,9x")
            << QStringLiteral("„0,9x“ не е номер на версия") << true;
        QTest::newRow("date not a date") << int(Kind::Date) << QStringLiteral("2024-02-30")
                                         << QStringLiteral("не е дата") << true;
        QTest::newRow("code of another lesson")
            << int(Kind::Code) << QStringLiteral("zeb1")
            << QStringLiteral("урокът приема само своя код „ZEB1“") << true;
        QTest::newRow("code too long") << int(Kind::Code) << QStringLiteral("ZEB1-ZEB1-ZEB1-Z")
                                       << QStringLiteral("най-много 15") << true;
    }

    void fieldProblems_showBesideTheField()
    {
        QFETCH(int, kind);
        QFETCH(QString, typed);
        QFETCH(QString, problem);
        QFETCH(bool, refused);

        WindowDriver driver;
        QVERIFY(driver.show());
        const auto setting = static_cast<Kind>(kind);
        QWidget* field = driver.access.field(setting);
        if (!field) {
            driver.showTab(1);
            field = driver.access.countBox(setting);
        }
        WindowDriver::retype(field, typed);
        QVERIFY2(problemBeside(field).contains(problem), qPrintable(problemBeside(field)));

        const QString file = QDir::temp().filePath(QStringLiteral("never-written.DFG"));
        QFile::remove(file);
        driver.prompts->fileToSave = file;
        driver.save();
        QCOMPARE(QFile::exists(file), !refused);
        QCOMPARE(driver.prompts->warnings.size(), refused ? 1 : 0);
    }

    void taskCell_showsItsProblemAndTheScaledTimes()
    {
        WindowDriver driver;
        QVERIFY(driver.show());
        driver.showTab(1);
        QTableView* tasks = driver.access.taskTable();
        WindowDriver::editCell(tasks, 2, Tasks::Level, QStringLiteral("2"));
        QCOMPARE(WindowDriver::cell(tasks, 2, Tasks::PupilTimeLimit),
                 QStringLiteral("×10 = 8 ч 36 мин 40 с"));
        WindowDriver::editCell(tasks, 2, Tasks::TimeLimit, QStringLiteral("0"));
        QCOMPARE(WindowDriver::cell(tasks, 2, Tasks::Problems),
                 QStringLiteral("времето за решаване е 0 с, а трябва да е поне 1 секунда"));
        QVERIFY(tasks->model()->index(2, Tasks::TimeLimit).data(Qt::ToolTipRole).isValid());
        WindowDriver::editCell(tasks, 2, Tasks::Level, QStringLiteral("3"));
        QCOMPARE(WindowDriver::cell(tasks, 2, Tasks::PupilHintTime),
                 QStringLiteral("×1000 = 24 ч 10 мин 0 с"));
    }

    void readingFactor_givesTheViewingTime_andTheLessonsLimits()
    {
        WindowDriver driver;
        QVERIFY(driver.show());
        driver.showTab(2);
        QTableView* plan = driver.access.planTable();
        const qsizetype length = WindowDriver::facts().pointLengths[1];
        WindowDriver::editCell(plan, 1, Plan::Factor, QStringLiteral("10"));
        const qint64 seconds = length * 10 / 100 + 2; // whole when the length ends in 0
        if (length % 10 == 0)
            QCOMPARE(WindowDriver::cell(plan, 1, Plan::Seconds), QString::number(seconds));
        QVERIFY(WindowDriver::cell(plan, 1, Plan::Minutes).endsWith(QStringLiteral(" с")));
        QVERIFY(WindowDriver::cell(plan, 1, Plan::Problems).isEmpty());

        WindowDriver::editCell(plan, 1, Plan::Factor, QStringLiteral("32767"));
        QVERIFY(WindowDriver::cell(plan, 1, Plan::Problems)
                    .contains(QStringLiteral("урокът приема от 1 до 32767 с")));
        QVERIFY(driver.access.problemList()->item(0)->text().contains(
            QStringLiteral("урокът не приема такъв файл")));
    }

    void informationItems_openOnlyWhenEveryFlagNamingThemIsOn()
    {
        WindowDriver driver;
        QVERIFY(driver.show());
        for (int n : {19, 20, 22, 23}) {
            QCheckBox* box = driver.access.flagBox(n);
            QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(4, box->height() / 2));
        }
        const QString open = QStringLiteral("отворен");
        const QString closed = QStringLiteral("затворен");
        const QStringList expected = {closed, open, open, open, closed, open, closed, open, open};
        for (int i = 1; i <= 9; ++i)
            QCOMPARE(driver.access.informationState(i), expected[i - 1]);
    }
};

QTEST_MAIN(LiveCheckTest)
#include "LiveCheckTest.moc"

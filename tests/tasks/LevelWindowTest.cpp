#include "LessonFixture.h"
#include "ListClick.h"
#include "MenuClick.h"
#include "content/NumberText.h"
#include "settings/LevelMultiplier.h"

#include <QTest>

using testing_support::ConfigFileBuilder;
using testing_support::controls;
using testing_support::LessonFixture;
using testing_support::state;

namespace {

constexpr int kLevels = tasks::kLevelList;
constexpr int kKinds = tasks::kKindList;

const QString kConfirmChange = QStringLiteral("Да премина ли към друга задача?");
const QString kRaisedDifficulty =
    QStringLiteral("Задачата е с повишена трудност! \r\nСмятате ли, че ще се справите?");

// Starts a lesson with the task list, both level lists and the additional tasks open
// (15 of the 20 tasks offered), opens the tasks window and starts task 3.
tasks::TasksWindow& startTask3(LessonFixture& fixture, int flag25 = 0)
{
    ConfigFileBuilder config;
    config.flag(1).flag(4).flag(8).flag(14).flag(16).flag(26).flag(25, flag25);
    fixture.start(&config);
    controls(fixture.window()).mnu_Wyprosi->trigger();
    tasks::TasksWindow& tasks = fixture.tasks();
    fixture.platform.answers = {core::Button::Yes};
    controls(tasks).List_Un[1]->select(2);
    controls(tasks).Text_Un[0]->setText(QStringLiteral("отговор на трета"));
    fixture.platform.shown.clear();
    return tasks;
}

tasks::LevelWindow& openLevels(LessonFixture& fixture)
{
    controls(fixture.tasks()).mnu_Tip_Wid->trigger();
    return fixture.run->levelWindow();
}

// Clicks the line with the given text, as the pupil would; false unless the list shows it
// exactly once.
[[nodiscard]] bool clickLine(ui::ListBox& list, const QString& line)
{
    return list.findItems(line, Qt::MatchExactly).size() == 1 &&
           testing_support::clickEntry(list, line);
}

// Lets the task in progress run for a few seconds; gives the time it has left.
double runTaskClock(LessonFixture& fixture, tasks::TasksWindow& tasks)
{
    fixture.clock.now += 5000;
    tasks.Timer_n_Timer();
    return tasks.remainingSeconds();
}

double fullTime(LessonFixture& fixture, int task)
{
    const content::LessonContent& lesson = fixture.content();
    return settings::levelMultiplier(content::readNumber(lesson.Wremena[4].item(task))) *
           content::readNumber(lesson.Wremena[1].item(task));
}

QStringList levelLines(const QList<int>& tasks, int level)
{
    QStringList lines;
    for (int task : tasks)
        lines.append(QStringLiteral("Сложност %1 за задача %2").arg(level).arg(task));
    return lines;
}

} // namespace

// The additional tasks and the window that lists the tasks by level and by kind.
class LevelWindowTest : public QObject
{
    Q_OBJECT

private slots:
    void additionalTasks_offerEveryTaskAndKeepTheTaskInProgress()
    {
        LessonFixture fixture;
        tasks::TasksWindow& tasks = startTask3(fixture);
        QAction* more = controls(tasks).mnu_All_zadachi;
        QVERIFY(more->isEnabled());
        QCOMPARE(more->iconText(), QStringLiteral("+ 5 задачи"));
        const double remaining = runTaskClock(fixture, tasks);

        more->trigger();
        const ui::ListBox& list = *controls(tasks).List_Un[1];
        QCOMPARE(list.count(), 20);
        QCOMPARE(list.items(), fixture.content().Uslowie_L[0].items().mid(1));
        QCOMPARE(list.selectedIndex(), 2);
        QCOMPARE(list.selectedItems().size(), 1);
        QCOMPARE(state(tasks).CurrentTask, 3);
        QCOMPARE(controls(tasks).Text_Un[0]->text(), QStringLiteral("отговор на трета"));
        QCOMPARE(tasks.remainingSeconds(), remaining);
        QVERIFY(fixture.platform.shown.isEmpty());
        QVERIFY(!more->isEnabled());
        QCOMPARE(more->iconText(), QStringLiteral("+0 задачи"));
    }

    void returnToLesson_hidesTheLevelWindow()
    {
        LessonFixture fixture;
        tasks::TasksWindow& tasks = startTask3(fixture);
        QVERIFY(testing_support::clickMenuEntry(tasks, controls(tasks).mnu_Tip_Wid));
        const tasks::LevelWindow& levels = fixture.run->levelWindow();
        QVERIFY(levels.isVisible());
        QVERIFY(testing_support::clickMenuEntry(tasks, controls(tasks).mnu_IzhodN));
        QVERIFY(fixture.window().isVisible());
        QVERIFY(!levels.isVisible());
    }

    void levelWindow_listsTheTasksOnOfferSorted()
    {
        LessonFixture fixture;
        tasks::TasksWindow& tasks = startTask3(fixture);
        tasks::LevelWindow& levels = openLevels(fixture);
        QVERIFY(levels.isVisible());
        QVERIFY(!levels.isModal());
        QCOMPARE(levels.windowTitle(), QStringLiteral("Тип и сложност на задачи"));

        const QStringList byLevel = controls(levels).Wremena[kLevels]->items();
        QCOMPARE(byLevel.size(), 15);
        QCOMPARE(byLevel.mid(0, 4), levelLines({1, 13, 15, 2}, 1));
        QCOMPARE(byLevel.mid(9), levelLines({10, 11, 12, 14, 6, 7}, 2));
        const QStringList byKind = controls(levels).Wremena[kKinds]->items();
        QCOMPARE(byKind.size(), 15);
        QCOMPARE(byKind.mid(0, 3),
                 (QStringList{QStringLiteral("работа с цифри за задача 10"),
                              QStringLiteral("работа с цифри за задача 9"),
                              QStringLiteral("размяна на елементи за задача 15")}));
        for (int list : {kLevels, kKinds}) {
            QCOMPARE(controls(levels).Wremena[list]->selectedIndex(), -1);
            QVERIFY(controls(levels).Wremena[list]->isEnabled());
        }

        // The close box only hides the window; the next opening lists the tasks on offer then.
        levels.close();
        QVERIFY(!levels.isVisible());
        controls(tasks).mnu_All_zadachi->trigger();
        QCOMPARE(&openLevels(fixture), &levels);
        QCOMPARE(controls(levels).Wremena[kLevels]->count(), 20);
        QCOMPARE(controls(levels).Wremena[kKinds]->count(), 20);
        QVERIFY(tasks.isVisible());
    }

    void openedWindowTakingTheFocus_picksNothing()
    {
        LessonFixture fixture;
        tasks::TasksWindow& tasks = startTask3(fixture);
        tasks::LevelWindow& levels = openLevels(fixture);
        QVERIFY(QTest::qWaitForWindowActive(&levels));
        QVERIFY(levels.isVisible());
        QVERIFY(controls(levels).Wremena[kLevels]->hasFocus());
        QCOMPARE(controls(levels).Wremena[kLevels]->selectedIndex(), -1);
        QCOMPARE(controls(tasks).List_Un[1]->selectedIndex(), 2);
        QCOMPARE(fixture.content().List_Ur[1].item(2), QStringLiteral("3"));
    }

    void startUpFlags_lockTheLists_data()
    {
        QTest::addColumn<int>("flag8");
        QTest::addColumn<int>("flag26");
        QTest::newRow("both off") << 0 << 0;
        QTest::newRow("levels only") << 1 << 0;
        QTest::newRow("kinds only") << 0 << 1;
    }

    void startUpFlags_lockTheLists()
    {
        QFETCH(int, flag8);
        QFETCH(int, flag26);
        LessonFixture fixture;
        ConfigFileBuilder config;
        config.flag(8, flag8).flag(26, flag26);
        fixture.start(&config);
        tasks::LevelControls& levels = controls(fixture.run->levelWindow());
        QCOMPARE(levels.Wremena[kLevels]->isEnabled(), flag8 == 1);
        QCOMPARE(levels.Wremena[kKinds]->isEnabled(), flag26 == 1);
    }

    void pickWhileTask3Runs_data()
    {
        QTest::addColumn<int>("flag25");
        QTest::addColumn<int>("list");
        QTest::addColumn<QString>("line");
        QTest::addColumn<QList<core::Button>>("answers");
        QTest::addColumn<QStringList>("asked");
        QTest::addColumn<int>("shownTask");

        const QString level12 = QStringLiteral("Сложност 2 за задача 12");
        const QString kind12 = QStringLiteral("търсене на цифра за задача 12");
        const auto yes = core::Button::Yes;
        const auto no = core::Button::No;
        QTest::newRow("level line, flag 25 warns")
            << 1 << kLevels << level12 << QList<core::Button>{yes, yes}
            << QStringList{kConfirmChange, kRaisedDifficulty} << 12;
        QTest::newRow("kind line, no warning") << 0 << kKinds << kind12 << QList<core::Button>{yes}
                                               << QStringList{kConfirmChange} << 12;
        QTest::newRow("change declined") << 0 << kLevels << level12 << QList<core::Button>{no}
                                         << QStringList{kConfirmChange} << 3;
        QTest::newRow("raised difficulty declined")
            << 1 << kKinds << kind12 << QList<core::Button>{yes, no}
            << QStringList{kConfirmChange, kRaisedDifficulty} << 3;
    }

    void pickWhileTask3Runs()
    {
        QFETCH(int, flag25);
        QFETCH(int, list);
        QFETCH(QString, line);
        QFETCH(QList<core::Button>, answers);
        QFETCH(QStringList, asked);
        QFETCH(int, shownTask);
        LessonFixture fixture;
        tasks::TasksWindow& tasks = startTask3(fixture, flag25);
        const double remaining = runTaskClock(fixture, tasks);
        tasks::LevelWindow& levels = openLevels(fixture);
        fixture.platform.answers = std::deque<core::Button>(answers.begin(), answers.end());

        QVERIFY(clickLine(*controls(levels).Wremena[list], line));
        QVERIFY(!levels.isVisible());
        QStringList shown;
        for (const core::Message& message : std::as_const(fixture.platform.shown))
            shown.append(message.text);
        QCOMPARE(shown, asked);
        QCOMPARE(controls(tasks).List_Un[1]->selectedIndex(), shownTask - 1);
        QCOMPARE(state(tasks).CurrentTask, shownTask);
        QCOMPARE(fixture.content().List_Ur[1].item(2), QString::number(shownTask));
        // The task picked starts with its full time; a task the pupil stays with keeps its own.
        QCOMPARE(tasks.remainingSeconds(), shownTask == 3 ? remaining : fullTime(fixture, 12));
        if (shownTask == 3)
            QCOMPARE(controls(tasks).Text_Un[0]->text(), QStringLiteral("отговор на трета"));
    }

    void pickOfTheTaskInProgress_changesNothing()
    {
        LessonFixture fixture;
        tasks::TasksWindow& tasks = startTask3(fixture);
        const double remaining = runTaskClock(fixture, tasks);
        tasks::LevelWindow& levels = openLevels(fixture);

        QVERIFY(clickLine(*controls(levels).Wremena[kLevels],
                          QStringLiteral("Сложност 1 за задача 3")));
        QVERIFY(!levels.isVisible());
        QVERIFY(fixture.platform.shown.isEmpty());
        QCOMPARE(tasks.remainingSeconds(), remaining);
        QCOMPARE(controls(tasks).Text_Un[0]->text(), QStringLiteral("отговор на трета"));

        ui::ListBox& taskList = *controls(tasks).List_Un[1];
        taskList.scrollToItem(taskList.item(2));
        QTest::mouseClick(taskList.viewport(), Qt::LeftButton, {},
                          taskList.visualItemRect(taskList.item(2)).center());
        QCOMPARE(tasks.remainingSeconds(), remaining);
        QCOMPARE(controls(tasks).Text_Un[0]->text(), QStringLiteral("отговор на трета"));
    }

    void pickOfAnExpiredTask_leavesItExpired()
    {
        LessonFixture fixture;
        tasks::TasksWindow& tasks = startTask3(fixture);
        fixture.content().Wremena[0].setItem(8, QStringLiteral("0"));
        fixture.content().Wremena[1].setItem(8, QStringLiteral("0"));
        tasks::LevelWindow& levels = openLevels(fixture);

        QVERIFY(clickLine(*controls(levels).Wremena[kKinds],
                          QStringLiteral("търсене на абсолютна стойност за задача 8")));
        QCOMPARE(state(tasks).CurrentTask, 8);
        QCOMPARE(tasks.remainingSeconds(), 0.0);
        QCOMPARE(fixture.content().Wremena[0].item(8), QStringLiteral("0"));
        QCOMPARE(fixture.content().Wremena[1].item(8), QStringLiteral("0"));
    }

    void lineNamingNoOfferedTask_changesNothing_data()
    {
        QTest::addColumn<QString>("line");
        QTest::newRow("beyond the list") << QStringLiteral("Сложност 1 за задача 99");
        QTest::newRow("no number") << QStringLiteral("Сложност 1 за задача");
    }

    void lineNamingNoOfferedTask_changesNothing()
    {
        QFETCH(QString, line);
        LessonFixture fixture;
        tasks::TasksWindow& tasks = startTask3(fixture);
        tasks::LevelWindow& levels = openLevels(fixture);
        ui::ListBox& list = *controls(levels).Wremena[kLevels];
        list.addItem(line);

        QVERIFY(clickLine(list, line));
        QVERIFY(levels.isVisible());
        QVERIFY(fixture.platform.shown.isEmpty());
        QCOMPARE(controls(tasks).List_Un[1]->selectedIndex(), 2);
        QCOMPARE(fixture.content().List_Ur[1].item(2), QStringLiteral("3"));
    }
};

QTEST_MAIN(LevelWindowTest)
#include "LevelWindowTest.moc"

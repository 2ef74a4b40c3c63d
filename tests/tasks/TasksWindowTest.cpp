#include "LessonFixture.h"
#include "ListClick.h"

#include <QApplication>
#include <QTest>

using testing_support::clickEntry;
using testing_support::ConfigFileBuilder;
using testing_support::controls;
using testing_support::LessonFixture;
using testing_support::state;

namespace {

// Starts a lesson whose task list and dictionary are open and opens the tasks window.
tasks::TasksWindow& openTasks(LessonFixture& fixture,
                              ConfigFileBuilder config = ConfigFileBuilder())
{
    config.flag(1).flag(4).flag(16);
    fixture.start(&config);
    controls(fixture.window()).mnu_Wyprosi->trigger();
    return fixture.tasks();
}

} // namespace

// The tasks window: terms and their definitions, tasks with their statements and answers.
class TasksWindowTest : public QObject
{
    Q_OBJECT

private slots:
    void firstOpening_showsTask1WithoutAsking()
    {
        LessonFixture fixture;
        tasks::TasksWindow& tasks = openTasks(fixture);
        QVERIFY(fixture.platform.shown.isEmpty());
        QCOMPARE(controls(tasks).List_Un[1]->selectedIndex(), 0);
        QCOMPARE(state(tasks).CurrentTask, 1);
        QCOMPARE(fixture.content().List_Ur[1].item(2), QStringLiteral("0"));
        QVERIFY(!controls(tasks).Text_Un[0]->isReadOnly());
        QCOMPARE(tasks.windowTitle(), QStringLiteral("Комбиниран урок - задачи + речник"));

        QStringList lines = fixture.content().Uslowie_L[1].items().mid(2, 9);
        QCOMPARE(controls(tasks).Text_Un[2]->text(),
                 QStringLiteral("\r\n") + lines.join(QStringLiteral("\r\n")));
        QCOMPARE(state(tasks).DisplayKind, 1);
        QCOMPARE(controls(tasks).Picture_Un[0]->picture().source(),
                 fixture.content().Grafika_G[1].source());
    }

    // A sheet of six items, shorter than its line ranges: the items past its end read as empty.
    void sixItemSheet_readsFourLinesAndFiveEmptyOnes()
    {
        LessonFixture fixture;
        tasks::TasksWindow& tasks = openTasks(fixture);
        core::TextList& shortSheet = fixture.content().Uslowie_L[2];
        shortSheet = core::TextList(shortSheet.items().mid(0, 6));
        fixture.platform.answers = {core::Button::Yes};
        controls(tasks).List_Un[1]->select(1);
        const QStringList sheet = fixture.content().Uslowie_L[2].items();
        QCOMPARE(controls(tasks).Text_Un[2]->text(),
                 QStringLiteral("\r\n") + sheet.mid(2).join(QStringLiteral("\r\n")) +
                     QString(QStringLiteral("\r\n")).repeated(5));
        QVERIFY(controls(tasks).Picture_Un[0]->picture().isEmpty());
    }

    void task4_hasNoPicture()
    {
        LessonFixture fixture;
        tasks::TasksWindow& tasks = openTasks(fixture);
        controls(tasks).List_Un[1]->select(3);
        QVERIFY(controls(tasks).Picture_Un[0]->picture().isEmpty());
    }

    void answers_areKeptPerTask()
    {
        LessonFixture fixture;
        tasks::TasksWindow& tasks = openTasks(fixture);
        controls(tasks).List_Un[1]->select(2);
        controls(tasks).Text_Un[0]->setText(QStringLiteral("отговор на трета\r\nвтори ред"));
        controls(tasks).List_Un[1]->select(3);
        QCOMPARE(controls(tasks).Text_Un[0]->text(), QString());
        controls(tasks).Text_Un[0]->setText(QStringLiteral("четвърта"));
        controls(tasks).List_Un[1]->select(2);
        QCOMPARE(controls(tasks).Text_Un[0]->text(),
                 QStringLiteral("отговор на трета\r\nвтори ред"));
        QCOMPARE(fixture.content().List_Un[3].item(4), QStringLiteral("четвърта"));
    }

    // Every task's answer starts out as a blank: the box shows it empty, so the pupil's typing
    // starts at the left margin, and a task left untouched keeps its blank.
    void untouchedAnswer_showsEmptyAndKeepsItsBlank()
    {
        LessonFixture fixture;
        tasks::TasksWindow& tasks = openTasks(fixture);
        tasks::TasksControls& boxes = controls(tasks);
        QApplication::setActiveWindow(&tasks);
        QVERIFY(QTest::qWaitForWindowActive(&tasks));
        const core::TextList& answers = fixture.content().List_Un[3];
        QCOMPARE(answers.item(2), QStringLiteral(" "));

        QVERIFY(clickEntry(*boxes.List_Un[1], boxes.List_Un[1]->itemText(1)));
        QCOMPARE(boxes.Text_Un[0]->text(), QString());
        QTest::mouseClick(boxes.Text_Un[0]->viewport(), Qt::LeftButton);
        QCOMPARE(QApplication::focusWidget(), boxes.Text_Un[0]);
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("int a[5];"));
        QCOMPARE(boxes.Text_Un[0]->text(), QStringLiteral("int a[5];"));

        QVERIFY(clickEntry(*boxes.List_Un[1], boxes.List_Un[1]->itemText(2)));
        QCOMPARE(answers.item(2), QStringLiteral("int a[5];"));
        QVERIFY(clickEntry(*boxes.List_Un[1], boxes.List_Un[1]->itemText(3)));
        QCOMPARE(answers.item(3), QStringLiteral(" "));
        boxes.mnu_IzhodN->trigger();
        QCOMPARE(answers.item(4), QStringLiteral(" "));
    }

    void taskChange_asksMessage2()
    {
        LessonFixture fixture;
        tasks::TasksWindow& tasks = openTasks(fixture);
        controls(tasks).List_Un[1]->select(4);
        QCOMPARE(fixture.platform.shown.size(), 1);
        QCOMPARE(fixture.platform.shown[0].text, QStringLiteral("Да премина ли към друга задача?"));
        QCOMPARE(fixture.platform.shown[0].style, 260);
        QCOMPARE(state(tasks).CurrentTask, 5);
        QVERIFY(controls(tasks).Timer_n.isActive());
    }

    void decliningTheChange_keepsTheTaskInProgress()
    {
        LessonFixture fixture;
        tasks::TasksWindow& tasks = openTasks(fixture);
        controls(tasks).List_Un[1]->select(4);
        controls(tasks).Text_Un[0]->setText(QStringLiteral("пета задача"));
        fixture.clock.now += 1000;
        tasks.Timer_n_Timer();
        const double remaining = tasks.remainingSeconds();
        fixture.platform.answers = {core::Button::No};
        controls(tasks).List_Un[1]->select(6);
        QCOMPARE(controls(tasks).List_Un[1]->selectedIndex(), 4);
        QCOMPARE(state(tasks).CurrentTask, 5);
        QCOMPARE(controls(tasks).Text_Un[0]->text(), QStringLiteral("пета задача"));
        QCOMPARE(tasks.remainingSeconds(), remaining);
        QVERIFY(controls(tasks).Timer_n.isActive());
    }

    void decliningWhileTask1RunsKeepsTask1()
    {
        LessonFixture fixture;
        tasks::TasksWindow& tasks = openTasks(fixture);
        fixture.platform.answers = {core::Button::No};
        controls(tasks).List_Un[1]->select(3);
        QCOMPARE(controls(tasks).List_Un[1]->selectedIndex(), 0);
        QCOMPARE(state(tasks).CurrentTask, 1);
        QCOMPARE(fixture.content().List_Ur[1].item(2), QStringLiteral("1"));
    }

    void decliningByMouseOrKey_keepsTheTaskInProgressHighlighted_data()
    {
        QTest::addColumn<int>("chosenRow"); // -1: the down arrow
        QTest::addColumn<QString>("answers");
        QTest::newRow("click declined") << 4 << QStringLiteral("N");
        QTest::newRow("down arrow declined") << -1 << QStringLiteral("N");
        QTest::newRow("raised difficulty declined") << 5 << QStringLiteral("YN");
    }

    void decliningByMouseOrKey_keepsTheTaskInProgressHighlighted()
    {
        QFETCH(int, chosenRow);
        QFETCH(QString, answers);
        LessonFixture fixture;
        tasks::TasksWindow& tasks = openTasks(fixture, ConfigFileBuilder().flag(25));
        QVERIFY(QTest::qWaitForWindowExposed(&tasks));
        ui::ListBox& list = *controls(tasks).List_Un[1];
        const auto click = [&](int row) {
            QTest::mouseClick(list.viewport(), Qt::LeftButton, {},
                              list.visualItemRect(list.item(row)).center());
        };
        fixture.platform.answers = {core::Button::Yes};
        click(1);
        QCOMPARE(state(tasks).CurrentTask, 2);
        const QString statement = controls(tasks).Text_Un[2]->text();

        for (const QChar answer : answers)
            fixture.platform.answers.push_back(answer == u'Y' ? core::Button::Yes
                                                              : core::Button::No);
        if (chosenRow < 0)
            QTest::keyClick(&list, Qt::Key_Down);
        else
            click(chosenRow);
        QVERIFY(fixture.platform.answers.empty());
        QCOMPARE(state(tasks).CurrentTask, 2);
        QCOMPARE(list.selectedIndex(), 1);
        QCOMPARE(list.selectedItems(), QList<QListWidgetItem*>{list.item(1)});
        QCOMPARE(controls(tasks).Text_Un[2]->text(), statement);
    }

    void raisedDifficulty_warnsWithFlag25()
    {
        LessonFixture fixture;
        tasks::TasksWindow& tasks = openTasks(fixture, ConfigFileBuilder().flag(25));
        controls(tasks).List_Un[1]->select(1);
        controls(tasks).Text_Un[0]->setText(QStringLiteral("втора"));
        fixture.platform.shown.clear();
        fixture.platform.answers = {core::Button::Yes, core::Button::No};
        controls(tasks).List_Un[1]->select(5); // task 6 is of level 2
        QCOMPARE(fixture.platform.shown.size(), 2);
        QCOMPARE(
            fixture.platform.shown[1].text,
            QStringLiteral("Задачата е с повишена трудност! \r\nСмятате ли, че ще се справите?"));
        QCOMPARE(controls(tasks).List_Un[1]->selectedIndex(), 1);
        QCOMPARE(state(tasks).CurrentTask, 2);
        QCOMPARE(controls(tasks).Text_Un[0]->text(), QStringLiteral("втора"));
    }

    // The raised difficulty of the task in progress was accepted when it was chosen: coming
    // back to it asks nothing.
    void raisedDifficulty_isNotAskedAgainForTheTaskInProgress_data()
    {
        QTest::addColumn<int>("clickedTask");
        QTest::addColumn<QStringList>("asked");
        QTest::newRow("change declined")
            << 7 << QStringList{QStringLiteral("Да премина ли към друга задача?")};
        QTest::newRow("the task in progress clicked again") << 6 << QStringList();
    }

    void raisedDifficulty_isNotAskedAgainForTheTaskInProgress()
    {
        QFETCH(int, clickedTask);
        QFETCH(QStringList, asked);
        LessonFixture fixture;
        tasks::TasksWindow& tasks = openTasks(fixture, ConfigFileBuilder().flag(25));
        QVERIFY(QTest::qWaitForWindowExposed(&tasks));
        ui::ListBox& list = *controls(tasks).List_Un[1];
        fixture.platform.answers = {core::Button::Yes, core::Button::Yes};
        QVERIFY(clickEntry(list, list.itemText(5))); // task 6 is of level 2
        QCOMPARE(state(tasks).CurrentTask, 6);
        QCOMPARE(fixture.platform.shown.size(), 2);
        fixture.platform.shown.clear();

        fixture.platform.answers = {core::Button::No};
        QVERIFY(clickEntry(list, list.itemText(clickedTask - 1)));

        QStringList shown;
        for (const core::Message& message : fixture.platform.shown)
            shown.append(message.text);
        QCOMPARE(shown, asked);
        QCOMPARE(state(tasks).CurrentTask, 6);
        QCOMPARE(list.selectedIndex(), 5);
    }

    void leaving_recordsTaskAnswerAndTime()
    {
        LessonFixture fixture;
        tasks::TasksWindow& tasks = openTasks(fixture);
        controls(tasks).List_Un[1]->select(2);
        controls(tasks).Text_Un[0]->setText(QStringLiteral("решение"));
        fixture.clock.now += 109'500;
        tasks.Timer_n_Timer();
        controls(tasks).mnu_IzhodN->trigger();
        QCOMPARE(fixture.content().List_Un[3].item(3), QStringLiteral("решение"));
        QCOMPARE(fixture.content().List_Ur[1].item(2), QStringLiteral("2"));
        QCOMPARE(fixture.content().List_Ur[1].item(3), QStringLiteral("2990.5"));
    }

    void closeBox_returnsToTheLesson()
    {
        LessonFixture fixture;
        tasks::TasksWindow& tasks = openTasks(fixture);
        QVERIFY(tasks.isVisible());
        tasks.close();
        QVERIFY(!tasks.isVisible());
        QVERIFY(fixture.window().isVisible());
        QVERIFY(controls(fixture.window()).Timer1.isActive());
    }

    void withoutTasks_opensWithNoTaskChosen()
    {
        LessonFixture fixture;
        fixture.start();
        fixture.window().mnu_Wyprosi_Click();
        tasks::TasksWindow& tasks = fixture.tasks();
        QVERIFY(tasks.isVisible());
        QCOMPARE(controls(tasks).List_Un[1]->selectedIndex(), -1);
        QCOMPARE(controls(tasks).Text_Un[2]->text(), QString());
        controls(tasks).mnu_IzhodN->trigger();
        QVERIFY(fixture.window().isVisible());
    }

    void terms_areSortedAndShowTheirOwnDefinition()
    {
        LessonFixture fixture;
        tasks::TasksWindow& tasks = openTasks(fixture);
        const QStringList terms = controls(tasks).List_Un[0]->items();
        QCOMPARE(terms.size(), 20);
        QCOMPARE(terms.first(), QStringLiteral("break"));
        QCOMPARE(terms.mid(0, 4),
                 (QStringList{QStringLiteral("break"), QStringLiteral("continue"),
                              QStringLiteral("goto"), QStringLiteral("srand, rand ")}));
        QCOMPARE(terms.at(4), QStringLiteral("аритметични операции"));

        const int arithmetic = terms.indexOf(QStringLiteral("аритметични операции"));
        controls(tasks).List_Un[0]->select(arithmetic);
        QCOMPARE(controls(tasks).Text_Un[1]->text(), fixture.content().Glos[1]);
        QCOMPARE(state(tasks).TermIndex, 1);
        QCOMPARE(fixture.content().List_Ur[1].item(1), QString::number(arithmetic));
        QCOMPARE(controls(tasks).Picture_Un[0]->picture().source(),
                 fixture.content().Grafika_G[9].source());

        controls(tasks).List_Un[0]->select(terms.indexOf(QStringLiteral("аритметични функции")));
        QCOMPARE(state(tasks).TermIndex, 2);
        QVERIFY(controls(tasks).Picture_Un[0]->picture().isEmpty());
    }

    void termPastTheDefinitions_showsNoDefinition()
    {
        // Only a lesson run without the load's check has more terms than definitions.
        content::LessonContent lesson = content::builtInLesson();
        for (int term = 21; term <= 30; ++term)
            lesson.glos_All.add(QStringLiteral("термин %1").arg(term));
        LessonFixture fixture;
        ConfigFileBuilder().flag(1).flag(4).flag(16).writeTo(fixture.folder.path());
        fixture.startWith(std::move(lesson));
        controls(fixture.window()).mnu_Wyprosi->trigger();
        tasks::TasksWindow& tasks = fixture.tasks();
        QVERIFY(clickEntry(*controls(tasks).List_Un[0], QStringLiteral("термин 29")));
        QCOMPARE(state(tasks).TermIndex, 29);
        QCOMPARE(controls(tasks).Text_Un[1]->text(), QString());
    }

    void focus_highlightsTheBoxThePupilClicks()
    {
        LessonFixture fixture;
        tasks::TasksWindow& tasks = openTasks(fixture);
        QCOMPARE(state(tasks).FocusedBox, 2);
        QVERIFY(QTest::qWaitForWindowActive(&tasks));
        for (const int clicked : {0, 3, 4, 1, 0}) {
            QTest::mouseClick(controls(tasks).Text_Un[clicked]->viewport(), Qt::LeftButton);
            QCOMPARE(state(tasks).FocusedBox, clicked);
            for (int box = 0; box <= 4; ++box)
                QCOMPARE(controls(tasks).Text_Un[box]->palette().color(QPalette::Base),
                         box == clicked ? QColor(125, 110, 105) : QColor(0, 128, 0));
        }
    }
};

QTEST_MAIN(TasksWindowTest)
#include "TasksWindowTest.moc"

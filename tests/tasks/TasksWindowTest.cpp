#include "LessonFixture.h"

#include <QTest>

using testing_support::ConfigFileBuilder;
using testing_support::LessonFixture;

namespace {

// Starts a lesson whose task list and dictionary are open and opens the tasks window.
tasks::TasksWindow& openTasks(LessonFixture& fixture,
                              ConfigFileBuilder config = ConfigFileBuilder())
{
    config.flag(1).flag(4).flag(16);
    fixture.start(&config);
    fixture.window().mnu_Wyprosi->trigger();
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
        QCOMPARE(tasks.List_Un[1]->selectedIndex(), 0);
        QCOMPARE(tasks.CurrentTask, 1);
        QCOMPARE(fixture.content().List_Ur[1].item(2), QStringLiteral("0"));
        QVERIFY(!tasks.Text_Un[0]->isReadOnly());
        QCOMPARE(tasks.windowTitle(), QStringLiteral("Комбиниран урок - задачи + речник"));

        QStringList lines = fixture.content().Uslowie_L[1].items().mid(2, 9);
        QCOMPARE(tasks.Text_Un[2]->text(),
                 QStringLiteral("\r\n") + lines.join(QStringLiteral("\r\n")));
        QCOMPARE(tasks.DisplayKind, 1);
        QCOMPARE(tasks.Picture_Un[0]->picture().source(), fixture.content().Grafika_G[6].source());
    }

    void sixItemSheet_readsFourLinesAndFiveEmptyOnes()
    {
        LessonFixture fixture;
        tasks::TasksWindow& tasks = openTasks(fixture);
        fixture.platform.answers = {core::Button::Yes};
        tasks.List_Un[1]->select(1);
        const QStringList sheet = fixture.content().Uslowie_L[2].items();
        QCOMPARE(tasks.Text_Un[2]->text(), QStringLiteral("\r\n") +
                                               sheet.mid(2).join(QStringLiteral("\r\n")) +
                                               QString(QStringLiteral("\r\n")).repeated(5));
        QVERIFY(tasks.Picture_Un[0]->picture().source() == fixture.content().Grafika_G[7].source());
    }

    void task3_hasNoPicture()
    {
        LessonFixture fixture;
        tasks::TasksWindow& tasks = openTasks(fixture);
        tasks.List_Un[1]->select(2);
        QVERIFY(tasks.Picture_Un[0]->picture().isEmpty());
    }

    void answers_areKeptPerTask()
    {
        LessonFixture fixture;
        tasks::TasksWindow& tasks = openTasks(fixture);
        tasks.List_Un[1]->select(2);
        tasks.Text_Un[0]->setText(QStringLiteral("отговор на трета\r\nвтори ред"));
        tasks.List_Un[1]->select(3);
        QCOMPARE(tasks.Text_Un[0]->text(), QStringLiteral(" "));
        tasks.Text_Un[0]->setText(QStringLiteral("четвърта"));
        tasks.List_Un[1]->select(2);
        QCOMPARE(tasks.Text_Un[0]->text(), QStringLiteral("отговор на трета\r\nвтори ред"));
        QCOMPARE(fixture.content().List_Un[3].item(4), QStringLiteral("четвърта"));
    }

    void taskChange_asksMessage2()
    {
        LessonFixture fixture;
        tasks::TasksWindow& tasks = openTasks(fixture);
        tasks.List_Un[1]->select(4);
        QCOMPARE(fixture.platform.shown.size(), 1);
        QCOMPARE(fixture.platform.shown[0].text, QStringLiteral("Да премина ли към друга задача?"));
        QCOMPARE(fixture.platform.shown[0].style, 260);
        QCOMPARE(tasks.CurrentTask, 5);
        QVERIFY(tasks.Timer_n.isActive());
    }

    void decliningTheChange_keepsTheTaskInProgress()
    {
        LessonFixture fixture;
        tasks::TasksWindow& tasks = openTasks(fixture);
        tasks.List_Un[1]->select(4);
        tasks.Text_Un[0]->setText(QStringLiteral("пета задача"));
        tasks.RemainingTime = 1234;
        fixture.platform.answers = {core::Button::No};
        tasks.List_Un[1]->select(6);
        QCOMPARE(tasks.List_Un[1]->selectedIndex(), 4);
        QCOMPARE(tasks.CurrentTask, 5);
        QCOMPARE(tasks.Text_Un[0]->text(), QStringLiteral("пета задача"));
        QCOMPARE(tasks.RemainingTime, 1234.0);
        QVERIFY(tasks.Timer_n.isActive());
    }

    void decliningWhileTask1RunsKeepsTask1()
    {
        LessonFixture fixture;
        tasks::TasksWindow& tasks = openTasks(fixture);
        fixture.platform.answers = {core::Button::No};
        tasks.List_Un[1]->select(3);
        QCOMPARE(tasks.List_Un[1]->selectedIndex(), 0);
        QCOMPARE(tasks.CurrentTask, 1);
        QCOMPARE(fixture.content().List_Ur[1].item(2), QStringLiteral("1"));
    }

    void raisedDifficulty_warnsWithFlag25()
    {
        LessonFixture fixture;
        tasks::TasksWindow& tasks = openTasks(fixture, ConfigFileBuilder().flag(25));
        tasks.List_Un[1]->select(1);
        tasks.Text_Un[0]->setText(QStringLiteral("втора"));
        fixture.platform.shown.clear();
        fixture.platform.answers = {core::Button::Yes, core::Button::No};
        tasks.List_Un[1]->select(5); // task 6 is of level 2
        QCOMPARE(fixture.platform.shown.size(), 2);
        QCOMPARE(
            fixture.platform.shown[1].text,
            QStringLiteral("Задачата е с повишена трудност! \r\nСмятате ли, че ще се справите?"));
        QCOMPARE(tasks.List_Un[1]->selectedIndex(), 1);
        QCOMPARE(tasks.CurrentTask, 2);
        QCOMPARE(tasks.Text_Un[0]->text(), QStringLiteral("втора"));
    }

    void leaving_recordsTaskAnswerAndTime()
    {
        LessonFixture fixture;
        tasks::TasksWindow& tasks = openTasks(fixture);
        tasks.List_Un[1]->select(2);
        tasks.Text_Un[0]->setText(QStringLiteral("решение"));
        tasks.RemainingTime = 2990.5;
        tasks.mnu_IzhodN->trigger();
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
        QVERIFY(fixture.window().Timer1.isActive());
    }

    void withoutTasks_opensWithNoTaskChosen()
    {
        LessonFixture fixture;
        fixture.start();
        fixture.window().mnu_Wyprosi_Click();
        tasks::TasksWindow& tasks = fixture.tasks();
        QVERIFY(tasks.isVisible());
        QCOMPARE(tasks.List_Un[1]->selectedIndex(), -1);
        QCOMPARE(tasks.Text_Un[2]->text(), QString());
        tasks.mnu_IzhodN->trigger();
        QVERIFY(fixture.window().isVisible());
    }

    void terms_areSortedAndShowTheirOwnDefinition()
    {
        LessonFixture fixture;
        tasks::TasksWindow& tasks = openTasks(fixture);
        const QStringList terms = tasks.List_Un[0]->items();
        QCOMPARE(terms.size(), 20);
        QCOMPARE(terms.first(), QStringLiteral("break"));
        QCOMPARE(terms.mid(0, 4),
                 (QStringList{QStringLiteral("break"), QStringLiteral("continue"),
                              QStringLiteral("goto"), QStringLiteral("srand, rand ")}));
        QCOMPARE(terms.at(4), QStringLiteral("аритметични операции"));

        const int arithmetic = terms.indexOf(QStringLiteral("аритметични операции"));
        tasks.List_Un[0]->select(arithmetic);
        QCOMPARE(tasks.Text_Un[1]->text(), fixture.content().Glos[1]);
        QCOMPARE(tasks.TermIndex, 1);
        QCOMPARE(fixture.content().List_Ur[1].item(1), QString::number(arithmetic));
        QCOMPARE(tasks.Picture_Un[0]->picture().source(), fixture.content().Grafika_G[9].source());

        tasks.List_Un[0]->select(terms.indexOf(QStringLiteral("аритметични функции")));
        QCOMPARE(tasks.TermIndex, 2);
        QVERIFY(tasks.Picture_Un[0]->picture().isEmpty());
    }

    void focus_highlightsOneBox()
    {
        LessonFixture fixture;
        tasks::TasksWindow& tasks = openTasks(fixture);
        QCOMPARE(tasks.FocusedBox, 2);
        tasks.Text_Un_GotFocus(0);
        QCOMPARE(tasks.FocusedBox, 0);
        QCOMPARE(tasks.Text_Un[0]->palette().color(QPalette::Base), QColor(125, 110, 105));
        for (int box = 1; box <= 4; ++box)
            QCOMPARE(tasks.Text_Un[box]->palette().color(QPalette::Base), QColor(0, 128, 0));
    }
};

QTEST_MAIN(TasksWindowTest)
#include "TasksWindowTest.moc"

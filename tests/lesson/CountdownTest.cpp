#include "LessonFixture.h"

#include <QTest>

using testing_support::ConfigFileBuilder;
using testing_support::controls;
using testing_support::LessonFixture;
using testing_support::state;

namespace {

// Views each point of the plan to its end, one after the other.
void viewEveryPoint(LessonFixture& fixture)
{
    for (int point = 0; point < 3; ++point) {
        controls(fixture.window()).List_Ur[0]->select(point);
        fixture.runSeconds(16);
    }
}

} // namespace

// The viewing countdown and the two ribbons over a run of ticks.
class CountdownTest : public QObject
{
    Q_OBJECT

private slots:
    void beforeAnyChoice_nothingCountsOrLocks()
    {
        LessonFixture fixture;
        lesson::LessonWindow& window =
            fixture.startWithPlanOpen(ConfigFileBuilder().flag(13).flag(16).flag(19));
        fixture.runSeconds(30);
        QCOMPARE(state(window).PointTime[1], qint16(10));
        QVERIFY(controls(window).mnu_Wyprosi->isEnabled());
        QVERIFY(controls(window).Shape_Lenta[0]->isHidden());
    }

    void timeRibbon_letsItsLabelShowTheTooltip()
    {
        LessonFixture fixture;
        lesson::LessonWindow& window =
            fixture.startWithPlanOpen(ConfigFileBuilder().flag(13).flag(17));
        controls(window).List_Ur[0]->select(0);
        fixture.runSeconds(1);
        for (const ui::Shape* shape :
             {controls(window).Shape_Lenta[0], controls(window).Shape_Lenta[1]}) {
            QVERIFY(shape->shown());
            const QPoint centre = shape->geometry().center();
            QCOMPARE(shape->parentWidget()->childAt(centre), controls(window).Label_U[2]);
        }
    }

    void timeRibbon_drainsInTenSecondsForPoint1()
    {
        LessonFixture fixture;
        lesson::LessonWindow& window =
            fixture.startWithPlanOpen(ConfigFileBuilder().flag(13).flag(17));
        controls(window).List_Ur[0]->select(0);
        QCOMPARE(state(window).RibbonGeom[20], 500.0f);
        fixture.runSeconds(1);
        QVERIFY(controls(window).Shape_Lenta[0]->shown());
        QVERIFY(controls(window).Shape_Lenta[1]->shown());
        QCOMPARE(controls(window).Shape_Lenta[0]->twips().height, 4500.0f);
        QCOMPARE(controls(window).Shape_Lenta[1]->twips().top, 5000.0f);
        QCOMPARE(controls(window).Shape_Lenta[1]->twips().height, 515.0f);
        fixture.runSeconds(9);
        QCOMPARE(controls(window).Shape_Lenta[0]->twips().height, 0.0f);
        QCOMPARE(controls(window).Shape_Lenta[1]->twips().top, 500.0f);
        QCOMPARE(controls(window).Shape_Lenta[1]->twips().height, 5015.0f);
        QCOMPARE(state(window).PointDone[1], quint8(1));
        QCOMPARE(state(window).PointDone[0], quint8(2));
        fixture.runSeconds(1); // the next second hides the ribbon
        QVERIFY(controls(window).Shape_Lenta[0]->isHidden());
        QVERIFY(controls(window).Shape_Lenta[1]->isHidden());
    }

    void twelveSecondCountdown_leavesEightTwips()
    {
        LessonFixture fixture;
        lesson::LessonWindow& window =
            fixture.startWithPlanOpen(ConfigFileBuilder().flag(13).flag(17));
        controls(window).List_Ur[0]->select(1);
        QCOMPARE(state(window).RibbonGeom[20], 416.0f);
        fixture.runSeconds(12);
        QCOMPARE(controls(window).Shape_Lenta[0]->twips().height, 8.0f);
        QCOMPARE(state(window).PointDone[2], quint8(1));
    }

    void progressRibbon_advancesPointByPointToFullGreen()
    {
        LessonFixture fixture;
        lesson::LessonWindow& window =
            fixture.startWithPlanOpen(ConfigFileBuilder().flag(17).flag(19));
        QCOMPARE(state(window).RibbonGeom[30], 3666.0f);
        controls(window).List_Ur[0]->select(0);
        fixture.runSeconds(10);
        QVERIFY(controls(window).Shape_Lenta[2]->shown());
        QCOMPARE(controls(window).Shape_Lenta[3]->twips().width, 3681.0f);
        QCOMPARE(controls(window).Shape_Lenta[2]->twips().left, 4026.0f);
        QCOMPARE(controls(window).Shape_Lenta[2]->twips().width, 7334.0f);
        QVERIFY(controls(window).Label_U[1]->toolTip().contains(QStringLiteral("(зелената)")));

        viewEveryPoint(fixture);
        QCOMPARE(controls(window).Shape_Lenta[2]->twips().width, 0.0f);
        QVERIFY(controls(window).Shape_Lenta[2]->isHidden());
        QCOMPARE(controls(window).Shape_Lenta[3]->twips().width, 11013.0f);
        QCOMPARE(state(window).PointDone[0], quint8(0));
    }

    void progressRibbonOff_staysHidden()
    {
        LessonFixture fixture;
        lesson::LessonWindow& window = fixture.startWithPlanOpen(ConfigFileBuilder().flag(17));
        viewEveryPoint(fixture);
        QVERIFY(controls(window).Shape_Lenta[2]->isHidden());
        QVERIFY(controls(window).Shape_Lenta[3]->isHidden());
    }

    void tasksMenu_overARun_data()
    {
        QTest::addColumn<QList<int>>("flags");
        QTest::addColumn<bool>("atStart");
        QTest::addColumn<bool>("duringFirstPoint");
        QTest::addColumn<bool>("afterFirstPoint");
        QTest::addColumn<bool>("afterEveryPoint");
        QTest::newRow("13 off, 16 off: free only at the end")
            << QList<int>{17} << false << false << false << true;
        QTest::newRow("13 on, 16 off: locked until the end")
            << QList<int>{13, 17} << false << false << false << true;
        QTest::newRow("13 off, 16 on: never locked")
            << QList<int>{16, 17} << true << true << true << true;
        QTest::newRow("13 on, 16 on: locked while counting")
            << QList<int>{13, 16, 17} << true << false << true << true;
    }

    void tasksMenu_overARun()
    {
        QFETCH(QList<int>, flags);
        QFETCH(bool, atStart);
        QFETCH(bool, duringFirstPoint);
        QFETCH(bool, afterFirstPoint);
        QFETCH(bool, afterEveryPoint);
        ConfigFileBuilder config;
        for (int flag : flags)
            config.flag(flag);
        LessonFixture fixture;
        lesson::LessonWindow& window = fixture.startWithPlanOpen(config);
        QCOMPARE(controls(window).mnu_Wyprosi->isEnabled(), atStart);
        controls(window).List_Ur[0]->select(0);
        fixture.runSeconds(3);
        QCOMPARE(controls(window).mnu_Wyprosi->isEnabled(), duringFirstPoint);
        fixture.runSeconds(7);
        QCOMPARE(controls(window).mnu_Wyprosi->isEnabled(), afterFirstPoint);
        viewEveryPoint(fixture);
        QCOMPARE(controls(window).mnu_Wyprosi->isEnabled(), afterEveryPoint);
    }

    void resize_putsTheRibbonsBackUntilTheNextRedraw()
    {
        LessonFixture fixture;
        lesson::LessonWindow& window =
            fixture.startWithPlanOpen(ConfigFileBuilder().flag(13).flag(17).flag(19));
        controls(window).List_Ur[0]->select(0);
        fixture.runSeconds(3);
        window.setClientSizeTwips(11880, 8190 * 2);
        window.Form_Resize();
        QCOMPARE(controls(window).Shape_Lenta[0]->twips().height, 10000.0f);
        QCOMPARE(controls(window).Shape_Lenta[1]->twips().height, 30.0f);
        fixture.runSeconds(1);
        QCOMPARE(controls(window).Shape_Lenta[0]->twips().height, 3000.0f);
    }

    void tickHandler_countsEveryTenthTick()
    {
        LessonFixture fixture;
        lesson::LessonWindow& window = fixture.startWithPlanOpen(ConfigFileBuilder().flag(17));
        controls(window).List_Ur[0]->select(0);
        for (int tick = 0; tick < 9; ++tick)
            window.Timer1_Timer();
        QCOMPARE(state(window).PointTime[1], qint16(10));
        window.Timer1_Timer();
        QCOMPARE(state(window).PointTime[1], qint16(9));
        QCOMPARE(state(window).TickCount, 10);
    }
};

QTEST_MAIN(CountdownTest)
#include "CountdownTest.moc"

/*
 * Drives a lesson window through LessonFixture and checks the per-point viewing countdown, the
 * four Shape_Lenta ribbons, the tasks menu entry and the pixels each counted second repaints. Each
 * test starts a run with the plan open, with ConfigFileBuilder flags that turn the features on,
 * picks a point with List_Ur[0]->select and then advances simulated seconds with runSeconds.
 * Progress is read from state(window) (PointTime, PointDone, RibbonGeom, TickCount) and from the
 * ribbons' twips geometry and visibility. Flag 17 appears in every run that counts, flag 19 in
 * every run that shows the progress ribbons, and flags 13 and 16 decide when mnu_Wyprosi is
 * locked.
 */
#include "LessonFixture.h"
#include "PaintRecorder.h"

#include <QScreen>
#include <QTest>

using testing_support::ConfigFileBuilder;
using testing_support::controls;
using testing_support::LessonFixture;
using testing_support::paintPending;
using testing_support::PaintRecorder;
using testing_support::state;

namespace {

// Shows the lesson window with the ribbons on and counts point 1 down for one second, every
// repaint done; the test counts the seconds from there.
lesson::LessonWindow& showCounting(LessonFixture& fixture)
{
    // Flags 13, 17 and 19: the countdown, its time ribbons and the progress ribbons are all on.
    lesson::LessonWindow& window =
        fixture.startWithPlanOpen(ConfigFileBuilder().flag(13).flag(17).flag(19));
    // Timer1 is stopped before the window is shown, so the waits below that process events add no
    // ticks of their own; time moves only through runSeconds.
    controls(window).Timer1.stop();
    window.show();
    // Without an exposed window nothing is painted, and the paint tests that call this helper
    // would have nothing to compare.
    if (!QTest::qWaitForWindowExposed(&window))
        qFatal("the lesson window was not shown");
    controls(window).List_Ur[0]->select(0);
    // One second after the choice, both time ribbons are shown and each later second is the kind
    // of step the tests measure.
    fixture.runSeconds(1);
    // Flushes the pending repaints, so a PaintRecorder made after this call sees only what later
    // seconds repaint.
    paintPending();
    return window;
}

// Views each point of the plan to its end, one after the other.
void viewEveryPoint(LessonFixture& fixture)
{
    // Sixteen seconds per point covers the ten and twelve seconds that points 1 and 2 are seen to
    // need, so each point is counted to its end.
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
    // Flag 17 is off and no point is chosen, so thirty seconds leave the counter, the menu and the
    // ribbons as they were loaded.
    void beforeAnyChoice_nothingCountsOrLocks()
    {
        LessonFixture fixture;
        lesson::LessonWindow& window =
            fixture.startWithPlanOpen(ConfigFileBuilder().flag(13).flag(16).flag(19));
        fixture.runSeconds(30);
        // 10 is the starting count for point 1, the same value
        // timeRibbon_drainsInTenSecondsForPoint1 counts down from.
        QCOMPARE(state(window).PointTime[1], qint16(10));
        QVERIFY(controls(window).mnu_Wyprosi->isEnabled());
        QVERIFY(controls(window).Shape_Lenta[0]->isHidden());
    }

    void ribbons_letTheirLabelsTakeTheMouseForTheTooltips()
    {
        LessonFixture fixture;
        lesson::LessonWindow& window =
            fixture.startWithPlanOpen(ConfigFileBuilder().flag(13).flag(17).flag(19));
        // Labels 2 and 1 lie over the ribbons; whichever widget childAt finds at a ribbon's centre
        // is the one that gets the mouse and so shows its tooltip.
        const auto& lesson = controls(window);
        const auto labelTakesTheMouse = [&](int ribbon, ui::Label* label) {
            const ui::Shape* shape = lesson.Shape_Lenta[static_cast<std::size_t>(ribbon)];
            // A hidden ribbon fails the check, so each pair is tested only once that ribbon is on
            // screen.
            return shape->shown() && shape->parentWidget()->childAt(shape->geometry().center()) ==
                                         static_cast<QWidget*>(label);
        };
        lesson.List_Ur[0]->select(0);
        fixture.runSeconds(1);
        QVERIFY(labelTakesTheMouse(0, lesson.Label_U[2]));
        QVERIFY(labelTakesTheMouse(1, lesson.Label_U[2]));
        // The second ten seconds after the choice end point 1, and only then are ribbons 2 and 3
        // shown.
        fixture.runSeconds(9); // the point is finished: the progress ribbon is shown
        QVERIFY(labelTakesTheMouse(2, lesson.Label_U[1]));
        QVERIFY(labelTakesTheMouse(3, lesson.Label_U[1]));
    }

    // The changed region is the symmetric difference of each time ribbon's geometry before and
    // after one counted second, in surface coordinates.
    void countedSecond_repaintsOnlyThePixelsTheTimeRibbonMoves()
    {
        LessonFixture fixture;
        lesson::LessonWindow& window = showCounting(fixture);
        const auto& ribbons = controls(window).Shape_Lenta;
        // Geometries are taken after showCounting has flushed its repaints, so the recorder starts
        // from a settled window.
        const QRect remaining = ribbons[0]->geometry();
        const QRect elapsed = ribbons[1]->geometry();

        const PaintRecorder recorder(window);
        fixture.runSeconds(1);
        paintPending();
        // The remaining part leaves a strip at its bottom, the elapsed part takes it at its top.
        const QRegion changed = (QRegion(remaining) ^ ribbons[0]->geometry()) +
                                (QRegion(elapsed) ^ ribbons[1]->geometry());
        // An empty region would make the comparison below pass even if nothing moved.
        QVERIFY(!changed.isEmpty());
        // One second of a ten-second point should move far less than a quarter of the ribbon's
        // height, so a full-ribbon repaint fails here.
        QVERIFY(changed.boundingRect().height() < remaining.height() / 4);
        // The recorder reports window coordinates, so the surface-relative region is shifted by
        // the surface's offset in the window.
        QCOMPARE(recorder.painted(),
                 changed.translated(window.surface()->mapTo(&window, QPoint())));
    }

    void ribbons_drawnWhereTheirGeometrySays()
    {
        LessonFixture fixture;
        lesson::LessonWindow& window = showCounting(fixture);
        // Paints after each second, so the screen holds the sum of small incremental repaints
        // rather than one full redraw.
        const auto countSeconds = [&](int seconds) {
            for (int second = 0; second < seconds; ++second) {
                fixture.runSeconds(1);
                paintPending();
            }
        };
        countSeconds(4);
        // What a second at a time repainted is what the window draws afresh.
        const QImage shown = window.screen()->grabWindow(window.winId()).toImage();
        const QImage drawn = window.grab().toImage();
        QCOMPARE(shown.convertToFormat(drawn.format()), drawn);

        const auto& ribbons = controls(window).Shape_Lenta;
        // Ribbon geometry is in surface coordinates, and colourAt adds the surface's offset to
        // read the window image.
        const QPoint surface = window.surface()->mapTo(&window, QPoint());
        const auto colourAt = [&](QPoint onSurface) {
            return shown.pixelColor(onSurface + surface);
        };
        // Four seconds after showCounting, point 1 is still counting, so ribbon 0 has height left
        // and the progress ribbon 2 is hidden.
        QVERIFY(ribbons[0]->geometry().height() > 0 && ribbons[2]->isHidden());
        QCOMPARE(colourAt(ribbons[0]->geometry().center()), QColor(0xC0, 0xC0, 0x00));
        // bottomLeft is the last row of ribbon 0, and topLeft of ribbon 1 is its first row; both
        // edges are checked where the two ribbons meet.
        QCOMPARE(colourAt(ribbons[0]->geometry().bottomLeft()), QColor(0xC0, 0xC0, 0x00));
        QCOMPARE(colourAt(ribbons[1]->geometry().topLeft()), QColor(0xE0, 0xE0, 0xE0));
        QCOMPARE(colourAt(ribbons[1]->geometry().center()), QColor(0xE0, 0xE0, 0xE0));
        // The pixel just above ribbon 0 gives the surface's own colour, which a hidden ribbon 2
        // must leave untouched.
        const QColor background = colourAt(ribbons[0]->geometry().topLeft() - QPoint(0, 1));
        QVERIFY(background != QColor(0xC0, 0xC0, 0x00));
        QCOMPARE(colourAt(ribbons[2]->geometry().center()), background);

        // One second in showCounting plus four plus five makes the ten seconds of point 1.
        countSeconds(5); // the point is finished: the progress ribbon moves
        const QImage finished = window.screen()->grabWindow(window.winId()).toImage();
        QCOMPARE(finished.convertToFormat(drawn.format()), window.grab().toImage());
        QCOMPARE(finished.pixelColor(ribbons[2]->geometry().center() + surface),
                 QColor(0xC0, 0x00, 0x00));
        QCOMPARE(finished.pixelColor(ribbons[3]->geometry().center() + surface),
                 QColor(0x00, 0xC0, 0x00));
    }

    void timeRibbon_drainsInTenSecondsForPoint1()
    {
        LessonFixture fixture;
        lesson::LessonWindow& window =
            fixture.startWithPlanOpen(ConfigFileBuilder().flag(13).flag(17));
        controls(window).List_Ur[0]->select(0);
        // RibbonGeom[20] is the per-second step: 500 twips, so ten seconds drain the 5000-twip
        // ribbon.
        QCOMPARE(state(window).RibbonGeom[20], 500.0f);
        fixture.runSeconds(1);
        QVERIFY(controls(window).Shape_Lenta[0]->shown());
        QVERIFY(controls(window).Shape_Lenta[1]->shown());
        // After one second: 5000 - 500 = 4500 left; ribbon 1 starts at top 5000 with 500 + 15 =
        // 515 twips.
        QCOMPARE(controls(window).Shape_Lenta[0]->twips().height, 4500.0f);
        QCOMPARE(controls(window).Shape_Lenta[1]->twips().top, 5000.0f);
        QCOMPARE(controls(window).Shape_Lenta[1]->twips().height, 515.0f);
        // Nine more seconds: 4500 - 9 × 500 = 0, ribbon 1's top rises 9 × 500 to 500 and its
        // height grows to 5015.
        fixture.runSeconds(9);
        QCOMPARE(controls(window).Shape_Lenta[0]->twips().height, 0.0f);
        QCOMPARE(controls(window).Shape_Lenta[1]->twips().top, 500.0f);
        QCOMPARE(controls(window).Shape_Lenta[1]->twips().height, 5015.0f);
        QCOMPARE(state(window).PointDone[1], quint8(1));
        QCOMPARE(state(window).PointDone[0], quint8(2));
        // The ribbons stay shown through the last counted second and are hidden only on the tick
        // after it.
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
        // Point 2 is counted over twelve seconds; the step 416 is 5000 / 12 with its fraction
        // dropped.
        QCOMPARE(state(window).RibbonGeom[20], 416.0f);
        fixture.runSeconds(12);
        // The dropped fractions are left over: 5000 - 12 × 416 = 8 twips stay in ribbon 0.
        QCOMPARE(controls(window).Shape_Lenta[0]->twips().height, 8.0f);
        QCOMPARE(state(window).PointDone[2], quint8(1));
    }

    // Flag 13 is off here, and the progress ribbons are checked after each point is finished.
    void progressRibbon_advancesPointByPointToFullGreen()
    {
        LessonFixture fixture;
        lesson::LessonWindow& window =
            fixture.startWithPlanOpen(ConfigFileBuilder().flag(17).flag(19));
        // RibbonGeom[30] is the width the green ribbon 3 gains per finished point.
        QCOMPARE(state(window).RibbonGeom[30], 3666.0f);
        controls(window).List_Ur[0]->select(0);
        fixture.runSeconds(10);
        QVERIFY(controls(window).Shape_Lenta[2]->shown());
        // After point 1: ribbon 3 is 3666 + 15 = 3681 wide and ribbon 2 starts right after it,
        // filling the 7334 twips that are left.
        QCOMPARE(controls(window).Shape_Lenta[3]->twips().width, 3681.0f);
        QCOMPARE(controls(window).Shape_Lenta[2]->twips().left, 4026.0f);
        QCOMPARE(controls(window).Shape_Lenta[2]->twips().width, 7334.0f);
        QVERIFY(controls(window).Label_U[1]->toolTip().contains(QStringLiteral("(зелената)")));

        viewEveryPoint(fixture);
        QCOMPARE(controls(window).Shape_Lenta[2]->twips().width, 0.0f);
        QVERIFY(controls(window).Shape_Lenta[2]->isHidden());
        // After all three points: 3 × 3666 + 15 = 11013, while ribbon 2 has no width left and is
        // hidden.
        QCOMPARE(controls(window).Shape_Lenta[3]->twips().width, 11013.0f);
        QCOMPARE(state(window).PointDone[0], quint8(0));
    }

    void progressRibbonOff_staysHidden()
    {
        LessonFixture fixture;
        // Flag 19 is missing, so however many points are finished, neither progress ribbon is
        // shown.
        lesson::LessonWindow& window = fixture.startWithPlanOpen(ConfigFileBuilder().flag(17));
        viewEveryPoint(fixture);
        QVERIFY(controls(window).Shape_Lenta[2]->isHidden());
        QVERIFY(controls(window).Shape_Lenta[3]->isHidden());
    }

    // Flag 17 is in every row so that the points count; only flags 13 and 16 vary.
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

    // Three seconds in lies inside point 1's ten seconds, ten seconds is its end, and
    // viewEveryPoint then finishes the other points.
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
        // The client height is doubled to 16380 twips, and Form_Resize lays the ribbons out
        // afresh.
        window.setClientSizeTwips(11880, 8190 * 2);
        window.Form_Resize();
        // Resizing three seconds in draws the ribbons as at the start, at the doubled scale: 2 ×
        // 5000 = 10000 and 2 × 15 = 30.
        QCOMPARE(controls(window).Shape_Lenta[0]->twips().height, 10000.0f);
        QCOMPARE(controls(window).Shape_Lenta[1]->twips().height, 30.0f);
        fixture.runSeconds(1);
        // The next counted second redraws ribbon 0 as 3000 twips, the six seconds left times the
        // 500-twip step.
        QCOMPARE(controls(window).Shape_Lenta[0]->twips().height, 3000.0f);
    }

    // Calls the tick handler directly, without runSeconds, to count how many ticks make one
    // second.
    void tickHandler_countsEveryTenthTick()
    {
        LessonFixture fixture;
        lesson::LessonWindow& window = fixture.startWithPlanOpen(ConfigFileBuilder().flag(17));
        controls(window).List_Ur[0]->select(0);
        // Nine ticks leave point 1 at 10; only the tenth takes one second off.
        for (int tick = 0; tick < 9; ++tick)
            window.Timer1_Timer();
        QCOMPARE(state(window).PointTime[1], qint16(10));
        window.Timer1_Timer();
        QCOMPARE(state(window).PointTime[1], qint16(9));
        // TickCount keeps counting every tick; it holds 10 after the tenth.
        QCOMPARE(state(window).TickCount, 10);
    }
};

// Runs the slots as one Qt test executable.
QTEST_MAIN(CountdownTest)
#include "CountdownTest.moc"

/*
 * Checks that the lesson window lays out the controls of both the lesson and the tasks window in
 * proportion to its client area, starting from design rectangles in twips at a client size of
 * 11880 × 8190. laidOut pairs each scaled control with its design rectangle, and compareRects
 * compares within a rounding tolerance and records the mismatch. Each test builds a LessonFixture,
 * starts the lesson, sets the client size and calls Form_Resize itself, then reads each control's
 * twips rectangle. The tasks window is fetched from the fixture either before or after the resize,
 * so both orders of building are covered.
 */
#include "LessonFixture.h"

#include <QTest>

using testing_support::controls;
using testing_support::LessonFixture;
using testing_support::state;

namespace {

// The laid-out controls of both windows with their design rectangles.
std::vector<std::pair<const ui::TwipsPlaceable*, core::TwipsRect>>
laidOut(lesson::LessonWindow& window, tasks::TasksWindow& tasks)
{
    // Rectangles are left, top, width, height in twips at the design client size. The controls
    // come from both windows, but all of them are scaled by the lesson window alone; Text_U[2] and
    // Text_Un[5] are left out on purpose.
    return {
        {controls(window).Text_U[0], {1150, 160, 10000, 900}},
        {controls(window).Text_U[1], {1845, 2505, 9360, 4305}},
        {controls(window).Label_U[0], {100, 1200, 735, 420}},
        {controls(window).Label_U[1], {360, 7200, 11000, 355}},
        {controls(window).Label_U[2], {11400, 495, 1195, 5000}},
        {controls(window).Label_U[3], {100, 165, 735, 420}},
        {controls(window).Picture_Ur[0], {150, 2520, 1545, 2160}},
        {controls(window).List_Ur[0], {1150, 1200, 10000, 1200}},
        {controls(window).Shape_Lenta[0], {11500, 495, 195, 5000}},
        {controls(window).Shape_Lenta[1], {11500, 5500, 195, 15}},
        {controls(window).Shape_Lenta[2], {360, 7200, 11000, 195}},
        {controls(window).Shape_Lenta[3], {360, 7200, 15, 195}},
        {controls(tasks).Text_Un[0], {480, 6150, 11050, 1500}},
        {controls(tasks).Text_Un[1], {3820, 1000, 7700, 1605}},
        {controls(tasks).Text_Un[2], {1680, 2650, 9850, 1035}},
        {controls(tasks).Text_Un[3], {480, 4245, 11055, 1890}},
        {controls(tasks).Text_Un[4], {1680, 3720, 9850, 450}},
        {controls(tasks).Chasownik_Label[0], {480, 3750, 1095, 375}},
        {controls(tasks).Picture_Un[0], {480, 50, 3300, 2580}},
        {controls(tasks).List_Un[0], {3820, 50, 7700, 915}},
        {controls(tasks).List_Un[1], {480, 2650, 1125, 915}},
    };
}

// Whether the rectangles are the same, but for rounding; a difference is reported as a failure.
[[nodiscard]] bool compareRects(const core::TwipsRect& actual, const core::TwipsRect& expected)
{
    // Quotients are single precision: the way back may differ in the last bits.
    const auto close = [](float a, float b) {
        // The tolerance is 0.01 twip up to a magnitude of 1000 and grows with the value beyond
        // that: for an expected 20000 it is 0.01 × 20 = 0.2, and for 500 it stays 0.01.
        return qAbs(a - b) <= 0.01f * qMax(1.0f, qAbs(b) / 1000);
    };
    // All four edges must pass; one mismatch fails the whole rectangle.
    if (close(actual.left, expected.left) && close(actual.top, expected.top) &&
        close(actual.width, expected.width) && close(actual.height, expected.height))
        return true;
    // The message gives the actual rectangle first and the expected one second.
    QTest::qFail(qPrintable(QStringLiteral("(%1, %2, %3, %4) instead of (%5, %6, %7, %8)")
                                .arg(actual.left)
                                .arg(actual.top)
                                .arg(actual.width)
                                .arg(actual.height)
                                .arg(expected.left)
                                .arg(expected.top)
                                .arg(expected.width)
                                .arg(expected.height)),
                 __FILE__, __LINE__);
    // Returning false lets the caller's QVERIFY leave the test function at the first control that
    // is out of place.
    return false;
}

} // namespace

// The proportional layout of both working windows, taken against the lesson window.
class LayoutTest : public QObject
{
    Q_OBJECT

private slots:
    // The expected ratios are the design client width or height divided by a design coordinate,
    // for example 11880 / 1150 ≈ 10.33 and 8190 / 915 ≈ 8.95; row 21 is expected to read 0.
    void rowsAndRibbonRow()
    {
        LessonFixture fixture;
        lesson::LessonWindow& window = fixture.start();
        QCOMPARE(state(window).RibbonRow, 19); // 17 after the capture, moved on by the ribbons
        QCOMPARE(state(window).LayoutRatio.ratio(0, 0), 11880.0f / 1150.0f);
        QCOMPARE(state(window).LayoutRatio.ratio(16, 3), 8190.0f / 915.0f);
        QCOMPARE(state(window).LayoutRatio.ratio(21, 0), 0.0f);
    }

    // Each row scales the design client size, and with it every design rectangle, by its width and
    // height factors.
    void resize_keepsEveryControlInProportion_data()
    {
        QTest::addColumn<float>("widthFactor");
        QTest::addColumn<float>("heightFactor");
        // The tasks window is built when first used: it takes the layout given before then,
        // and follows each one given after.
        QTest::addColumn<bool>("tasksWindowBuiltFirst");
        QTest::newRow("design size") << 1.0f << 1.0f << false;
        QTest::newRow("double width") << 2.0f << 1.0f << false;
        QTest::newRow("double height") << 1.0f << 2.0f << false;
        // A zero client size is expected to collapse every rectangle to (0, 0, 0, 0).
        QTest::newRow("minimised") << 0.0f << 0.0f << false;
        // For example, Text_U[0] at {1150, 160, 10000, 900} is expected at {1725, 80, 15000, 450}.
        QTest::newRow("half and a half") << 1.5f << 0.5f << false;
        QTest::newRow("double width, tasks window built first") << 2.0f << 1.0f << true;
        QTest::newRow("half and a half, tasks window built first") << 1.5f << 0.5f << true;
    }

    void resize_keepsEveryControlInProportion()
    {
        QFETCH(float, widthFactor);
        QFETCH(float, heightFactor);
        QFETCH(bool, tasksWindowBuiltFirst);
        LessonFixture fixture;
        lesson::LessonWindow& window = fixture.start();
        // Building the tasks window here, before the resize, makes it follow the resize that comes
        // next.
        if (tasksWindowBuiltFirst)
            fixture.tasks();
        // With factors 1.5 and 0.5 the client area becomes 17820 × 4095 twips.
        window.setClientSizeTwips(11880 * widthFactor, 8190 * heightFactor);
        window.Form_Resize(); // a hidden window gets its resize event only when shown
        // When the tasks window was not built first, fixture.tasks() builds it here, after the
        // resize, so it must pick up the layout already given.
        for (const auto& [control, design] : laidOut(window, fixture.tasks())) {
            QVERIFY(compareRects(control->twips(),
                                 {design.left * widthFactor, design.top * heightFactor,
                                  design.width * widthFactor, design.height * heightFactor}));
        }
    }

    // Going through a zero client size and back must land on the exact design rectangles, so the
    // zero pass must leave nothing that skews the later layout.
    void restoringAfterMinimising_restoresTheDesign()
    {
        LessonFixture fixture;
        lesson::LessonWindow& window = fixture.start();
        window.setClientSizeTwips(0, 0);
        window.Form_Resize();
        window.setClientSizeTwips(11880, 8190);
        window.Form_Resize();
        for (const auto& [control, design] : laidOut(window, fixture.tasks()))
            QVERIFY(compareRects(control->twips(), design));
    }

    // Only the lesson window drives the layout: resizing the tasks window itself to 20000 × 12000
    // leaves Text_Un[0] at its design rectangle.
    void resizingTheTasksWindow_movesNothing()
    {
        LessonFixture fixture;
        fixture.start();
        tasks::TasksWindow& tasks = fixture.tasks();
        tasks.show();
        tasks.setClientSizeTwips(20000, 12000);
        QVERIFY(compareRects(controls(tasks).Text_Un[0]->twips(), {480, 6150, 11050, 1500}));
    }

    // At double size, the two controls left out of laidOut are expected to keep their unscaled
    // design rectangles.
    void hiddenMembers_keepTheirDesignRectangles()
    {
        LessonFixture fixture;
        lesson::LessonWindow& window = fixture.start();
        window.setClientSizeTwips(23760, 16380);
        window.Form_Resize();
        QVERIFY(compareRects(controls(window).Text_U[2]->twips(), {120, 4920, 1000, 900}));
        QVERIFY(
            compareRects(controls(fixture.tasks()).Text_Un[5]->twips(), {480, 7680, 3255, 450}));
    }

    // A shown window gets a real resize from the platform rather than a direct Form_Resize call.
    void realWindow_atDesignSize()
    {
        LessonFixture fixture;
        lesson::LessonWindow& window = fixture.start();
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(window.clientWidthTwips(), 11880.0f);
        QCOMPARE(window.clientHeightTwips(), 8190.0f);
        QVERIFY(compareRects(controls(window).Text_U[1]->twips(), {1845, 2505, 9360, 4305}));
        // The pixel geometry is the twips rectangle divided by 15 twips per pixel: 1845 / 15 =
        // 123, 2505 / 15 = 167, 9360 / 15 = 624, 4305 / 15 = 287.
        QCOMPARE(controls(window).Text_U[1]->geometry(), QRect(123, 167, 624, 287));
    }
};

QTEST_MAIN(LayoutTest)
#include "LayoutTest.moc"

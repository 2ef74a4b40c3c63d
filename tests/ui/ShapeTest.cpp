#include "ui/Shape.h"
#include "PaintRecorder.h"
#include "ui/ControlColours.h"
#include "ui/FormWindow.h"
#include "ui/Label.h"

#include <QScreen>
#include <QTest>

using testing_support::paintPending;
using testing_support::PaintRecorder;

namespace {

constexpr float kTwipsPerPixel = 15;

core::TwipsRect twipsOf(const QRect& pixels)
{
    return {pixels.x() * kTwipsPerPixel, pixels.y() * kTwipsPerPixel,
            pixels.width() * kTwipsPerPixel, pixels.height() * kTwipsPerPixel};
}

// A shown window of 400 × 300 pixels whose surface carries the shapes.
struct Canvas
{
    ui::FormWindow window;

    Canvas()
    {
        window.setClientSizeTwips(400 * kTwipsPerPixel, 300 * kTwipsPerPixel);
        ui::setBackColour(window.surface(), 0x804020);
        window.show();
    }

    ui::Surface& surface() { return *window.surface(); }
    // A surface rectangle in the window's coordinates, where the paint recorder gathers.
    QRegion inWindow(const QRegion& region)
    {
        return region.translated(surface().mapTo(&window, QPoint()));
    }
};

enum class Change { Hide, Show, ShowAgain, Recolour, MoveHidden };

// The widgets that receive a paint event, in order.
class PaintedWidgets : public QObject
{
public:
    PaintedWidgets() { QCoreApplication::instance()->installEventFilter(this); }
    QList<QObject*> widgets;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            widgets.append(watched);
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

Q_DECLARE_METATYPE(Change)

// A shape: a filled rectangle that its window's surface draws beneath the controls.
class ShapeTest : public QObject
{
    Q_OBJECT

private slots:
    void geometryAndVisibility_readAsAWidgetsWould_data()
    {
        QTest::addColumn<core::TwipsRect>("twips");
        QTest::newRow("whole pixels") << core::TwipsRect{360, 7200, 11000, 195};
        QTest::newRow("fractions of a pixel") << core::TwipsRect{7, 22.5f, 3681.5f, 8};
        QTest::newRow("no width") << core::TwipsRect{360, 7200, 0, 195};
    }

    void geometryAndVisibility_readAsAWidgetsWould()
    {
        QFETCH(core::TwipsRect, twips);
        ui::FormWindow window;
        ui::Shape* shape = window.surface()->addShape(Qt::red);
        ui::Label label(window.surface());
        shape->moveTwips(twips);
        label.moveTwips(twips);
        QCOMPARE(shape->twips(), twips);
        QCOMPARE(shape->geometry(), label.geometry());
        QCOMPARE(shape->parentWidget(), window.surface());

        QVERIFY(shape->shown());
        QVERIFY(!shape->isVisible()); // its window is not shown yet
        window.show();
        QVERIFY(shape->isVisible());
        shape->hide();
        QVERIFY(shape->isHidden());
        QVERIFY(!shape->isVisible());
    }

    void drawnWhereItsGeometrySays_beneathTheControls()
    {
        Canvas canvas;
        ui::Shape* red = canvas.surface().addShape(Qt::red);
        red->moveTwips(twipsOf({10, 10, 100, 50}));
        ui::Shape* green = canvas.surface().addShape(Qt::green);
        green->moveTwips(twipsOf({60, 40, 100, 50}));
        ui::Shape* hidden = canvas.surface().addShape(Qt::blue);
        hidden->moveTwips(twipsOf({200, 10, 50, 50}));
        hidden->hide();
        auto* label = new ui::Label(&canvas.surface());
        label->moveTwips(twipsOf({0, 0, 40, 40}));
        label->setTransparent(true);
        label->show();

        const QImage drawn = canvas.surface().grab().toImage();
        const QColor background = ui::fromColourValue(0x804020);
        const auto colourAt = [&](int x, int y) { return drawn.pixelColor(x, y); };
        QCOMPARE(colourAt(10, 10), QColor(Qt::red));    // its first pixel
        QCOMPARE(colourAt(9, 10), background);          // the one before it
        QCOMPARE(colourAt(59, 59), QColor(Qt::red));    // beside the later shape
        QCOMPARE(colourAt(60, 40), QColor(Qt::green));  // the later shape lies over it
        QCOMPARE(colourAt(159, 89), QColor(Qt::green)); // the later shape's last pixel
        QCOMPARE(colourAt(160, 89), background);        // past it
        QCOMPARE(colourAt(20, 20), QColor(Qt::red));    // through the transparent label
        QCOMPARE(colourAt(225, 35), background);        // the hidden shape
    }

    void takesNoMouse_theControlOverItDoes()
    {
        Canvas canvas;
        ui::Shape* shape = canvas.surface().addShape(Qt::red);
        shape->moveTwips(twipsOf({10, 10, 100, 50}));
        auto* label = new ui::Label(&canvas.surface());
        label->moveTwips(twipsOf({0, 0, 40, 40}));
        label->setTransparent(true);
        label->show();
        int surfacePresses = 0;
        canvas.surface().onMousePress = [&](Qt::MouseButton, QPoint) { ++surfacePresses; };
        QVERIFY(QTest::qWaitForWindowExposed(&canvas.window));

        // Clicked through the window, as the pupil clicks: where the control lies over the
        // shape it gets the click, elsewhere on the shape the surface does.
        const auto click = [&](QPoint onSurface) {
            QTest::mouseClick(canvas.window.windowHandle(), Qt::LeftButton, {},
                              canvas.surface().mapTo(&canvas.window, onSurface));
        };
        click({20, 20});
        QCOMPARE(surfacePresses, 0);
        click({80, 30});
        QCOMPARE(surfacePresses, 1);
    }

    void moving_repaintsOnlyThePixelsThatChange_data()
    {
        QTest::addColumn<QRect>("from");
        QTest::addColumn<QRect>("to");
        QTest::addColumn<QRegion>("repainted");
        QTest::newRow("shrinks from its bottom")
            << QRect(10, 10, 15, 100) << QRect(10, 10, 15, 67) << QRegion(10, 77, 15, 33);
        QTest::newRow("grows upward, its bottom fixed")
            << QRect(10, 77, 15, 33) << QRect(10, 44, 15, 66) << QRegion(10, 44, 15, 33);
        QTest::newRow("its left edge moves right")
            << QRect(20, 200, 300, 13) << QRect(100, 200, 220, 13) << QRegion(20, 200, 80, 13);
        QTest::newRow("grows to the right")
            << QRect(20, 200, 1, 13) << QRect(20, 200, 81, 13) << QRegion(21, 200, 80, 13);
        QTest::newRow("both ends move") << QRect(10, 10, 15, 50) << QRect(10, 30, 15, 60)
                                        << (QRegion(10, 10, 15, 20) + QRegion(10, 60, 15, 30));
        QTest::newRow("moves across") << QRect(10, 10, 20, 20) << QRect(50, 60, 20, 20)
                                      << (QRegion(10, 10, 20, 20) + QRegion(50, 60, 20, 20));
        QTest::newRow("stays on the same pixels")
            << QRect(10, 10, 15, 100) << QRect(10, 10, 15, 100) << QRegion();
    }

    void moving_repaintsOnlyThePixelsThatChange()
    {
        QFETCH(QRect, from);
        QFETCH(QRect, to);
        QFETCH(QRegion, repainted);
        Canvas canvas;
        ui::Shape* shape = canvas.surface().addShape(Qt::red);
        shape->moveTwips(twipsOf(from));
        QVERIFY(QTest::qWaitForWindowExposed(&canvas.window));
        paintPending();

        const PaintRecorder recorder(canvas.window);
        core::TwipsRect moved = twipsOf(to);
        moved.height += 3; // less than a pixel more
        shape->moveTwips(moved);
        paintPending();
        QCOMPARE(recorder.painted(), canvas.inWindow(repainted));
        QCOMPARE(shape->twips(), moved);
    }

    void movedTogether_repaintOnlyThePixelsThatChange_data()
    {
        QTest::addColumn<QRect>("firstTo");
        QTest::addColumn<QRect>("secondTo");
        QTest::addColumn<QRegion>("repainted");
        // The first lies on rows 10 to 109, the second on rows 110 to 119, as the two parts of
        // the time ribbon do.
        QTest::newRow("one leaves the rows the other takes")
            << QRect(10, 10, 15, 97) << QRect(10, 107, 15, 13) << QRegion(10, 107, 15, 3);
        QTest::newRow("one takes a row less than the other leaves")
            << QRect(10, 10, 15, 97) << QRect(10, 108, 15, 12) << QRegion(10, 107, 15, 3);
        QTest::newRow("apart, the rows between them unchanged")
            << QRect(10, 10, 15, 99) << QRect(10, 110, 15, 11)
            << (QRegion(10, 109, 15, 1) + QRegion(10, 120, 15, 1));
        QTest::newRow("moved aside") << QRect(10, 10, 15, 100) << QRect(25, 110, 15, 10)
                                     << QRegion(10, 110, 30, 10);
    }

    void movedTogether_repaintOnlyThePixelsThatChange()
    {
        QFETCH(QRect, firstTo);
        QFETCH(QRect, secondTo);
        QFETCH(QRegion, repainted);
        Canvas canvas;
        ui::Shape* first = canvas.surface().addShape(Qt::red);
        first->moveTwips(twipsOf({10, 10, 15, 100}));
        ui::Shape* second = canvas.surface().addShape(Qt::green);
        second->moveTwips(twipsOf({10, 110, 15, 10}));
        QVERIFY(QTest::qWaitForWindowExposed(&canvas.window));
        paintPending();

        const PaintRecorder recorder(canvas.window);
        canvas.surface().moveShapes({{first, twipsOf(firstTo)}, {second, twipsOf(secondTo)}});
        paintPending();
        QCOMPARE(recorder.painted(), canvas.inWindow(repainted));
        QCOMPARE(first->geometry(), firstTo);
        QCOMPARE(second->geometry(), secondTo);
        const QImage drawn = canvas.surface().grab().toImage();
        QCOMPARE(drawn.pixelColor(firstTo.bottomLeft()), QColor(Qt::red));
        QCOMPARE(drawn.pixelColor(secondTo.topLeft()), QColor(Qt::green));
    }

    void movedUnderATransparentLabel_showsOnTheScreenFromOnePaint()
    {
        Canvas canvas;
        ui::Shape* shape = canvas.surface().addShape(Qt::red);
        shape->moveTwips(twipsOf({10, 10, 15, 100}));
        auto* label = new ui::Label(&canvas.surface());
        label->moveTwips(twipsOf({0, 0, 40, 200}));
        label->setTransparent(true);
        label->show();
        QVERIFY(QTest::qWaitForWindowExposed(&canvas.window));
        paintPending();

        const PaintedWidgets painted;
        shape->moveTwips(twipsOf({10, 10, 15, 67}));
        paintPending();
        // The label draws what lies beneath it; Qt paints nothing of the surface there.
        QCOMPARE(painted.widgets, QList<QObject*>{label});
        const QImage screen =
            canvas.window.screen()->grabWindow(canvas.window.winId()).toImage();
        const QPoint onSurface = canvas.surface().mapTo(&canvas.window, QPoint());
        QCOMPARE(screen.pixelColor(onSurface + QPoint(15, 90)), ui::fromColourValue(0x804020));
        QCOMPARE(screen.pixelColor(onSurface + QPoint(15, 70)), QColor(Qt::red));
    }

    void visibilityAndColour_repaintTheShapeOnlyWhenTheyChange_data()
    {
        QTest::addColumn<Change>("change");
        QTest::addColumn<bool>("repainted");
        QTest::newRow("hidden") << Change::Hide << true;
        QTest::newRow("shown after hiding") << Change::Show << true;
        QTest::newRow("shown again") << Change::ShowAgain << false;
        QTest::newRow("recoloured") << Change::Recolour << true;
        QTest::newRow("moved while hidden") << Change::MoveHidden << false;
    }

    void visibilityAndColour_repaintTheShapeOnlyWhenTheyChange()
    {
        QFETCH(Change, change);
        QFETCH(bool, repainted);
        Canvas canvas;
        ui::Shape* shape = canvas.surface().addShape(Qt::red);
        const QRect place(10, 10, 15, 100);
        shape->moveTwips(twipsOf(place));
        if (change == Change::Show || change == Change::MoveHidden)
            shape->hide();
        QVERIFY(QTest::qWaitForWindowExposed(&canvas.window));
        paintPending();

        const PaintRecorder recorder(canvas.window);
        switch (change) {
        case Change::Hide:
            shape->hide();
            break;
        case Change::Show:
        case Change::ShowAgain:
            shape->show();
            break;
        case Change::Recolour:
            shape->setFill(Qt::green);
            break;
        case Change::MoveHidden:
            shape->moveTwips(twipsOf({200, 100, 30, 30}));
            break;
        }
        paintPending();
        QCOMPARE(recorder.painted(), repainted ? canvas.inWindow(place) : QRegion());
        const QColor shown = shape->isVisible() ? shape->fill() : ui::fromColourValue(0x804020);
        QCOMPARE(canvas.surface().grab().toImage().pixelColor(15, 50), shown);
    }
};

QTEST_MAIN(ShapeTest)
#include "ShapeTest.moc"

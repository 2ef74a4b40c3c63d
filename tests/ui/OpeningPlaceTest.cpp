#include "ui/OpeningPlace.h"

#include <QTest>

// Where a window opens over another's content: moved only as far as the screen and the highest
// place allowed ask, made smaller only when it cannot fit otherwise.
class OpeningPlaceTest : public QObject
{
    Q_OBJECT

private slots:
    void place_data()
    {
        QTest::addColumn<QPoint>("anchor");
        QTest::addColumn<QSize>("client");
        QTest::addColumn<QRect>("screen");
        QTest::addColumn<int>("highest");
        QTest::addColumn<QRect>("place");

        const QRect screen(0, 0, 1280, 1024);
        const QSize view(780, 480);
        QTest::newRow("fits where it is asked")
            << QPoint(120, 200) << view << screen << 50 << QRect(120, 200, 780, 480);
        QTest::newRow("past the right edge")
            << QPoint(600, 200) << view << screen << 50 << QRect(499, 200, 780, 480);
        QTest::newRow("past the bottom")
            << QPoint(120, 700) << view << screen << 50 << QRect(120, 543, 780, 480);
        QTest::newRow("left of the screen")
            << QPoint(-40, 200) << view << screen << 50 << QRect(1, 200, 780, 480);
        QTest::newRow("above the highest place")
            << QPoint(120, 40) << view << screen << 50 << QRect(120, 70, 780, 480);
        // A projector's 800 x 600 below a window's menus at 140: shortened, the title bar
        // still below the menus.
        QTest::newRow("taller than the room below the menus")
            << QPoint(120, 300) << view << QRect(0, 0, 800, 600) << 140 << QRect(19, 160, 780, 439);
        QTest::newRow("wider than the screen")
            << QPoint(0, 200) << QSize(1400, 480) << screen << 50 << QRect(1, 200, 1278, 480);
        QTest::newRow("a second screen to the right")
            << QPoint(1300, 200) << view << QRect(1280, 0, 1024, 768) << 50
            << QRect(1300, 200, 780, 480);
    }

    void place()
    {
        QFETCH(QPoint, anchor);
        QFETCH(QSize, client);
        QFETCH(QRect, screen);
        QFETCH(int, highest);
        QFETCH(QRect, place);
        // A frame as a window manager draws it: a border of one and a title bar of 20.
        const QMargins frame(1, 20, 1, 1);
        const QRect placed = ui::openingPlace(anchor, client, frame, screen, highest);
        QCOMPARE(placed, place);
        QVERIFY(screen.contains(placed.marginsAdded(frame)));
    }
};

QTEST_MAIN(OpeningPlaceTest)
#include "OpeningPlaceTest.moc"

#include "ui/PictureBox.h"
#include "content/LessonContent.h"
#include "ui/PictureImage.h"

#include <QTest>

// A picture box on a screen with two device pixels to a logical one (the test runs with
// QT_SCALE_FACTOR=2): the picture it paints has the screen's pixels, not half of them.
class PictureBoxTest : public QObject
{
    Q_OBJECT

private slots:
    void picture_isPaintedWithTheScreensPixels_data()
    {
        QTest::addColumn<QSize>("box");
        QTest::addColumn<QSize>("shown");  // logical pixels
        QTest::addColumn<QSize>("pixels"); // the picture's pixels painted there
        // The lesson's first picture has 540 × 320 pixels.
        QTest::newRow("box smaller than the picture")
            << QSize(103, 144) << QSize(103, 61) << QSize(206, 122);
        QTest::newRow("box between the picture and its half")
            << QSize(400, 300) << QSize(400, 237) << QSize(540, 320);
        QTest::newRow("box larger than the picture")
            << QSize(600, 400) << QSize(540, 320) << QSize(540, 320);
    }

    void picture_isPaintedWithTheScreensPixels()
    {
        QFETCH(QSize, box);
        QFETCH(QSize, shown);
        QFETCH(QSize, pixels);
        const core::Picture picture = content::builtInLesson().Grafika_G[1];
        QCOMPARE(ui::pixmapOf(picture).size(), QSize(540, 320));
        ui::PictureBox pictureBox;
        pictureBox.resize(box);
        pictureBox.show();
        QVERIFY(QTest::qWaitForWindowExposed(&pictureBox));
        QCOMPARE(pictureBox.devicePixelRatioF(), 2.0);

        pictureBox.setPicture(picture);

        const QPixmap painted = pictureBox.pixmap();
        QCOMPARE(painted.deviceIndependentSize().toSize(), shown);
        QCOMPARE(painted.size(), pixels);
    }
};

QTEST_MAIN(PictureBoxTest)
#include "PictureBoxTest.moc"

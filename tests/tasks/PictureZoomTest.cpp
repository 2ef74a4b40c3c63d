#include "tasks/PictureZoom.h"
#include "content/LessonContent.h"

#include <QTest>

using tasks::TwipsSize;

Q_DECLARE_METATYPE(TwipsSize)

namespace {

// The tasks window's picture box as designed.
constexpr TwipsSize kDesignBox{3300, 2580};

} // namespace

// Which picture a click on the tasks window's picture box enlarges, and when it does.
class PictureZoomTest : public QObject
{
    Q_OBJECT

private slots:
    void fitsInBox_data()
    {
        QTest::addColumn<TwipsSize>("picture");
        QTest::addColumn<TwipsSize>("box");
        QTest::addColumn<bool>("fits");
        const TwipsSize picture{8100, 4800};
        QTest::newRow("box as designed") << picture << kDesignBox << false;
        QTest::newRow("box larger both ways") << picture << TwipsSize{8115, 4815} << true;
        QTest::newRow("box only wider") << picture << TwipsSize{9000, 4800} << false;
        QTest::newRow("box only higher") << picture << TwipsSize{8100, 6000} << false;
        QTest::newRow("box of the same size") << picture << picture << false;
        QTest::newRow("empty picture") << TwipsSize{} << kDesignBox << true;
    }

    void fitsInBox()
    {
        QFETCH(TwipsSize, picture);
        QFETCH(TwipsSize, box);
        QFETCH(bool, fits);
        QCOMPARE(tasks::fitsInBox(picture, box), fits);
    }

    void zoomSource_data()
    {
        QTest::addColumn<int>("displayKind");
        QTest::addColumn<int>("map");
        QTest::addColumn<int>("item");
        QTest::newRow("term: its glossary index") << 0 << 0 << 4;
        QTest::newRow("statement: the task") << 1 << 1 << 15;
        QTest::newRow("solution: the task") << 2 << 2 << 15;
    }

    void zoomSource()
    {
        QFETCH(int, displayKind);
        QFETCH(int, map);
        QFETCH(int, item);
        const tasks::ZoomSource source = tasks::zoomSource(displayKind, 4, 15);
        QCOMPARE(source.map, std::size_t(map));
        QCOMPARE(source.item, item);
    }

    void zoomWindow_ofLessonPictures_data()
    {
        QTest::addColumn<int>("displayKind");
        QTest::addColumn<int>("picture");
        QTest::addColumn<TwipsSize>("window");
        QTest::newRow("term 1") << 0 << 9 << TwipsSize{8200, 4950};
        QTest::newRow("statement of task 15") << 1 << 13 << TwipsSize{8200, 5100};
        QTest::newRow("solution of task 15") << 2 << 16 << TwipsSize{8500, 5850};
    }

    // The full-size window is 100 twips wider and 150 twips higher than the picture.
    void zoomWindow_ofLessonPictures()
    {
        QFETCH(int, displayKind);
        QFETCH(int, picture);
        QFETCH(TwipsSize, window);
        const content::LessonContent lesson = content::builtInLesson();
        const tasks::ZoomSource source = tasks::zoomSource(displayKind, 1, 15);
        QCOMPARE(lesson.mappedPicture(source.map, source.item), qint64(picture));
        const core::Picture& stored = lesson.lessonPicture(picture);
        const TwipsSize size{stored.widthTwips(), stored.heightTwips()};
        QVERIFY(!tasks::fitsInBox(size, kDesignBox));
        QCOMPARE(tasks::zoomWindowSize(size), window);
    }
};

QTEST_MAIN(PictureZoomTest)
#include "PictureZoomTest.moc"

#include "ui/PictureImage.h"
#include "content/LessonContent.h"

#include <QTest>

// Decoded pictures: shared while they are kept, and only the last few are kept.
class PictureImageTest : public QObject
{
    Q_OBJECT

    const content::LessonContent lesson = content::builtInLesson();

    qint64 decodingOf(int number) const
    {
        return ui::pixmapOf(lesson.Grafika_G[number]).cacheKey();
    }

private slots:
    void emptyPicture_hasNoImage() { QVERIFY(ui::pixmapOf(core::Picture()).isNull()); }

    void pictureShownAgain_isNotDecodedAgain()
    {
        const qint64 first = decodingOf(3);
        QCOMPARE(decodingOf(3), first);
        // Another copy of the stored picture shares the decoding too.
        const core::Picture copy = lesson.Grafika_G[3];
        QCOMPARE(ui::pixmapOf(copy).cacheKey(), first);
    }

    void afterEveryPicture_theFirstIsNoLongerKept()
    {
        const qint64 first = decodingOf(1);
        qint64 last = 0;
        for (int number = 2; number <= 19; ++number)
            last = decodingOf(number);
        QCOMPARE(decodingOf(19), last);
        QVERIFY(decodingOf(1) != first);
    }
};

QTEST_MAIN(PictureImageTest)
#include "PictureImageTest.moc"

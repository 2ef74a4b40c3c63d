#include "app/ProgramIcon.h"

#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QTest>

namespace {

const QString kIconFile = QStringLiteral(ICON_FILE);

} // namespace

// The icon built from the pixels compiled in is the menu entry's PNG, pixel for pixel.
class ProgramIconTest : public QObject
{
    Q_OBJECT

private slots:
    void pixels_areThoseOfTheImageFile()
    {
        const QImage decoded = QImage(kIconFile);
        QVERIFY(!decoded.isNull());
        const QIcon icon = app::lessonIcon();
        QCOMPARE(icon.availableSizes(), QIcon(kIconFile).availableSizes());
        QCOMPARE(icon.pixmap(decoded.size()).toImage(),
                 decoded.convertToFormat(QImage::Format_ARGB32_Premultiplied));
    }

    // What the window manager is given: each size it may ask for, made from the one image,
    // in the form it is sent in.
    void windowManagerGetsTheSameIconAsFromTheFile_data()
    {
        QTest::addColumn<int>("size");
        for (int size : {16, 32, 48, 64, 128})
            QTest::addRow("%d px", size) << size;
    }

    void windowManagerGetsTheSameIconAsFromTheFile()
    {
        QFETCH(int, size);
        const auto sent = [size](const QIcon& icon) {
            return icon.pixmap(QSize(size, size)).toImage().convertToFormat(QImage::Format_ARGB32);
        };
        QCOMPARE(sent(app::lessonIcon()), sent(QIcon(kIconFile)));
    }
};

QTEST_MAIN(ProgramIconTest)
#include "ProgramIconTest.moc"

#include "ui/FormWindow.h"
#include "ui/Label.h"

#include <QTest>

// Controls keep their twips exactly; pixels follow at 15 twips a pixel on a 96 dpi screen.
class TwipsTest : public QObject
{
    Q_OBJECT

private slots:
    void placedControl_keepsFloatTwipsAndDerivesPixels()
    {
        ui::Label label;
        QCOMPARE(ui::twipsPerPixel(&label), 15.0f);
        const core::TwipsRect rect{360.0f, 7200.0f, 3681.5f, 195.0f};
        label.moveTwips(rect);
        QCOMPARE(label.twips(), rect);
        QCOMPARE(label.geometry(), QRect(24, 480, 245, 13));
        label.setWidthTwips(0);
        QCOMPARE(label.twips().width, 0.0f);
        QCOMPARE(label.width(), 0);
    }

    void formWindow_clientSizeExcludesMenuBar()
    {
        ui::FormWindow window;
        window.addMenuBarAction(QStringLiteral("Изход"), [] {});
        window.setClientSizeTwips(11880, 8190);
        QCOMPARE(window.clientWidthTwips(), 11880.0f);
        QCOMPARE(window.clientHeightTwips(), 8190.0f);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(window.clientWidthTwips(), 11880.0f);
        QCOMPARE(window.clientHeightTwips(), 8190.0f);
    }

    void formWindow_closeBoxRunsHandler()
    {
        ui::FormWindow window;
        int closes = 0;
        window.setCloseHandler([&] { ++closes; });
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.close();
        QCOMPARE(closes, 1);
        QVERIFY(window.isVisible()); // the handler decides what closing means
    }
};

QTEST_MAIN(TwipsTest)
#include "TwipsTest.moc"

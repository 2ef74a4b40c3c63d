#include "ui/WindowsColour.h"
#include "ui/ControlColours.h"
#include "ui/Label.h"
#include "ui/TextBox.h"

#include <QGuiApplication>
#include <QPalette>
#include <QTest>

// Windows colour values, the colours they stand for, and the colours controls keep.
class WindowsColourTest : public QObject
{
    Q_OBJECT

private slots:
    void componentsAreTheThreeLowBytes_data()
    {
        QTest::addColumn<qint32>("value");
        QTest::addColumn<int>("red");
        QTest::addColumn<int>("green");
        QTest::addColumn<int>("blue");
        QTest::newRow("red 128") << 128 << 128 << 0 << 0;
        QTest::newRow("green 200") << 51200 << 0 << 200 << 0;
        QTest::newRow("plan text") << 13553353 << 201 << 206 << 206;
        QTest::newRow("window text system colour") << ui::kSystemWindowText << 8 << 0 << 0;
        QTest::newRow("highest byte ignored") << 0x12345678 << 0x78 << 0x56 << 0x34;
    }

    void componentsAreTheThreeLowBytes()
    {
        QFETCH(qint32, value);
        QFETCH(int, red);
        QFETCH(int, green);
        QFETCH(int, blue);
        QCOMPARE(ui::componentsOf(value), (ui::ColourComponents{red, green, blue}));
        if (value >= 0 && value < 0x1000000) {
            QCOMPARE(ui::colourValueOf(ui::ColourComponents{red, green, blue}), value);
            QCOMPARE(ui::fromColourValue(value), QColor(red, green, blue));
            QCOMPARE(ui::colourValueOf(QColor(red, green, blue)), value);
        }
    }

    void systemColourIsThePaletteColour_data()
    {
        QTest::addColumn<quint32>("value");
        QTest::addColumn<QColor>("expected");
        const QPalette palette = QGuiApplication::palette();
        QTest::newRow("window text") << 0x80000008u << palette.color(QPalette::Text);
        QTest::newRow("window") << 0x80000005u << palette.color(QPalette::Base);
        QTest::newRow("button face") << 0x8000000Fu << palette.color(QPalette::Button);
        QTest::newRow("tooltip background") << 0x80000018u << palette.color(QPalette::ToolTipBase);
        QTest::newRow("no such system colour")
            << 0x800000FFu << palette.color(QPalette::WindowText);
    }

    void systemColourIsThePaletteColour()
    {
        QFETCH(quint32, value);
        QFETCH(QColor, expected);
        QCOMPARE(ui::fromColourValue(static_cast<ui::ColourValue>(value)), expected);
    }

    void contrastRatio_data()
    {
        QTest::addColumn<QColor>("first");
        QTest::addColumn<QColor>("second");
        QTest::addColumn<double>("ratio");
        QTest::newRow("black on white") << QColor(Qt::black) << QColor(Qt::white) << 21.0;
        QTest::newRow("white on black") << QColor(Qt::white) << QColor(Qt::black) << 21.0;
        QTest::newRow("same colour") << QColor(0, 128, 0) << QColor(0, 128, 0) << 1.0;
        QTest::newRow("black on green 128") << QColor(Qt::black) << QColor(0, 128, 0) << 4.09;
        QTest::newRow("grey on white") << QColor(118, 118, 118) << QColor(Qt::white) << 4.54;
    }

    void contrastRatio()
    {
        QFETCH(QColor, first);
        QFETCH(QColor, second);
        QFETCH(double, ratio);
        QVERIFY2(qAbs(ui::contrastRatio(first, second) - ratio) < 0.01,
                 qPrintable(QString::number(ui::contrastRatio(first, second))));
    }

    void systemColourOnAControl_readsBackAsTheSystemColour()
    {
        ui::TextBox box;
        ui::setBackColour(&box, 32768);
        ui::setForeColour(&box, ui::kSystemWindowText);
        QCOMPARE(ui::backColour(&box), 32768);
        QCOMPARE(ui::foreColour(&box), ui::kSystemWindowText);
        QCOMPARE(box.palette().color(QPalette::Base), QColor(0, 128, 0));
        QCOMPARE(box.palette().color(QPalette::Text),
                 QGuiApplication::palette().color(QPalette::Text));
    }

    void backgroundOfALabel_fillsItUnlessItIsTransparent()
    {
        ui::Label caption;
        ui::Label overRibbon;
        overRibbon.setTransparent(true);
        for (ui::Label* label : {&caption, &overRibbon})
            ui::setBackColour(label, 192);
        QVERIFY(caption.autoFillBackground());
        QCOMPARE(caption.palette().color(QPalette::Window), QColor(192, 0, 0));
        QVERIFY(!overRibbon.autoFillBackground());
        QCOMPARE(ui::backColour(&overRibbon), 192);
    }
};

QTEST_MAIN(WindowsColourTest)
#include "WindowsColourTest.moc"

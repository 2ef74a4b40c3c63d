#include "ui/TextBox.h"

#include <QTest>

// A text box gives back exactly the CR LF text it was given, and typed lines come back CR LF.
class TextBoxTest : public QObject
{
    Q_OBJECT

private slots:
    void text_roundTripsCrLf_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("empty") << QString();
        QTest::newRow("one line") << QStringLiteral("Едномерен масив");
        QTest::newRow("design text ends in a break")
            << QStringLiteral("Съдържание на избраната точка/подточка от урока\r\n");
        QTest::newRow("leading break and empty lines") << QStringLiteral("\r\nа\r\n\r\n\r\nб");
        QTest::newRow("tabs kept") << QStringLiteral("+\tсъбиране\r\n-\tизваждане");
    }

    void text_roundTripsCrLf()
    {
        QFETCH(QString, text);
        ui::TextBox box;
        box.setText(text);
        QCOMPARE(box.text(), text);
    }

    void typedLines_comeBackCrLf()
    {
        ui::TextBox box;
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        QTest::keyClicks(&box, QStringLiteral("ab"));
        QTest::keyClick(&box, Qt::Key_Return);
        QTest::keyClicks(&box, QStringLiteral("c"));
        QCOMPARE(box.text(), QStringLiteral("ab\r\nc"));
    }
};

QTEST_MAIN(TextBoxTest)
#include "TextBoxTest.moc"

#include "ui/TextBox.h"

#include <QSignalSpy>
#include <QTest>
#include <QTextCursor>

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

    void appendText_addsAtTheEnd()
    {
        ui::TextBox box;
        box.setText(QStringLiteral("a"));
        box.appendText(QStringLiteral("\r\nb"));
        box.appendText(QStringLiteral("\r\n"));
        QCOMPARE(box.text(), QStringLiteral("a\r\nb\r\n"));
    }

    // The text a box shares with another follows it without moving the cursor or the view.
    void editTo_replacesOnlyWhatDiffers_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<int>("cursor"); // the cursor's place before
        QTest::addColumn<QString>("after");
        QTest::addColumn<int>("cursorAfter");
        QTest::newRow("typed at the end") << "int a;" << 2 << "int a[5];" << 2;
        QTest::newRow("deleted before the cursor") << "abcd" << 4 << "abd" << 3;
        QTest::newRow("line added before the cursor") << "a\r\nb" << 3 << "a\r\nx\r\nb" << 5;
        QTest::newRow("a repeated letter typed") << "aa" << 0 << "aaa" << 0;
        QTest::newRow("all replaced") << "abc" << 1 << "xyz" << 3;
        QTest::newRow("emptied") << "abc" << 3 << "" << 0;
        QTest::newRow("a character of two units") << "a\U0001F600b" << 4 << "a\U0001F601b" << 4;
    }

    void editTo_replacesOnlyWhatDiffers()
    {
        QFETCH(QString, before);
        QFETCH(int, cursor);
        QFETCH(QString, after);
        QFETCH(int, cursorAfter);
        ui::TextBox box;
        box.setText(before);
        QTextCursor place = box.textCursor();
        place.setPosition(cursor);
        box.setTextCursor(place);
        QSignalSpy changes(&box, &QPlainTextEdit::textChanged);

        box.editTo(after);

        QCOMPARE(box.text(), after);
        QCOMPARE(box.textCursor().position(), cursorAfter);
        QCOMPARE(changes.size(), 1);
        box.undo();
        QCOMPARE(box.text(), before);
    }

    void editTo_sameText_changesNothing()
    {
        ui::TextBox box;
        box.setText(QStringLiteral("a\r\nb"));
        QSignalSpy changes(&box, &QPlainTextEdit::textChanged);
        box.editTo(QStringLiteral("a\r\nb"));
        QCOMPARE(changes.size(), 0);
        QVERIFY(!box.document()->isUndoAvailable());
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

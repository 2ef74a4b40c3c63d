#include "core/TextList.h"

#include <QTest>

class TextListTest : public QObject
{
    Q_OBJECT

private slots:
    void readingPastTheEnd_givesEmptyText()
    {
        const core::TextList list{QStringLiteral("a")};
        QCOMPARE(list.item(0), QStringLiteral("a"));
        QCOMPARE(list.item(1), QString());
        QCOMPARE(list.item(-1), QString());
    }

    void writingOnePastTheEnd_appends_furtherIsIgnored()
    {
        core::TextList list{QStringLiteral("a")};
        list.setItem(1, QStringLiteral("b"));
        list.setItem(5, QStringLiteral("x"));
        list.setItem(0, QStringLiteral("c"));
        QCOMPARE(list.items(), (QStringList{QStringLiteral("c"), QStringLiteral("b")}));
        list.removeLast();
        list.removeAt(4);
        QCOMPARE(list.count(), 1);
    }
};

QTEST_GUILESS_MAIN(TextListTest)
#include "TextListTest.moc"

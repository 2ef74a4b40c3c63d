#include "ui/ListBox.h"

#include <QTest>

// The selection and ordering rules that the lesson's windows rely on.
class ListBoxTest : public QObject
{
    Q_OBJECT

private slots:
    void programSelection_runsHandlerOnlyOnChange()
    {
        ui::ListBox list;
        int clicks = 0;
        list.setClickHandler([&] { ++clicks; });
        for (const char* item : {"a", "b", "c"})
            list.addItem(QString::fromLatin1(item));
        QCOMPARE(clicks, 0); // filling the list is not a click

        list.select(1);
        QCOMPARE(clicks, 1);
        QCOMPARE(list.selectedIndex(), 1);
        list.select(1); // already selected: nothing happens
        QCOMPARE(clicks, 1);
        list.select(7); // no such position
        QCOMPARE(clicks, 1);
        QCOMPARE(list.selectedIndex(), 1);
    }

    void handlerSeesNewSelection()
    {
        ui::ListBox list;
        list.addItem(QStringLiteral("01 "));
        list.addItem(QStringLiteral("02 "));
        QString seen;
        list.setClickHandler([&] { seen = list.selectedText(); });
        list.select(1);
        QCOMPARE(seen, QStringLiteral("02 "));
    }

    void selectionInsideHandler_runsNestedHandler()
    {
        // A handler that puts the selection back runs the handler again for the old item.
        ui::ListBox list;
        for (const char* item : {"a", "b"})
            list.addItem(QString::fromLatin1(item));
        QStringList seen;
        list.setClickHandler([&] {
            seen.append(list.selectedText());
            if (list.selectedIndex() == 1)
                list.select(0);
        });
        list.select(1);
        QCOMPARE(seen, (QStringList{QStringLiteral("b"), QStringLiteral("a")}));
        QCOMPARE(list.selectedIndex(), 0);
    }

    void userClick_runsHandlerAlsoOnSelectedItem()
    {
        ui::ListBox list;
        for (const char* item : {"a", "b", "c"})
            list.addItem(QString::fromLatin1(item));
        list.resize(200, 200);
        list.show();
        QVERIFY(QTest::qWaitForWindowExposed(&list));
        int clicks = 0;
        list.setClickHandler([&] { ++clicks; });

        const QPoint second = list.visualItemRect(list.item(1)).center();
        QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, second);
        QCOMPARE(clicks, 1);
        QCOMPARE(list.selectedIndex(), 1);
        QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, second);
        QCOMPARE(clicks, 2);
        QTest::keyClick(list.viewport(), Qt::Key_Down);
        QCOMPARE(clicks, 3);
        QCOMPARE(list.selectedIndex(), 2);
    }

    void clickOnSelectedItem_runsHandlerOnlyWhereAsked_data()
    {
        QTest::addColumn<bool>("runsAgain");
        QTest::addColumn<int>("clicks");
        QTest::newRow("runs again") << true << 2;
        QTest::newRow("ignored") << false << 1;
    }

    void clickOnSelectedItem_runsHandlerOnlyWhereAsked()
    {
        QFETCH(bool, runsAgain);
        QFETCH(int, clicks);
        ui::ListBox list(nullptr, ui::ListBox::Order::Insertion,
                         runsAgain ? ui::ListBox::Reclick::Runs : ui::ListBox::Reclick::Ignored);
        for (const char* item : {"a", "b"})
            list.addItem(QString::fromLatin1(item));
        list.resize(200, 200);
        list.show();
        QVERIFY(QTest::qWaitForWindowExposed(&list));
        int seen = 0;
        list.setClickHandler([&] { ++seen; });
        const QPoint second = list.visualItemRect(list.item(1)).center();
        QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, second);
        QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, second);
        QCOMPARE(seen, clicks);
    }

    void handlerPuttingSelectionBack_isWhatTheViewShows_data()
    {
        QTest::addColumn<bool>("byKey");
        QTest::newRow("mouse click") << false;
        QTest::newRow("down arrow") << true;
    }

    void handlerPuttingSelectionBack_isWhatTheViewShows()
    {
        // Like a declined change of task: the handler puts the selection back on the first
        // item while Qt is still applying the pupil's choice.
        QFETCH(bool, byKey);
        ui::ListBox list;
        for (const char* item : {"a", "b", "c"})
            list.addItem(QString::fromLatin1(item));
        list.select(0);
        list.resize(200, 200);
        list.show();
        QVERIFY(QTest::qWaitForWindowExposed(&list));
        QStringList seen;
        list.setClickHandler([&] {
            seen.append(list.selectedText());
            list.select(0);
        });
        if (byKey)
            QTest::keyClick(list.viewport(), Qt::Key_Down);
        else
            QTest::mouseClick(list.viewport(), Qt::LeftButton, {},
                              list.visualItemRect(list.item(2)).center());
        QCOMPARE(seen, (QStringList{byKey ? QStringLiteral("b") : QStringLiteral("c"),
                                    QStringLiteral("a")}));
        QCOMPARE(list.selectedIndex(), 0);
        QCOMPARE(list.selectedItems(), QList<QListWidgetItem*>{list.item(0)});
    }

    void takingTheFocus_choosesNothing()
    {
        ui::ListBox list;
        for (const char* item : {"a", "b"})
            list.addItem(QString::fromLatin1(item));
        int clicks = 0;
        list.setClickHandler([&] { ++clicks; });
        list.resize(200, 200);
        list.show();
        QVERIFY(QTest::qWaitForWindowActive(&list));
        list.clearFocus();
        list.setFocus(Qt::TabFocusReason);
        QVERIFY(list.hasFocus());
        QCOMPARE(clicks, 0);
        QCOMPARE(list.selectedIndex(), -1);
        // The first arrow key then chooses the first item.
        QTest::keyClick(list.viewport(), Qt::Key_Down);
        QCOMPARE(clicks, 1);
        QCOMPARE(list.selectedIndex(), 0);
        QCOMPARE(list.selectedItems(), QList<QListWidgetItem*>{list.item(0)});
    }

    void disabledList_takesNoUserClick()
    {
        ui::ListBox list;
        list.addItem(QStringLiteral("a"));
        list.resize(200, 200);
        list.show();
        QVERIFY(QTest::qWaitForWindowExposed(&list));
        int clicks = 0;
        list.setClickHandler([&] { ++clicks; });
        list.setEnabled(false);
        QTest::mouseClick(list.viewport(), Qt::LeftButton, {},
                          list.visualItemRect(list.item(0)).center());
        QCOMPARE(clicks, 0);
    }

    void clear_isNotAClick()
    {
        ui::ListBox list;
        for (const char* item : {"a", "b"})
            list.addItem(QString::fromLatin1(item));
        list.select(1);
        int clicks = 0;
        list.setClickHandler([&] { ++clicks; });
        list.clear();
        QCOMPARE(clicks, 0);
        QCOMPARE(list.count(), 0);
        QCOMPARE(list.selectedIndex(), -1);
    }

    void sortedList_keepsRootCollationOrder_data()
    {
        QTest::addColumn<QStringList>("added");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("latin before cyrillic")
            << QStringList{QStringLiteral("аритметични операции"), QStringLiteral("break")}
            << QStringList{QStringLiteral("break"), QStringLiteral("аритметични операции")};
        QTest::newRow("case ignored")
            << QStringList{QStringLiteral("Лайбниц"), QStringLiteral("коментар"),
                           QStringLiteral("Ератостен")}
            << QStringList{QStringLiteral("Ератостен"), QStringLiteral("коментар"),
                           QStringLiteral("Лайбниц")};
        QTest::newRow("digits as characters")
            << QStringList{QStringLiteral("2"), QStringLiteral("13"), QStringLiteral("100")}
            << QStringList{QStringLiteral("100"), QStringLiteral("13"), QStringLiteral("2")};
        QTest::newRow("latin words")
            << QStringList{QStringLiteral("goto"), QStringLiteral("continue"),
                           QStringLiteral("srand, rand "), QStringLiteral("break")}
            << QStringList{QStringLiteral("break"), QStringLiteral("continue"),
                           QStringLiteral("goto"), QStringLiteral("srand, rand ")};
        QTest::newRow("cyrillic words")
            << QStringList{QStringLiteral("цикъл while"), QStringLiteral("цикъл for"),
                           QStringLiteral("циклични процеси"), QStringLiteral("цикъл do-while")}
            << QStringList{QStringLiteral("циклични процеси"), QStringLiteral("цикъл do-while"),
                           QStringLiteral("цикъл for"), QStringLiteral("цикъл while")};
    }

    void sortedList_keepsRootCollationOrder()
    {
        QFETCH(QStringList, added);
        QFETCH(QStringList, expected);
        ui::ListBox list(nullptr, ui::ListBox::Order::Sorted);
        for (const QString& item : added)
            list.addItem(item);
        QCOMPARE(list.items(), expected);
    }

    void insertionList_keepsOrderAdded()
    {
        ui::ListBox list;
        for (const char* item : {"03", "01", "02"})
            list.addItem(QString::fromLatin1(item));
        QCOMPARE(list.items(),
                 (QStringList{QStringLiteral("03"), QStringLiteral("01"), QStringLiteral("02")}));
    }
};

QTEST_MAIN(ListBoxTest)
#include "ListBoxTest.moc"

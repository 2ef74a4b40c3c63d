#include "appearance/FocusWindow.h"
#include "AppearanceAccess.h"
#include "ListClick.h"
#include "content/LessonTables.h"
#include "ui/ControlColours.h"

#include <QTest>

using appearance::FocusWindow;
using testing_support::sizeList;
using testing_support::textField;
namespace log_item = content::table;

namespace {

// The lists the focus window lives on, with their contents at the start of a run.
struct FocusFixture
{
    core::TextList answerLog = content::answerLog();
    core::TextList colourSettings = content::colourSettings();
};

// Picks a size in the size list as the user does: scrolls to it and clicks it.
[[nodiscard]] bool clickSize(FocusWindow& window, const QString& size)
{
    return testing_support::clickEntry(sizeList(window), size);
}

} // namespace

// The focus view: the text in large type at the size last chosen, fitted to the window.
class FocusWindowTest : public QObject
{
    Q_OBJECT

private slots:
    void firstOpening_showsTheTextAt10Points()
    {
        FocusFixture lists;
        FocusWindow window(lists.answerLog, lists.colourSettings);
        QVERIFY(window.isHidden());
        QCOMPARE(lists.answerLog.item(log_item::kFocusFontSize), QStringLiteral("12"));

        window.open(QStringLiteral("Масивът е редица\r\nот елементи."),
                    FocusWindow::Editing::ReadOnly);

        ui::TextBox& field = textField(window);
        QVERIFY(window.isVisible());
        QVERIFY(!window.isModal());
        QCOMPARE(field.text(), QStringLiteral("Масивът е редица\r\nот елементи."));
        QVERIFY(field.isReadOnly());
        QCOMPARE(field.font().pointSize(), 10);
        QCOMPARE(sizeList(window).selectedText(), QStringLiteral("10"));
        QCOMPARE(lists.answerLog.item(log_item::kFocusFontSize), QStringLiteral("10"));
        QCOMPARE(lists.answerLog.item(log_item::kFocusSizeIndex), QStringLiteral("0"));
    }

    void chosenSize_isKeptAcrossOpenings()
    {
        FocusFixture lists;
        FocusWindow window(lists.answerLog, lists.colourSettings);
        window.open(QStringLiteral("точка 2"), FocusWindow::Editing::ReadOnly);
        QVERIFY(clickSize(window, QStringLiteral("24")));
        QCOMPARE(textField(window).font().pointSize(), 24);
        QCOMPARE(lists.answerLog.item(log_item::kFocusFontSize), QStringLiteral("24"));
        QCOMPARE(lists.answerLog.item(log_item::kFocusSizeIndex), QStringLiteral("7"));

        window.close();
        QVERIFY(window.isHidden());
        window.open(QStringLiteral("отговор"), FocusWindow::Editing::Editable);

        QVERIFY(window.isVisible());
        QCOMPARE(textField(window).text(), QStringLiteral("отговор"));
        QVERIFY(!textField(window).isReadOnly());
        QCOMPARE(textField(window).font().pointSize(), 24);
        QCOMPARE(sizeList(window).selectedText(), QStringLiteral("24"));
    }

    // An editable view hands on what the user types, and nothing else; a read-only one,
    // nothing at all.
    void typing_isHandedOnFromAnEditableViewOnly_data()
    {
        QTest::addColumn<bool>("editable");
        QTest::addColumn<bool>("stopped"); // stopEditing() before the typing
        QTest::newRow("editable") << true << false;
        QTest::newRow("read-only") << false << false;
        QTest::newRow("editing stopped") << true << true;
    }

    void typing_isHandedOnFromAnEditableViewOnly()
    {
        QFETCH(bool, editable);
        QFETCH(bool, stopped);
        FocusFixture lists;
        FocusWindow window(lists.answerLog, lists.colourSettings);
        QStringList handedOn;
        window.setEditHandler([&](const QString& text) { handedOn.append(text); });
        window.open(QStringLiteral("int a;"),
                    editable ? FocusWindow::Editing::Editable : FocusWindow::Editing::ReadOnly);
        if (stopped)
            window.stopEditing();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        ui::TextBox& field = textField(window);
        QTest::keyClick(&field, Qt::Key_End, Qt::ControlModifier);

        QTest::keyClicks(&field, QStringLiteral("b"));
        QTest::keyClick(&field, Qt::Key_Return);

        const bool takesTyping = editable && !stopped;
        QCOMPARE(field.isReadOnly(), !takesTyping);
        QCOMPARE(field.text(),
                 takesTyping ? QStringLiteral("int a;b\r\n") : QStringLiteral("int a;"));
        QCOMPARE(handedOn, takesTyping ? (QStringList{QStringLiteral("int a;b"),
                                                      QStringLiteral("int a;b\r\n")})
                                       : QStringList());
    }

    // A change made elsewhere shows in the view where the user is not typing; a change that is
    // the view's own handed back is not applied again.
    void followText_keepsTheUsersPlace()
    {
        FocusFixture lists;
        FocusWindow window(lists.answerLog, lists.colourSettings);
        QStringList handedOn;
        window.setEditHandler([&](const QString& text) {
            handedOn.append(text);
            window.followText(text + QStringLiteral(" ехо"));
        });
        window.open(QStringLiteral("ab\r\ncd"), FocusWindow::Editing::Editable);
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        ui::TextBox& field = textField(window);
        QTest::keyClick(&field, Qt::Key_Down);

        window.followText(QStringLiteral("xab\r\ncd"));
        QTest::keyClicks(&field, QStringLiteral("!"));

        QCOMPARE(field.text(), QStringLiteral("xab\r\n!cd"));
        QCOMPARE(handedOn, QStringList{QStringLiteral("xab\r\n!cd")});
    }

    void sizeIndexLeftByAnEarlierWindow_isTakenAtOpening()
    {
        FocusFixture lists;
        lists.answerLog.setItem(log_item::kFocusFontSize, QStringLiteral("40"));
        lists.answerLog.setItem(log_item::kFocusSizeIndex, QStringLiteral("15"));
        FocusWindow window(lists.answerLog, lists.colourSettings);
        window.open(QStringLiteral("текст"), FocusWindow::Editing::ReadOnly);
        QCOMPARE(textField(window).font().pointSize(), 40);
    }

    void fitFocusField_data()
    {
        QTest::addColumn<QSize>("outer");
        QTest::addColumn<float>("width");
        QTest::addColumn<float>("height");
        // Outer sizes in pixels of 15 twips; the text box keeps its height (-1 here) when the
        // window is not taller than four list heights, 1320 twips.
        QTest::newRow("wide and tall") << QSize(800, 600) << 11400.0f << 7680.0f;
        QTest::newRow("one pixel above the limit") << QSize(300, 89) << 4275.0f << 15.0f;
        QTest::newRow("at the limit") << QSize(301, 88) << 4289.0f << -1.0f;
        QTest::newRow("below the limit") << QSize(200, 50) << 2850.0f << -1.0f;
    }

    void fitFocusField()
    {
        QFETCH(QSize, outer);
        QFETCH(float, width);
        QFETCH(float, height);
        FocusFixture lists;
        FocusWindow window(lists.answerLog, lists.colourSettings);
        window.open(QString(), FocusWindow::Editing::ReadOnly);
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const float heightBefore = textField(window).twips().height;
        const QSize frame = window.frameGeometry().size() - window.size();
        window.resize(outer - frame);
        QTRY_COMPARE(window.frameGeometry().size(), outer);

        const core::TwipsRect field = textField(window).twips();
        QCOMPARE(field.width, width);
        QCOMPARE(field.height, height < 0 ? heightBefore : height);
        QCOMPARE(field.left, 120.0f);
        QCOMPARE(field.top, 600.0f);
        QCOMPARE(sizeList(window).twips(), (core::TwipsRect{120, 120, 1815, 330}));
    }

    void colours_comeFromTheSettingsListAtLoad()
    {
        FocusFixture lists;
        lists.colourSettings.setItem(3, QStringLiteral("255"));
        lists.colourSettings.setItem(7, QStringLiteral("16777215"));
        lists.colourSettings.setItem(11, QString::number(ui::kSystemWindowText));
        FocusWindow window(lists.answerLog, lists.colourSettings);

        QCOMPARE(ui::backColour(window.surface()), 255);
        QCOMPARE(ui::backColour(&textField(window)), 16777215);
        QCOMPARE(ui::foreColour(&textField(window)), ui::kSystemWindowText);
    }

    void schemeAppliedBeforeTheFirstOpening_showsWhenOpened()
    {
        FocusFixture lists;
        FocusWindow window(lists.answerLog, lists.colourSettings);
        appearance::Scheme scheme = appearance::designScheme();
        scheme.colours = {65280, 0, 16777215, 255};
        appearance::applyScheme(scheme, {window.schemeTargets()});
        QVERIFY(window.isHidden());

        window.open(QStringLiteral("текст"), FocusWindow::Editing::ReadOnly);

        QCOMPARE(window.surface()->palette().color(QPalette::Window), QColor(0, 255, 0));
        ui::TextBox& field = textField(window);
        QCOMPARE(field.palette().color(QPalette::Base), QColor(Qt::black));
        QCOMPARE(field.palette().color(QPalette::Text), QColor(Qt::white));
        QCOMPARE(field.font().pointSize(), 10);
    }
};

QTEST_MAIN(FocusWindowTest)
#include "FocusWindowTest.moc"

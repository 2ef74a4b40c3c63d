/*
 * Tests, on a lesson window built by LessonFixture and shown with all its content, what the
 * information and authors entries show, which picture stays or is swapped in, when a click on the
 * picture opens the full-size window, and where a right click opens the information menu. Each
 * test builds its own fixture, so no state passes from one test to the next. Most tests first
 * choose a plan point through List_Ur[0]. They then trigger entries and compare the texts and the
 * PictureNo and PictureStore state with the fixture's content.
 */
#include "LessonFixture.h"
#include "ui/PictureWindow.h"

#include <QApplication>
#include <QMenu>
#include <QTest>
#include <QTimer>

using testing_support::controls;
using testing_support::LessonFixture;
using testing_support::state;

namespace {

// Presses the right button at a point of the window's surface and tells whether the
// information menu popped up there (it is closed again at once).
bool rightClickOpensMenu(lesson::LessonWindow& window, QWidget* target, QPoint at)
{
    bool popped = false;
    // The zero timer runs only once an event loop turns. A menu that opens during the press gets
    // checked by the timer while it is open. Closing it lets the press return.
    QTimer::singleShot(0, [&] {
        if (QWidget* popup = QApplication::activePopupWidget()) {
            // Any other popup, such as a text box's own menu, counts as no menu, but it is closed
            // all the same.
            popped = popup == controls(window).mnu_Sydyrv_plan;
            popup->close();
        }
    });
    // Both press and release are sent, so the menu is caught whichever of the two opens it.
    QTest::mousePress(target, Qt::RightButton, {}, at);
    QTest::mouseRelease(target, Qt::RightButton, {}, at);
    return popped;
}

} // namespace

// Information and authors entries, the context menu and the full-size picture window.
class InformationTest : public QObject
{
    Q_OBJECT

private slots:
    void informationEntries_showTheirCaptionsAsWritten()
    {
        // Each entry is titled like the first line of its material, "&" included.
        LessonFixture fixture;
        lesson::LessonWindow& window = fixture.startShownWithEverything();
        // Entries 1 to 9 are compared; index 0 of Sydyrv_pla and Dopyln_M is not used here.
        for (int i = 1; i <= 9; ++i)
            QCOMPARE(controls(window).Sydyrv_pla[i]->iconText(),
                     fixture.content().Dopyln_M[i].section(QStringLiteral("\r\n"), 0, 0));
    }

    void informationEntries_showTheirMaterialAndKeepThePicture()
    {
        LessonFixture fixture;
        lesson::LessonWindow& window = fixture.startShownWithEverything();
        // Point 0 sets the picture state (PictureNo 2, PictureStore 1) that the entries must leave
        // unchanged.
        controls(window).List_Ur[0]->select(0);
        for (int i = 1; i <= 9; ++i) {
            controls(window).Sydyrv_pla[i]->trigger();
            QCOMPARE(controls(window).Text_U[1]->text(), fixture.content().Dopyln_M[i]);
        }
        QCOMPARE(state(window).PictureNo, 2);
        QCOMPARE(state(window).PictureStore, 1);
    }

    void sponsor_showsItsPictureUntilAPointIsChosen()
    {
        LessonFixture fixture;
        lesson::LessonWindow& window = fixture.startShownWithEverything();
        // Point 1 has no picture of its own, as emptyPicture_clickDoesNothing shows, so only the
        // sponsor's picture can be shown.
        controls(window).List_Ur[0]->select(1);
        controls(window).awtori[1]->trigger();
        QCOMPARE(controls(window).Text_U[1]->text(), fixture.content().Reklama_Par[1]);
        QCOMPARE(state(window).PictureNo, 2);
        QCOMPARE(state(window).PictureStore, 2);
        QCOMPARE(controls(window).Picture_Ur[0]->picture().source(),
                 fixture.content().Grafika_W[2].source());

        // With PictureStore 2, the full-size window shows the Grafika_W picture, not the Grafika_G
        // one.
        window.Picture_Ur_Click();
        ui::PictureWindow& pictures = fixture.run->pictureWindow();
        QVERIFY(pictures.isVisible());
        QCOMPARE(pictures.Grafika_G[0]->picture().source(),
                 fixture.content().Grafika_W[2].source());

        // Choosing a point again brings back the Grafika_G picture, so the sponsor's picture lasts
        // only until then.
        controls(window).List_Ur[0]->select(0);
        QCOMPARE(controls(window).Picture_Ur[0]->picture().source(),
                 fixture.content().Grafika_G[2].source());
    }

    void authorAndProgram_keepThePicture()
    {
        LessonFixture fixture;
        lesson::LessonWindow& window = fixture.startShownWithEverything();
        controls(window).List_Ur[0]->select(0);
        for (int i : {2, 3}) {
            controls(window).awtori[i]->trigger();
            QCOMPARE(controls(window).Text_U[1]->text(), fixture.content().Reklama_Par[i]);
            QCOMPARE(state(window).PictureNo, 2);
            QCOMPARE(state(window).PictureStore, 1);
        }
    }

    void pictureClick_opensTheFullSizeWindow()
    {
        LessonFixture fixture;
        lesson::LessonWindow& window = fixture.startShownWithEverything();
        controls(window).List_Ur[0]->select(0);
        QTest::mouseClick(controls(window).Picture_Ur[0], Qt::RightButton);
        ui::PictureWindow& pictures = fixture.run->pictureWindow();
        QVERIFY(pictures.isVisible());
        const core::Picture& stored = fixture.content().Grafika_G[2];
        // The picture is placed 20 twips in, at its stored size. The client area must be the
        // picture plus 100 twips each way.
        QCOMPARE(pictures.Grafika_G[0]->twips(),
                 (core::TwipsRect{20, 20, stored.widthTwips(), stored.heightTwips()}));
        // The window's size is whole pixels: within one pixel (15 twips) of the margin.
        QVERIFY(qAbs(pictures.clientWidthTwips() - (stored.widthTwips() + 100)) < 15);
        QVERIFY(qAbs(pictures.clientHeightTwips() - (stored.heightTwips() + 100)) < 15);
        QVERIFY(!pictures.isModal());

        pictures.close(); // closing only hides it
        // The hidden window is reused and shown again by the next click.
        window.Picture_Ur_Click();
        QVERIFY(pictures.isVisible());
    }

    void pictureThatFits_doesNotOpenTheWindow()
    {
        LessonFixture fixture;
        lesson::LessonWindow& window = fixture.startShownWithEverything();
        // A client area eight times that size leaves room for the whole picture, so the click has
        // nothing to enlarge.
        window.setClientSizeTwips(11880 * 8, 8190 * 8);
        window.Form_Resize();
        controls(window).List_Ur[0]->select(0);
        window.Picture_Ur_Click();
        QVERIFY(!fixture.run->pictureWindow().isVisible());
    }

    void emptyPicture_clickDoesNothing()
    {
        LessonFixture fixture;
        lesson::LessonWindow& window = fixture.startShownWithEverything();
        controls(window).List_Ur[0]->select(1);
        window.Picture_Ur_Click();
        QVERIFY(!fixture.run->pictureWindow().isVisible());
    }

    void contextMenu_onlyOnTheFreeSurface()
    {
        LessonFixture fixture;
        lesson::LessonWindow& window = fixture.startShownWithEverything();
        // Mouse events reach only widgets that are on screen, so the window must be exposed first.
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QVERIFY(rightClickOpensMenu(window, window.surface(), QPoint(5, 400)));
        QVERIFY(
            !rightClickOpensMenu(window, controls(window).Text_U[1]->viewport(), QPoint(10, 10)));
        QVERIFY(
            !rightClickOpensMenu(window, controls(window).List_Ur[0]->viewport(), QPoint(10, 10)));
        // A label is not free surface either, so the menu stays closed there too.
        QVERIFY(!rightClickOpensMenu(window, controls(window).Label_U[0], QPoint(5, 5)));
    }
};

QTEST_MAIN(InformationTest)
#include "InformationTest.moc"

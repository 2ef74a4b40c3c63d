/*
 * Opens the lesson's focus view and colour dialog from the lesson and tasks windows and checks
 * what each one shows, keeps and restores. The focus view is reached from mnu_Fokus or
 * mnu_Pylen_Ekran; the dialog opens from mnu_Cwqt and applies with mnu_zapis or cancels with
 * mnu_Otkaz. Both are owned by fixture.run, so one focus view serves both windows and keeps its
 * chosen size between openings. hasBackColour and hasForeColour accept a control only when the
 * colour value it keeps and the palette it paints with agree. namedTargets groups the controls
 * that each part of a scheme has to reach.
 */
#include "LessonFixture.h"
#include "ListClick.h"
#include "MenuClick.h"
#include "appearance/ColourDialog.h"
#include "appearance/FocusWindow.h"
#include "content/LessonTables.h"
#include "settings/Flags.h"
#include "ui/ControlColours.h"

#include <QApplication>
#include <QMenuBar>
#include <QScreen>
#include <QTest>

using appearance::FocusWindow;
using testing_support::clickEntry;
using testing_support::clickMenuEntry;
using testing_support::colourDialog;
using testing_support::ConfigFileBuilder;
using testing_support::controls;
using testing_support::LessonFixture;
using testing_support::sizeList;
using testing_support::state;
using testing_support::textField;
using namespace settings::flag;

namespace {

// focusWindowShown matches this title exactly, so it must stay equal to the focus window's
// caption.
const QString kFocusCaption = QStringLiteral("Изберете желана стойност за размер на шрифта");

// A run with the plan, the dictionary, "Фокус" and "Цвят/шрифт" open, its lesson window shown.
lesson::LessonWindow& startShown(LessonFixture& fixture)
{
    lesson::LessonWindow& window = fixture.start(&ConfigFileBuilder()
                                                      .flag(kLessonMaterial)
                                                      .flag(kDictionary)
                                                      .flag(kFocusView)
                                                      .flag(kColourMenu));
    window.show();
    return window;
}

// The result is nodiscard because false means the window never became active, and the key and
// mouse events after it would then go astray.
[[nodiscard]] bool showActive(QWidget& window)
{
    window.show();
    // Asking for activation before the wait makes it succeed even when the window manager would
    // keep focus elsewhere.
    QApplication::setActiveWindow(&window);
    return QTest::qWaitForWindowActive(&window);
}

// Opens "Цвят/шрифт" from the lesson window's menu and makes the dialog active; null when it
// does not open.
appearance::ColourDialog* openColourDialog(LessonFixture& fixture, lesson::LessonWindow& window)
{
    // Null comes back in three cases: the menu entry cannot be clicked, the run holds no dialog
    // afterwards, or the dialog never becomes active.
    if (!clickMenuEntry(window, controls(window).mnu_Cwqt))
        return nullptr;
    appearance::ColourDialog* dialog = colourDialog(*fixture.run);
    return dialog && showActive(*dialog) ? dialog : nullptr;
}

// The focus window, when one exists: found as the user sees it, by its caption.
QWidget* focusWindowShown()
{
    // topLevelWidgets includes hidden windows, so this finds the focus view as soon as it exists,
    // visible or not; schemeAppliedBeforeTheFocusView_createsItHiddenAndColoured relies on that.
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->windowTitle() == kFocusCaption)
            return window;
    }
    return nullptr;
}

// Whether a control keeps the colour value and shows it.
bool hasBackColour(const QWidget* control, ui::ColourValue value)
{
    // Scroll areas such as the text boxes and the list paint their contents with the Base role,
    // not with their background role.
    const bool scrollArea = qobject_cast<const QAbstractScrollArea*>(control) != nullptr;
    const QPalette::ColorRole role = scrollArea ? QPalette::Base : control->backgroundRole();
    // A stored value with a different palette, or the other way round, fails, so the check covers
    // both the kept and the shown colour.
    return ui::backColour(control) == value &&
           control->palette().color(role) == ui::fromColourValue(value);
}

bool hasForeColour(const QWidget* control, ui::ColourValue value)
{
    // Text boxes draw their text with the Text role, so that is the role compared against the kept
    // fore colour.
    return ui::foreColour(control) == value &&
           control->palette().color(QPalette::Text) == ui::fromColourValue(value);
}

// Whether the caption's text, in the colour it is painted with, stands out from the background
// by at least 3:1.
bool readsOn(const QWidget* caption, ui::ColourValue background)
{
    // The colour is read through the caption's foreground role, which is the colour it is actually
    // painted in.
    const QColor text = caption->palette().color(caption->foregroundRole());
    return ui::contrastRatio(text, ui::fromColourValue(background)) >= 3.0;
}

// The controls of the three windows that take each part of the scheme.
struct Targets
{
    // Window surfaces, picture boxes and labels 1 and 2 of the lesson window, which take the form
    // background.
    std::vector<QWidget*> formBackground;
    // Labels 0 and 3 of the lesson window, which take the caption background.
    std::vector<QWidget*> captions;
    // The same controls as fonts, plus the focus view's text field.
    std::vector<QWidget*> textBoxes;
    // The text boxes and list whose font the scheme sets; the focus view's field is left out,
    // since it keeps its own size.
    std::vector<QWidget*> fonts;
};

Targets namedTargets(LessonFixture& fixture)
{
    const lesson::LessonControls& lesson = controls(fixture.window());
    const tasks::TasksControls& tasks = controls(fixture.tasks());
    FocusWindow& focus = fixture.run->focusWindow();
    // Both windows' text boxes are listed by index, so a change in these control arrays must be
    // mirrored here.
    const std::vector<QWidget*> fonts = {lesson.Text_U[0], lesson.Text_U[1], lesson.List_Ur[0],
                                         tasks.Text_Un[0], tasks.Text_Un[1], tasks.Text_Un[2],
                                         tasks.Text_Un[3], tasks.Text_Un[4]};
    std::vector<QWidget*> textBoxes = fonts;
    textBoxes.push_back(&textField(focus));
    // The braces fill Targets' four fields in their order of declaration.
    return {{fixture.window().surface(), lesson.Label_U[1], lesson.Label_U[2], lesson.Picture_Ur[0],
             fixture.tasks().surface(), tasks.Picture_Un[0], focus.surface()},
            {lesson.Label_U[0], lesson.Label_U[3]},
            textBoxes,
            fonts};
}

} // namespace

// The lesson's focus view and colour scheme as both working windows reach them: "Фокус" from
// either window, "Цвят/шрифт" with "Запис", and the design colours before any scheme.
class FocusAndColoursTest : public QObject
{
    Q_OBJECT

private slots:
    // Only the answer box, 0, can be edited through the view; the lesson text and the other task
    // boxes open read-only.
    void focusView_showsTheTextOfTheBoxLastFocused_data()
    {
        // Any other value is an index into the tasks window's Text_Un.
        QTest::addColumn<int>("box"); // -1: the lesson window's point text
        QTest::addColumn<bool>("editable");
        QTest::newRow("lesson window, the chosen point") << -1 << false;
        QTest::newRow("tasks window, statement box from the load") << 2 << false;
        QTest::newRow("tasks window, definition box") << 1 << false;
        QTest::newRow("tasks window, answer box") << 0 << true;
    }

    // The view opens with the text of the box that last had the focus, taken through each window's
    // own path.
    void focusView_showsTheTextOfTheBoxLastFocused()
    {
        QFETCH(int, box);
        QFETCH(bool, editable);
        LessonFixture fixture;
        lesson::LessonWindow& window = startShown(fixture);
        QVERIFY(!focusWindowShown());

        QString expected;
        if (box < 0) {
            QVERIFY(showActive(window));
            // Choosing item 1 of the list puts the matching Podtochki entry into Text_U[1], and
            // mnu_Fokus copies it to Text_U[2] first.
            QVERIFY(
                clickEntry(*controls(window).List_Ur[0], controls(window).List_Ur[0]->itemText(1)));
            expected = controls(window).Text_U[1]->text();
            QCOMPARE(expected, fixture.content().Podtochki[2]);
            QVERIFY(clickMenuEntry(window, controls(window).mnu_Fokus));
            QCOMPARE(controls(window).Text_U[2]->text(), expected);
        } else {
            tasks::TasksWindow& tasks = fixture.tasks();
            tasks::TasksControls& boxes = controls(tasks);
            // Box 2 holds the focus from the load, so it needs text here but no click.
            boxes.Text_Un[2]->setText(QStringLiteral("Въведете масив от 5 числа."));
            QVERIFY(showActive(tasks));
            if (box != 2)
                QTest::mouseClick(boxes.Text_Un[box]->viewport(), Qt::LeftButton);
            // The answer box starts empty, and text is typed in so the view has something to show.
            if (box == 0)
                QTest::keyClicks(boxes.Text_Un[0], QStringLiteral("int a[5];"));
            // FocusedBox must follow the click, since it chooses the box whose text is staged.
            QCOMPARE(state(tasks).FocusedBox, box);
            expected = boxes.Text_Un[box]->text();
            QVERIFY(!expected.isEmpty());
            QVERIFY(clickMenuEntry(tasks, boxes.mnu_Pylen_Ekran));
            // mnu_Pylen_Ekran copies the focused box's text into the staging box before the view
            // opens.
            QCOMPARE(boxes.Text_Un[content::table::kFocusStagingBox]->text(), expected);
        }

        FocusWindow& focus = fixture.run->focusWindow();
        QCOMPARE(focusWindowShown(), &focus);
        QVERIFY(focus.isVisible());
        QCOMPARE(textField(focus).text(), expected);
        // The view is read-only exactly when the opened box is not the answer box.
        QCOMPARE(!textField(focus).isReadOnly(), editable);

        // Only the view of the answer takes typing, and what is typed there is the answer's.
        QVERIFY(showActive(focus));
        // The text field is given the focus so the keys reach it and not some other control of the
        // view.
        textField(focus).setFocus();
        QTest::keyClicks(&textField(focus), QStringLiteral("xyz"));
        const QString shown = textField(focus).text();
        QCOMPARE(shown.contains(QStringLiteral("xyz")), editable);
        // Typing in the view changes the answer box to the view's text and leaves the read-only
        // boxes untouched.
        if (box >= 0)
            QCOMPARE(controls(fixture.tasks()).Text_Un[box]->text(), editable ? shown : expected);
    }

    // The view opens over the text it enlarges, whole on the screen, clear of the menus of the
    // window it is opened from: "Цвят/шрифт" and the rest stay in reach.
    void focusView_opensOverItsTextBelowTheMenus_data()
    {
        QTest::addColumn<int>("box"); // -1: the lesson window's point text
        QTest::addColumn<QPoint>("windowAt");
        QTest::newRow("lesson window at the top left") << -1 << QPoint(0, 0);
        QTest::newRow("lesson window moved") << -1 << QPoint(60, 40);
        QTest::newRow("tasks window, statement box") << 2 << QPoint(0, 0);
        // Low on the screen: the view moves up, but not over the menus.
        QTest::newRow("tasks window, answer box") << 0 << QPoint(0, 0);
    }

    // The view is checked in global coordinates against the screen, the owner's menu bar and the
    // text it enlarges.
    void focusView_opensOverItsTextBelowTheMenus()
    {
        QFETCH(int, box);
        QFETCH(QPoint, windowAt);
        LessonFixture fixture;
        lesson::LessonWindow& window = startShown(fixture);
        // owner is the window the view is opened from, and its menu bar is the one the view must
        // clear.
        QMainWindow* owner = &window;
        QWidget* text = controls(window).Text_U[1];
        if (box < 0) {
            window.move(windowAt);
            QVERIFY(showActive(window));
            QVERIFY(
                clickEntry(*controls(window).List_Ur[0], controls(window).List_Ur[0]->itemText(1)));
            QVERIFY(clickMenuEntry(window, controls(window).mnu_Fokus));
        } else {
            // The lesson window is hidden, so the tasks window is the only working window shown.
            window.hide();
            tasks::TasksWindow& tasks = fixture.tasks();
            owner = &tasks;
            text = controls(tasks).Text_Un[box];
            tasks.move(windowAt);
            QVERIFY(showActive(tasks));
            // Clicking the box gives it the focus, which is what mnu_Pylen_Ekran stages.
            QTest::mouseClick(controls(tasks).Text_Un[box]->viewport(), Qt::LeftButton);
            QVERIFY(clickMenuEntry(tasks, controls(tasks).mnu_Pylen_Ekran));
        }

        const FocusWindow& focus = fixture.run->focusWindow();
        QVERIFY(focus.isVisible());
        // frameGeometry includes the title bar, so the whole window, frame and all, has to fit the
        // available area.
        const QRect view = focus.frameGeometry();
        QVERIFY(owner->screen()->availableGeometry().contains(view));
        const QMenuBar& menus = *owner->menuBar();
        // The menu bar's rectangle is turned into global coordinates so that it can be compared
        // with the view.
        QVERIFY(!view.intersects(QRect(menus.mapToGlobal(QPoint(0, 0)), menus.size())));
        // Overlapping the text's rectangle proves the view opens over the text, not just somewhere
        // on the screen.
        const QRect textArea(text->mapToGlobal(QPoint(0, 0)), text->size());
        QVERIFY(view.intersects(textArea));
    }

    void chosenSize_isKeptAcrossOpeningsFromEitherWindow_data()
    {
        QTest::addColumn<bool>("firstFromLesson");
        QTest::newRow("lesson window, then tasks window") << true;
        QTest::newRow("tasks window, then lesson window") << false;
    }

    // The two rows open the view from each window first, so the kept size is shown to be shared.
    void chosenSize_isKeptAcrossOpeningsFromEitherWindow()
    {
        QFETCH(bool, firstFromLesson);
        LessonFixture fixture;
        lesson::LessonWindow& window = startShown(fixture);
        tasks::TasksWindow& tasks = fixture.tasks();
        tasks.show();
        const auto openFrom = [&](bool lessonWindow) {
            return lessonWindow ? clickMenuEntry(window, controls(window).mnu_Fokus)
                                : clickMenuEntry(tasks, controls(tasks).mnu_Pylen_Ekran);
        };

        QVERIFY(openFrom(firstFromLesson));
        FocusWindow& focus = fixture.run->focusWindow();
        // 10 points is the view's size before any choice.
        QCOMPARE(textField(focus).font().pointSize(), 10);
        // Choosing 24 from the view's size list changes its font at once.
        QVERIFY(clickEntry(sizeList(focus), QStringLiteral("24")));
        // Closing only hides the view: the same object is reopened below.
        focus.close();
        QVERIFY(focus.isHidden());
        QVERIFY(openFrom(!firstFromLesson));

        QVERIFY(focus.isVisible());
        QCOMPARE(textField(focus).font().pointSize(), 24);
        QCOMPARE(sizeList(focus).selectedText(), QStringLiteral("24"));
        // The answer log holds the size and its index in the list, so the choice is kept with the
        // lesson data.
        const core::TextList& answerLog = fixture.content().List_Ur[1];
        QCOMPARE(answerLog.item(content::table::kFocusFontSize), QStringLiteral("24"));
        QCOMPARE(answerLog.item(content::table::kFocusSizeIndex), QStringLiteral("7"));
    }

    // Without config flags the entries can still be clicked, but neither window is made.
    void menusClosedByTheFlags_openNothing()
    {
        LessonFixture fixture;
        lesson::LessonWindow& window = fixture.start();
        window.show();
        fixture.tasks().show();
        QVERIFY(clickMenuEntry(window, controls(window).mnu_Fokus));
        QVERIFY(clickMenuEntry(window, controls(window).mnu_Cwqt));
        QVERIFY(clickMenuEntry(fixture.tasks(), controls(fixture.tasks()).mnu_Pylen_Ekran));
        QVERIFY(!focusWindowShown());
        // Nothing may be made even hidden, which is why the checks use focusWindowShown and
        // colourDialog rather than visibility.
        QVERIFY(!colourDialog(*fixture.run));
    }

    void designColours_areShownFromCreation_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<ui::ColourValue>("back");
        // Rows with 0 here are not text boxes, so their fore colour and font are not checked.
        QTest::addColumn<ui::ColourValue>("fore"); // 0: not a text box
        const ui::ColourValue text = ui::kSystemWindowText;
        // The highlight colour of the box that has the focus, given as components rather than as a
        // packed value.
        const ui::ColourValue highlight = ui::colourValueOf(ui::ColourComponents{125, 110, 105});
        // The row's name doubles as its key into the control map in the test.
        const auto row = [](const char* control, ui::ColourValue back, ui::ColourValue fore) {
            QTest::newRow(control) << QString::fromLatin1(control) << back << fore;
        };
        row("Dovel", 128, 0);
        row("Picture_Ur(0)", 128, 0);
        row("Label_U(0)", 192, 0);
        row("Label_U(3)", 192, 0);
        row("Text_U(0)", 32768, text);
        row("Text_U(1)", 32768, text);
        row("List_Ur(0)", 32768, 13553353);
        row("Dovel_n", 128, 0);
        row("Picture_Un(0)", 128, 0);
        row("Text_Un(0)", 32768, text);
        row("Text_Un(1)", 32768, text);
        // Box 2 shows the highlight colour rather than 32768, because it holds the focus from the
        // load.
        row("Text_Un(2)", highlight, text); // the box with the focus from the load
        row("Text_Un(3)", 32768, text);
        row("Text_Un(4)", 32768, text);
    }

    // The colours are checked right after start, before any window is shown or any scheme is
    // applied.
    void designColours_areShownFromCreation()
    {
        QFETCH(QString, control);
        QFETCH(ui::ColourValue, back);
        QFETCH(ui::ColourValue, fore);
        LessonFixture fixture;
        fixture.start();
        const lesson::LessonControls& lesson = controls(fixture.window());
        const tasks::TasksControls& tasks = controls(fixture.tasks());
        // Names are written the way the scheme refers to controls, with array indices in
        // parentheses.
        const std::map<QString, QWidget*> named = {
            {QStringLiteral("Dovel"), fixture.window().surface()},
            {QStringLiteral("Picture_Ur(0)"), lesson.Picture_Ur[0]},
            {QStringLiteral("Label_U(0)"), lesson.Label_U[0]},
            {QStringLiteral("Label_U(3)"), lesson.Label_U[3]},
            {QStringLiteral("Text_U(0)"), lesson.Text_U[0]},
            {QStringLiteral("Text_U(1)"), lesson.Text_U[1]},
            {QStringLiteral("List_Ur(0)"), lesson.List_Ur[0]},
            {QStringLiteral("Dovel_n"), fixture.tasks().surface()},
            {QStringLiteral("Picture_Un(0)"), tasks.Picture_Un[0]},
            {QStringLiteral("Text_Un(0)"), tasks.Text_Un[0]},
            {QStringLiteral("Text_Un(1)"), tasks.Text_Un[1]},
            {QStringLiteral("Text_Un(2)"), tasks.Text_Un[2]},
            {QStringLiteral("Text_Un(3)"), tasks.Text_Un[3]},
            {QStringLiteral("Text_Un(4)"), tasks.Text_Un[4]},
        };
        // at throws for a name missing from the map, so a misspelt row ends the test instead of
        // passing.
        QWidget* widget = named.at(control);
        QVERIFY(hasBackColour(widget, back));
        // Only text boxes also keep a fore colour and the design font, Times New Roman at 12
        // points.
        if (fore != 0) {
            QVERIFY(hasForeColour(widget, fore));
            QCOMPARE(widget->font().family(), QStringLiteral("Times New Roman"));
            QCOMPARE(widget->font().pointSizeF(), 12.0);
        }
    }

    void zapisWithoutChanges_givesEveryTargetTheLessonWindowsScheme()
    {
        LessonFixture fixture;
        lesson::LessonWindow& window = startShown(fixture);
        // A settings list that holds another scheme than the lesson window shows.
        core::TextList& settings = fixture.content().List_Un[2];
        // Items 2, 3, 7, 11 and 15 are given values no window shows, so a scheme read from the
        // list would fail the checks below.
        settings.setItem(3, QStringLiteral("65535"));
        settings.setItem(7, QStringLiteral("16777215"));
        settings.setItem(11, QStringLiteral("255"));
        settings.setItem(15, QStringLiteral("0"));
        settings.setItem(2, QStringLiteral("9"));
        // The result is dropped; the call is made for its effect before the dialog opens.
        fixture.run->focusWindow();

        QVERIFY(clickMenuEntry(window, controls(window).mnu_Cwqt));
        QPointer<appearance::ColourDialog> dialog = colourDialog(*fixture.run);
        QVERIFY(dialog);
        QVERIFY(dialog->isVisible());
        // Triggers the action directly rather than clicking through the menu.
        controls(*dialog).mnu_zapis->trigger();
        // A QPointer that turns null shows that applying the scheme closes and destroys the
        // dialog; QTRY waits for a deferred deletion.
        QTRY_VERIFY(dialog.isNull());

        // With nothing changed in the dialog, every target must end up with the colours the lesson
        // window showed before: 128, 192 and 32768.
        const Targets targets = namedTargets(fixture);
        for (QWidget* control : targets.formBackground)
            QVERIFY(hasBackColour(control, 128));
        for (QWidget* control : targets.captions)
            QVERIFY(hasBackColour(control, 192));
        for (QWidget* control : targets.textBoxes) {
            QVERIFY(hasBackColour(control, 32768));
            // The system's window text colour passes through as itself.
            QVERIFY(hasForeColour(control, ui::kSystemWindowText));
        }
        for (QWidget* control : targets.fonts) {
            QCOMPARE(control->font().family(), QStringLiteral("Times New Roman"));
            QCOMPARE(control->font().pointSizeF(), 12.0);
        }
        // The view's font keeps its own 10 points while every listed font becomes 12.
        QCOMPARE(textField(fixture.run->focusWindow()).font().pointSize(), 10);
    }

    // The scheme is applied before the focus view exists, and applying it must make the view and
    // colour it.
    void schemeAppliedBeforeTheFocusView_createsItHiddenAndColoured()
    {
        LessonFixture fixture;
        lesson::LessonWindow& window = startShown(fixture);
        appearance::ColourDialog* const opened = openColourDialog(fixture, window);
        QVERIFY(opened);
        appearance::ColourDialog& dialog = *opened;
        const testing_support::ColourDialogControls edit = controls(dialog);
        // Text background: green 128 up to 138, then the size 14.
        QTest::mouseClick(edit.Option1[1], Qt::LeftButton);
        // Option1[1] chooses the text background; PageUp moves its green slider up by 10, from 128
        // to 138.
        QTest::keyClick(edit.Slider1[1], Qt::Key_PageUp);
        // List_font[1] sets the size of the text boxes' font.
        QVERIFY(clickEntry(*edit.List_font[1], QStringLiteral("14")));
        // Up to this point the dialog's changes have made no focus view.
        QVERIFY(!focusWindowShown());

        QVERIFY(clickMenuEntry(dialog, edit.mnu_zapis));

        QWidget* created = focusWindowShown();
        QVERIFY(created);
        // The view is made but not shown; only mnu_Fokus shows it.
        QVERIFY(created->isHidden());
        FocusWindow& focus = fixture.run->focusWindow();
        QCOMPARE(created, &focus);
        // Green 138 in this value layout is 138 × 256.
        QVERIFY(hasBackColour(&textField(focus), 138 * 256));
        QVERIFY(hasBackColour(focus.surface(), 128));
        QVERIFY(hasBackColour(controls(window).Text_U[1], 138 * 256));
        QCOMPARE(controls(window).Text_U[1]->font().pointSizeF(), 14.0);
        QCOMPARE(controls(fixture.tasks()).Text_Un[3]->font().pointSizeF(), 14.0);

        QVERIFY(clickMenuEntry(window, controls(window).mnu_Fokus));
        QVERIFY(focus.isVisible());
        QVERIFY(hasBackColour(&textField(focus), 138 * 256));
        // The view's own size stays its own.
        QCOMPARE(textField(focus).font().pointSize(), 10);
    }

    void otkaz_leavesEveryWindowAsItWas()
    {
        LessonFixture fixture;
        lesson::LessonWindow& window = startShown(fixture);
        appearance::ColourDialog* const opened = openColourDialog(fixture, window);
        QVERIFY(opened);
        appearance::ColourDialog& dialog = *opened;
        const testing_support::ColourDialogControls edit = controls(dialog);
        // Text background and text colour both changed, then cancelled.
        QTest::mouseClick(edit.Option1[1], Qt::LeftButton);
        // Option1[1] with End on Slider1[2] changes the text background; Option1[2] with End on
        // Slider1[0] changes the text colour.
        QTest::keyClick(edit.Slider1[2], Qt::Key_End);
        QTest::mouseClick(edit.Option1[2], Qt::LeftButton);
        QTest::keyClick(edit.Slider1[0], Qt::Key_End);
        QVERIFY(clickMenuEntry(dialog, edit.mnu_Otkaz));
        // The dialog is gone once colourDialog finds none; QTRY waits until that happens.
        QTRY_VERIFY(!colourDialog(*fixture.run));

        // The tasks window's focus highlighting gives the other boxes their background again.
        tasks::TasksWindow& tasks = fixture.tasks();
        QVERIFY(showActive(tasks));
        // Clicking box 0 and then box 3 moves the focus highlight away from box 2 and box 0, which
        // must get back the background in force.
        QTest::mouseClick(controls(tasks).Text_Un[0]->viewport(), Qt::LeftButton);
        QTest::mouseClick(controls(tasks).Text_Un[3]->viewport(), Qt::LeftButton);
        // 32768 rather than the cancelled colour shows that mnu_Otkaz did not leave the edit in
        // the scheme the highlighting restores.
        QVERIFY(hasBackColour(controls(tasks).Text_Un[0], 32768));
        QVERIFY(hasBackColour(controls(tasks).Text_Un[2], 32768));
        // The focus view, first opened now, takes the colours of the scheme in force.
        QVERIFY(clickMenuEntry(window, controls(window).mnu_Fokus));
        // The view is first made after the cancel, so it takes the design colours.
        QVERIFY(hasBackColour(&textField(fixture.run->focusWindow()), 32768));
        QVERIFY(hasForeColour(&textField(fixture.run->focusWindow()), ui::kSystemWindowText));
        // After the cancel the settings list holds 32768 at item 7, the value the text boxes show.
        QCOMPARE(fixture.content().List_Un[2].item(7), QStringLiteral("32768"));
    }

    // Each row sets one role's colour and says which colour the tasks window's clock label must
    // take.
    void captions_readOnTheColoursChosen_data()
    {
        QTest::addColumn<int>("role");
        // Per slider: moved to 0 or to 255 (Home, End), or left as it is (-1).
        QTest::addColumn<QList<int>>("components");
        // White goes with dark window colours and the system text colour with light ones.
        QTest::addColumn<ui::ColourValue>("clockColour");
        const ui::ColourValue own = ui::kSystemWindowText;
        const ui::ColourValue white = 0xFFFFFF;
        QTest::newRow("design dark red") << 0 << QList<int>{-1, -1, -1} << white;
        QTest::newRow("black window") << 0 << QList<int>{0, -1, -1} << white;
        QTest::newRow("blue window") << 0 << QList<int>{0, -1, 255} << white;
        QTest::newRow("white window") << 0 << QList<int>{255, 255, 255} << own;
        QTest::newRow("yellow window") << 0 << QList<int>{255, 255, 0} << own;
        QTest::newRow("black captions") << 3 << QList<int>{0, -1, -1} << white;
    }

    void captions_readOnTheColoursChosen()
    {
        QFETCH(int, role);
        QFETCH(QList<int>, components);
        QFETCH(ui::ColourValue, clockColour);
        LessonFixture fixture;
        lesson::LessonWindow& window = startShown(fixture);
        appearance::ColourDialog* const opened = openColourDialog(fixture, window);
        QVERIFY(opened);
        appearance::ColourDialog& dialog = *opened;
        const testing_support::ColourDialogControls edit = controls(dialog);
        // role indexes Option1: 0 is the window colour, 3 the caption colour in the last row.
        QTest::mouseClick(edit.Option1[static_cast<std::size_t>(role)], Qt::LeftButton);
        for (std::size_t j = 0; j < edit.Slider1.size(); ++j) {
            // A negative entry leaves its slider alone; 0 sends Home and anything else sends End.
            if (components[static_cast<qsizetype>(j)] >= 0)
                QTest::keyClick(edit.Slider1[j],
                                components[static_cast<qsizetype>(j)] ? Qt::Key_End : Qt::Key_Home);
        }
        // The captions are checked against the dialog's own background while the sliders stand
        // where the row put them.
        const ui::ColourValue dialogBackground = ui::backColour(dialog.surface());
        for (const ui::Label* caption : edit.Label_Cv)
            QVERIFY2(readsOn(caption, dialogBackground), qPrintable(caption->text()));
        for (const ui::Label* caption : edit.Label_ST)
            QVERIFY2(readsOn(caption, dialogBackground), qPrintable(caption->text()));
        // The checks after this read the windows the applied scheme has coloured.
        QVERIFY(clickMenuEntry(dialog, edit.mnu_zapis));

        // The clock label must pick its text colour to stay readable on the tasks window's
        // background.
        const ui::Label* clock = controls(fixture.tasks()).Chasownik_Label[0];
        QCOMPARE(ui::foreColour(clock), clockColour);
        QVERIFY(readsOn(clock, ui::backColour(fixture.tasks().surface())));
        // Captions 0 and 3 are checked against their own background, the one the caption role
        // sets.
        for (const ui::Label* caption : {controls(window).Label_U[0], controls(window).Label_U[3]})
            QVERIFY2(readsOn(caption, ui::backColour(caption)), qPrintable(caption->text()));
    }

    void focusHighlighting_restoresTheAppliedTextBackground()
    {
        LessonFixture fixture;
        lesson::LessonWindow& window = startShown(fixture);
        appearance::ColourDialog* const opened = openColourDialog(fixture, window);
        QVERIFY(opened);
        appearance::ColourDialog& dialog = *opened;
        // Option1[1] chooses the text background; PageUp on Slider1[2] raises its blue part from 0
        // to 10.
        QTest::mouseClick(controls(dialog).Option1[1], Qt::LeftButton);
        QTest::keyClick(controls(dialog).Slider1[2], Qt::Key_PageUp);
        // Triggers the action directly rather than clicking through the menu.
        controls(dialog).mnu_zapis->trigger();
        // Green 128 stays as it was and blue 10 is added as 10 × 65536.
        const ui::ColourValue applied = 32768 + 10 * 65536;

        tasks::TasksWindow& tasks = fixture.tasks();
        QVERIFY(showActive(tasks));
        // The focus goes to box 0 and then to box 3, so the highlight visits box 0 and then leaves
        // it.
        QTest::mouseClick(controls(tasks).Text_Un[0]->viewport(), Qt::LeftButton);
        QTest::mouseClick(controls(tasks).Text_Un[3]->viewport(), Qt::LeftButton);

        // Boxes 0 and 2 lost the highlight and must show the applied background, not the design
        // 32768.
        QVERIFY(hasBackColour(controls(tasks).Text_Un[0], applied));
        QVERIFY(hasBackColour(controls(tasks).Text_Un[2], applied));
        // The box holding the focus keeps the highlight colour whatever text background is
        // applied.
        QVERIFY(hasBackColour(controls(tasks).Text_Un[3],
                              ui::colourValueOf(ui::ColourComponents{125, 110, 105})));
    }
};

// Runs the slots as one Qt test executable.
QTEST_MAIN(FocusAndColoursTest)
#include "FocusAndColoursTest.moc"

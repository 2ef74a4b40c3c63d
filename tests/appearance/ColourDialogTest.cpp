#include "appearance/ColourDialog.h"
#include "AppearanceAccess.h"
#include "ListClick.h"
#include "appearance/ColourScheme.h"
#include "appearance/FocusWindow.h"
#include "content/LessonTables.h"
#include "ui/ControlColours.h"

#include <QApplication>
#include <QFontDatabase>
#include <QPointer>
#include <QTest>

using appearance::ColourDialog;
using testing_support::clickEntry;
using testing_support::ColourDialogControls;
using testing_support::textField;

namespace {

const QString kCodeCaption = QStringLiteral("Цвят в 10/16-тичен код =");

// A dialog opened on a settings list; it deletes itself when it closes, and the fixture
// deletes it when a test ends with it open.
struct DialogFixture
{
    core::TextList settings = content::colourSettings();
    QPointer<ColourDialog> dialog;
    int applied = 0;

    ColourDialog& open()
    {
        dialog = new ColourDialog(settings);
        dialog->setApplyHandler([this] { ++applied; });
        dialog->open();
        return *dialog;
    }
    ColourDialogControls controls() const { return testing_support::controls(*dialog); }
    // "Запис": the list takes what the dialog has made of it.
    const core::TextList& saved()
    {
        controls().mnu_zapis->trigger();
        return settings;
    }

    ~DialogFixture() { delete dialog; }
};

void clickRole(const ColourDialogControls& controls, int role)
{
    QTest::mouseClick(controls.Option1[static_cast<std::size_t>(role)], Qt::LeftButton);
}

QStringList sliderLabels(const ColourDialogControls& controls)
{
    return {controls.Label_ST[0]->text(), controls.Label_ST[1]->text(),
            controls.Label_ST[2]->text()};
}

} // namespace

// The colour and font dialog: loading from the settings list, composing colours with the
// sliders, picking a font, and leaving with or without applying.
class ColourDialogTest : public QObject
{
    Q_OBJECT

private slots:
    void load_selectsTheListedFontAndSizeWhenOffered_data()
    {
        QTest::addColumn<QString>("fontName");
        QTest::addColumn<QString>("size");
        QTest::addColumn<bool>("fontOffered");
        QTest::addColumn<bool>("sizeOffered");
        QTest::newRow("installed font, size 10")
            << QStringLiteral("Liberation Serif") << "10" << true << true;
        QTest::newRow("unknown font, size 16") << "Несъществуващ шрифт"
                                               << "16" << false << false;
    }

    void load_selectsTheListedFontAndSizeWhenOffered()
    {
        QFETCH(QString, fontName);
        QFETCH(QString, size);
        QFETCH(bool, fontOffered);
        QFETCH(bool, sizeOffered);
        DialogFixture fixture;
        fixture.settings.setItem(1, fontName);
        fixture.settings.setItem(2, size);
        fixture.open();
        const ColourDialogControls controls = fixture.controls();

        QCOMPARE(controls.List_font[0]->selectedText(), fontOffered ? fontName : QString());
        QCOMPARE(controls.List_font[1]->selectedText(), sizeOffered ? size : QString());
        QCOMPARE(controls.Text_Cv->font().family(),
                 fontOffered ? fontName : QStringLiteral("Times New Roman"));
        QCOMPARE(controls.Text_Cv->font().pointSizeF(), size.toDouble());
        QCOMPARE(fixture.settings.item(1), fontName);
        QCOMPARE(fixture.settings.item(2), size);
        QCOMPARE(controls.Label_Cv[3]->text(), QStringLiteral("Цвят"));
        QCOMPARE(sliderLabels(controls),
                 (QStringList{QStringLiteral("R"), QStringLiteral("G"), QStringLiteral("B")}));
    }

    void fontList_showsEveryInstalledFamilyOnce()
    {
        DialogFixture fixture;
        fixture.open();
        const QStringList shown = fixture.controls().List_font[0]->items();
        QCOMPARE(QSet<QString>(shown.begin(), shown.end()).size(), shown.size());
        // A family offered by several foundries is reported once per foundry, "C059 [urw]".
        for (const QString& installed : QFontDatabase::families()) {
            const QString family = installed.section(QStringLiteral(" ["), 0, 0);
            QVERIFY2(shown.contains(family), qPrintable(installed));
        }
        QCOMPARE(shown.filter(QStringLiteral(" [")), QStringList());
    }

    void load_rewritesTheComponentsFromTheColourValues()
    {
        DialogFixture fixture;
        fixture.settings.setItem(11, QString::number(ui::kSystemWindowText));
        fixture.settings.setItem(15, QStringLiteral("13553353"));
        fixture.open();
        const ColourDialogControls controls = fixture.controls();
        QCOMPARE(ui::backColour(controls.picColor), 128);
        QCOMPARE(ui::backColour(controls.Option1[3]), 13553353);
        QCOMPARE(ui::foreColour(controls.Text_Cv), ui::kSystemWindowText);
        QCOMPARE(controls.Slider1[0]->value(), 128);

        const QStringList items = fixture.saved().items();
        QCOMPARE(items.mid(3, 4), (QStringList{QStringLiteral("128"), QStringLiteral("128"),
                                               QStringLiteral("0"), QStringLiteral("0")}));
        QCOMPARE(items.mid(11, 4), (QStringList{QStringLiteral("-2147483640"), QStringLiteral("8"),
                                                QStringLiteral("0"), QStringLiteral("0")}));
        QCOMPARE(items.mid(15, 4), (QStringList{QStringLiteral("13553353"), QStringLiteral("201"),
                                                QStringLiteral("206"), QStringLiteral("206")}));
    }

    void systemColour_showsItsBytesUntilASliderMoves()
    {
        DialogFixture fixture;
        fixture.settings.setItem(11, QString::number(ui::kSystemWindowText));
        fixture.open();
        const ColourDialogControls controls = fixture.controls();

        clickRole(controls, 2);
        QVERIFY(controls.Option1[2]->isChecked());
        QCOMPARE(sliderLabels(controls),
                 (QStringList{QStringLiteral("8"), QStringLiteral("0"), QStringLiteral("0")}));

        QTest::keyClick(controls.Slider1[0], Qt::Key_Right);
        QCOMPARE(ui::foreColour(controls.Text_Cv), 9);
        QCOMPARE(fixture.saved().item(11), QStringLiteral("9"));
        QCOMPARE(fixture.settings.item(12), QStringLiteral("9"));
    }

    void greenSliderOfRole1_writesComponentColourAndCode()
    {
        DialogFixture fixture;
        fixture.open();
        const ColourDialogControls controls = fixture.controls();
        clickRole(controls, 1);
        QCOMPARE(controls.Slider1[1]->value(), 128);

        for (int page = 0; page < 7; ++page)
            QTest::keyClick(controls.Slider1[1], Qt::Key_PageUp);
        QTest::keyClick(controls.Slider1[1], Qt::Key_Right);
        QTest::keyClick(controls.Slider1[1], Qt::Key_Right);

        QCOMPARE(controls.Label_Cv[3]->text(), kCodeCaption + QStringLiteral(" 51200 /HC800"));
        QCOMPARE(sliderLabels(controls),
                 (QStringList{QStringLiteral("0"), QStringLiteral("200"), QStringLiteral("0")}));
        QCOMPARE(ui::backColour(controls.picColor), 51200);
        QCOMPARE(ui::backColour(controls.Text_Cv), 51200);
        QCOMPARE(ui::backColour(controls.Option1[1]), 51200);
        QCOMPARE(fixture.saved().item(9), QStringLiteral("200"));
        QCOMPARE(fixture.settings.item(7), QStringLiteral("51200"));
        QCOMPARE(fixture.settings.item(3), QStringLiteral("128"));
    }

    void choosingRole0_showsItsCodeAndPreviewsOnTheDialog()
    {
        DialogFixture fixture;
        fixture.open();
        const ColourDialogControls controls = fixture.controls();
        clickRole(controls, 1);
        clickRole(controls, 0);
        QCOMPARE(controls.Label_Cv[3]->text(), kCodeCaption + QStringLiteral(" 128 /H80"));

        QTest::keyClick(controls.Slider1[2], Qt::Key_End);
        QCOMPARE(ui::backColour(fixture.dialog->surface()), 128 + 255 * 65536);
        QCOMPARE(fixture.applied, 0);
        QCOMPARE(fixture.saved().item(3), QString::number(128 + 255 * 65536));
    }

    void fontAndSizeClicks_setTheSampleAndTheList()
    {
        DialogFixture fixture;
        fixture.open();
        const ColourDialogControls controls = fixture.controls();
        const QString family = controls.List_font[0]->items().constLast();
        QVERIFY(clickEntry(*controls.List_font[0], family));
        QVERIFY(clickEntry(*controls.List_font[1], QStringLiteral("9")));

        QCOMPARE(controls.Text_Cv->font().family(), family);
        QCOMPARE(controls.Text_Cv->font().pointSize(), 9);
        QCOMPARE(fixture.saved().item(1), family);
        QCOMPARE(fixture.settings.item(2), QStringLiteral("9"));
    }

    void readabilityWarning_followsTheTextColours()
    {
        DialogFixture fixture;
        fixture.settings.setItem(11, QStringLiteral("32768"));
        fixture.open();
        const ColourDialogControls controls = fixture.controls();
        QVERIFY(controls.readabilityWarning->isVisible());

        clickRole(controls, 2);
        QTest::keyClick(controls.Slider1[1], Qt::Key_Home);
        QVERIFY(!controls.readabilityWarning->isVisible());

        for (int page = 0; page < 13; ++page)
            QTest::keyClick(controls.Slider1[1], Qt::Key_PageUp);
        QVERIFY(controls.readabilityWarning->isVisible());
        controls.mnu_zapis->trigger();
        QCOMPARE(fixture.applied, 1);
    }

    void leavingWithoutApplying_appliesNothingAndLeavesTheList_data()
    {
        QTest::addColumn<QString>("way");
        QTest::newRow("Отказ") << "Отказ";
        QTest::newRow("close box") << "close box";
        QTest::newRow("Esc") << "Esc";
    }

    void leavingWithoutApplying_appliesNothingAndLeavesTheList()
    {
        QFETCH(QString, way);
        DialogFixture fixture;
        ColourDialog& dialog = fixture.open();
        const ColourDialogControls controls = fixture.controls();
        clickRole(controls, 3);
        QTest::keyClick(controls.Slider1[1], Qt::Key_PageUp);
        QVERIFY(clickEntry(*controls.List_font[1], QStringLiteral("9")));

        if (way == QLatin1String("close box")) {
            dialog.close();
        } else if (way == QLatin1String("Esc")) {
            QApplication::setActiveWindow(&dialog);
            QVERIFY(QTest::qWaitForWindowActive(&dialog));
            QVERIFY(QApplication::focusWidget());
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        } else {
            controls.mnu_Otkaz->trigger();
        }

        QTRY_VERIFY(fixture.dialog.isNull());
        QCOMPARE(fixture.applied, 0);
        QCOMPARE(fixture.settings, content::colourSettings());
    }

    void zapis_takesTheSamplesFontThenAppliesAndCloses()
    {
        DialogFixture fixture;
        fixture.settings.setItem(1, QStringLiteral("Несъществуващ шрифт"));
        fixture.open();
        fixture.controls().mnu_zapis->trigger();

        QCOMPARE(fixture.applied, 1);
        QCOMPARE(fixture.settings.item(1), QStringLiteral("Times New Roman"));
        QTRY_VERIFY(fixture.dialog.isNull());
    }

    void zapisWithoutChanges_givesEveryTargetTheCurrentScheme()
    {
        core::TextList answerLog = content::answerLog();
        DialogFixture fixture;
        fixture.settings.setItem(3, QStringLiteral("255"));
        appearance::FocusWindow focus(answerLog, fixture.settings);
        QWidget lesson;
        auto* topic = new ui::TextBox(&lesson);
        auto* caption = new ui::Label(&lesson);
        const appearance::SchemeTargets lessonTargets{{&lesson}, {caption}, {topic}, {topic}, {}};
        appearance::applyScheme(appearance::designScheme(), {lessonTargets});

        appearance::ReadScheme({&lesson, topic, caption}, fixture.settings);
        ColourDialog& dialog = fixture.open();
        dialog.setApplyHandler([&] {
            appearance::applyScheme(appearance::schemeOf(fixture.settings),
                                    {lessonTargets, focus.schemeTargets()});
        });
        fixture.controls().mnu_zapis->trigger();

        QCOMPARE(ui::backColour(focus.surface()), 128);
        QCOMPARE(ui::backColour(&textField(focus)), 32768);
        QCOMPARE(ui::foreColour(&textField(focus)), ui::kSystemWindowText);
        QCOMPARE(textField(focus).font().pointSize(), 10);
        QCOMPARE(ui::backColour(&lesson), 128);
        QCOMPARE(ui::backColour(caption), 192);
        QCOMPARE(ui::foreColour(topic), ui::kSystemWindowText);
        QCOMPARE(topic->font().family(), QStringLiteral("Times New Roman"));
        QCOMPARE(topic->font().pointSizeF(), 12.0);
    }
};

QTEST_MAIN(ColourDialogTest)
#include "ColourDialogTest.moc"

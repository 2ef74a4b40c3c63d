#include "appearance/ColourScheme.h"
#include "content/LessonTables.h"
#include "ui/ControlColours.h"
#include "ui/Label.h"
#include "ui/ListBox.h"
#include "ui/PictureBox.h"
#include "ui/TextBox.h"

#include <QTest>

using appearance::Role;
namespace item = appearance::settings_item;

namespace {

// A window as the scheme sees it: a surface with a text box, a list, a caption, a label over
// a ribbon, a picture, and a list the scheme leaves alone.
struct SchemeWindow
{
    QWidget surface;
    ui::TextBox* text = new ui::TextBox(&surface);
    ui::ListBox* plan = new ui::ListBox(&surface);
    ui::Label* caption = new ui::Label(&surface, QStringLiteral("Тема"));
    ui::Label* overRibbon = new ui::Label(&surface);
    ui::PictureBox* picture = new ui::PictureBox(&surface);
    ui::ListBox* untouched = new ui::ListBox(&surface);

    SchemeWindow()
    {
        overRibbon->setTransparent(true);
        ui::setBackColour(untouched, 255);
        ui::setForeColour(untouched, 65535);
        appearance::applyScheme(appearance::designScheme(), {targets()});
        ui::setForeColour(plan, appearance::design_colour::kPlanText);
    }

    appearance::SchemeTargets targets()
    {
        return {{&surface, overRibbon, picture}, {caption}, {text, plan}, {text, plan}, {}};
    }

    appearance::SchemeSource source() const { return {&surface, text, caption}; }
};

core::TextList settingsWith(std::initializer_list<std::pair<int, QString>> items)
{
    core::TextList settings = content::colourSettings();
    for (const auto& [index, text] : items)
        settings.setItem(index, text);
    return settings;
}

} // namespace

// Reading the scheme the windows show, applying a scheme to the windows, and its readability.
class ColourSchemeTest : public QObject
{
    Q_OBJECT

private slots:
    void readScheme_ofTheDesign_givesTheDesignItems()
    {
        SchemeWindow window;
        core::TextList settings = content::colourSettings();
        appearance::ReadScheme(window.source(), settings);

        const core::TextList expected =
            settingsWith({{item::kFontName, QStringLiteral("Times New Roman")},
                          {item::kFontSize, QStringLiteral("12")},
                          {3, QStringLiteral("128")},
                          {7, QStringLiteral("32768")},
                          {11, QStringLiteral("-2147483640")},
                          {15, QStringLiteral("192")}});
        QCOMPARE(settings.items(), expected.items());
    }

    void readScheme_keepsAFractionalSize()
    {
        SchemeWindow window;
        QFont font = window.text->font();
        font.setPointSizeF(10.5);
        window.text->setFont(font);
        core::TextList settings = content::colourSettings();
        appearance::ReadScheme(window.source(), settings);
        QCOMPARE(settings.item(item::kFontSize), QStringLiteral("10.5"));
    }

    void applyingTheSchemeRead_givesEveryTargetTheLessonsScheme()
    {
        SchemeWindow lesson;
        SchemeWindow tasks;
        ui::setBackColour(tasks.text, 16777215);
        ui::setForeColour(tasks.text, 0);
        tasks.text->setFont(QFont(QStringLiteral("DejaVu Sans"), 9));
        core::TextList settings = content::colourSettings();
        appearance::ReadScheme(lesson.source(), settings);

        appearance::applyScheme(appearance::schemeOf(settings),
                                {lesson.targets(), tasks.targets()});

        for (SchemeWindow* window : {&lesson, &tasks}) {
            QCOMPARE(ui::backColour(&window->surface), 128);
            QCOMPARE(ui::backColour(window->caption), 192);
            for (QWidget* box : std::initializer_list<QWidget*>{window->text, window->plan}) {
                QCOMPARE(ui::backColour(box), 32768);
                QCOMPARE(ui::foreColour(box), ui::kSystemWindowText);
                QCOMPARE(box->font().family(), QStringLiteral("Times New Roman"));
                QCOMPARE(box->font().pointSizeF(), 12.0);
            }
        }
    }

    void applyScheme_setsEveryRoleOnItsTargetsOnly()
    {
        SchemeWindow lesson;
        SchemeWindow focus;
        const core::TextList settings =
            settingsWith({{item::kFontName, QStringLiteral("DejaVu Sans")},
                          {item::kFontSize, QStringLiteral("14")},
                          {3, QStringLiteral("255")},
                          {7, QStringLiteral("16777215")},
                          {11, QStringLiteral("0")},
                          {15, QStringLiteral("65280")}});
        appearance::applyScheme(appearance::schemeOf(settings),
                                {lesson.targets(), {{&focus.surface}, {}, {focus.text}, {}, {}}});

        QCOMPARE(ui::backColour(&lesson.surface), 255);
        QCOMPARE(ui::backColour(lesson.picture), 255);
        QCOMPARE(ui::backColour(lesson.caption), 65280);
        QCOMPARE(ui::backColour(lesson.plan), 16777215);
        QCOMPARE(ui::foreColour(lesson.plan), 0);
        QCOMPARE(lesson.text->font().family(), QStringLiteral("DejaVu Sans"));
        QCOMPARE(lesson.text->font().pointSizeF(), 14.0);
        QVERIFY(!lesson.overRibbon->autoFillBackground());
        QCOMPARE(ui::backColour(lesson.untouched), 255);
        QCOMPARE(ui::foreColour(lesson.untouched), 65535);

        QCOMPARE(ui::backColour(&focus.surface), 255);
        QCOMPARE(ui::backColour(focus.text), 16777215);
        QCOMPARE(ui::foreColour(focus.text), 0);
        QCOMPARE(focus.text->font().family(), QStringLiteral("Times New Roman"));
        QCOMPARE(ui::backColour(focus.caption), 192);
    }

    void textReadable_data()
    {
        QTest::addColumn<QString>("background");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("readable");
        QTest::newRow("design") << "32768"
                                << "8" << true;
        QTest::newRow("window text on green")
            << "32768" << QString::number(ui::kSystemWindowText) << true;
        QTest::newRow("black on black") << "0"
                                        << "0" << false;
        QTest::newRow("white on yellow") << "65535"
                                         << "16777215" << false;
        QTest::newRow("dark red on green") << "32768"
                                           << "128" << false;
        QTest::newRow("white on blue") << "16711680"
                                       << "16777215" << true;
    }

    void textReadable()
    {
        QFETCH(QString, background);
        QFETCH(QString, text);
        QFETCH(bool, readable);
        QCOMPARE(appearance::textReadable(settingsWith({{7, background}, {11, text}})), readable);
    }
};

QTEST_MAIN(ColourSchemeTest)
#include "ColourSchemeTest.moc"

#include "LessonFixture.h"
#include "ui/PictureWindow.h"

#include <QAccessible>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

using testing_support::ConfigFileBuilder;
using testing_support::controls;
using testing_support::LessonFixture;

namespace {

enum class Window { Lesson, Tasks };

// Starts a lesson with every feature on and shows the asked window, active.
ui::FormWindow& showWindow(LessonFixture& fixture, Window which)
{
    lesson::LessonWindow& lessonWindow = fixture.startShownWithEverything();
    if (which == Window::Lesson)
        return lessonWindow;
    controls(lessonWindow).mnu_Wyprosi->trigger();
    return fixture.tasks();
}

QString accessibleName(QObject* object)
{
    return QAccessible::queryAccessibleInterface(object)->text(QAccessible::Name);
}

// A control's value as a screen reader gets it: the words, then the number and its range from
// the value interface, the only value the accessibility bus carries. Empty without a number.
QString reading(QObject* object)
{
    QAccessibleInterface* control = QAccessible::queryAccessibleInterface(object);
    const QAccessibleValueInterface* value = control->valueInterface();
    if (!value)
        return QString();
    return QStringLiteral("%1 = %2 (%3..%4)")
        .arg(control->text(QAccessible::Value), value->currentValue().toString(),
             value->minimumValue().toString(), value->maximumValue().toString());
}

// What a screen reader would announce without a name: every visible control of the window's
// surface and every menu entry, by its object name or caption.
QStringList unnamed(ui::FormWindow& window)
{
    QStringList found;
    for (QWidget* control : window.surface()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (control->isVisible() && accessibleName(control).trimmed().isEmpty())
            found << QString::fromLatin1(control->metaObject()->className());
    QList<QWidget*> menus{window.menuBar()};
    for (QMenu* menu : window.menuBar()->findChildren<QMenu*>())
        menus << menu;
    for (QWidget* menu : menus) {
        QAccessibleInterface* entries = QAccessible::queryAccessibleInterface(menu);
        for (int i = 0; i < entries->childCount(); ++i)
            if (entries->child(i)->text(QAccessible::Name).isEmpty())
                found << QStringLiteral("entry %1 of %2").arg(i).arg(accessibleName(menu));
    }
    return found;
}

} // namespace

Q_DECLARE_METATYPE(Window)

// What the keyboard and a screen reader make of the two working windows.
class AccessibilityTest : public QObject
{
    Q_OBJECT

private slots:
    void everyVisibleControl_hasAName_data()
    {
        QTest::addColumn<Window>("which");
        QTest::newRow("lesson window") << Window::Lesson;
        QTest::newRow("tasks window") << Window::Tasks;
    }

    void everyVisibleControl_hasAName()
    {
        QFETCH(Window, which);
        LessonFixture fixture;
        ui::FormWindow& window = showWindow(fixture, which);
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(unnamed(window), QStringList());
    }

    void captions_nameTheirBoxes()
    {
        LessonFixture fixture;
        showWindow(fixture, Window::Lesson);
        const auto& lesson = controls(fixture.window());
        QCOMPARE(accessibleName(lesson.Text_U[0]), QStringLiteral("Тема"));
        QCOMPARE(accessibleName(lesson.Label_U[3]), QStringLiteral("Тема"));
        QCOMPARE(accessibleName(lesson.List_Ur[0]), QStringLiteral("План на урока"));
        const auto labelled = QAccessible::queryAccessibleInterface(lesson.Label_U[0])
                                  ->relations(QAccessible::Labelled);
        QCOMPARE(labelled.size(), 1);
        QCOMPARE(labelled[0].first->object(), lesson.List_Ur[0]);
    }

    void tabOrder_followsTheScreen_data() { everyVisibleControl_hasAName_data(); }

    void tabOrder_followsTheScreen()
    {
        QFETCH(Window, which);
        LessonFixture fixture;
        ui::FormWindow& window = showWindow(fixture, which);
        QList<QWidget*> expected;
        if (which == Window::Lesson) {
            const auto& lesson = controls(fixture.window());
            expected = {lesson.Text_U[0], lesson.List_Ur[0], lesson.Picture_Ur[0],
                        lesson.Text_U[1]};
        } else {
            const auto& tasks = controls(fixture.tasks());
            expected = {tasks.Picture_Un[0], tasks.List_Un[0], tasks.Text_Un[1], tasks.List_Un[1],
                        tasks.Text_Un[2],    tasks.Text_Un[4], tasks.Text_Un[3], tasks.Text_Un[0]};
        }
        // Pressing Tab from the first control reaches the others in turn.
        QVERIFY(QTest::qWaitForWindowActive(&window));
        expected.first()->setFocus(Qt::TabFocusReason);
        for (QWidget* next : expected.mid(1)) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), next);
        }
    }

    void ribbons_reportTheirValues()
    {
        LessonFixture fixture;
        lesson::LessonWindow& window =
            fixture.startWithPlanOpen(ConfigFileBuilder().flag(13).flag(19));
        const auto& lesson = controls(window);
        QCOMPARE(reading(lesson.Label_U[1]), QStringLiteral("Прегледани точки: 0 от 3 = 0 (0..3)"));
        // Nothing counts down before a point is chosen.
        QCOMPARE(reading(lesson.Label_U[2]), QString());
        lesson.List_Ur[0]->select(0);
        QCOMPARE(reading(lesson.Label_U[2]), QStringLiteral("Остават 10 секунди = 10 (0..10)"));
        fixture.runSeconds(9);
        QCOMPARE(reading(lesson.Label_U[2]), QStringLiteral("Остава 1 секунда = 1 (0..10)"));
        fixture.runSeconds(1);
        QCOMPARE(reading(lesson.Label_U[2]), QStringLiteral("Точката е прегледана = 0 (0..10)"));
        QCOMPARE(reading(lesson.Label_U[1]), QStringLiteral("Прегледани точки: 1 от 3 = 1 (0..3)"));
    }

    void taskClock_reportsTheSecondsLeft()
    {
        LessonFixture fixture;
        const ConfigFileBuilder config = ConfigFileBuilder().flag(1).flag(16);
        controls(fixture.start(&config)).mnu_Wyprosi->trigger(); // task 1: 20 seconds
        ui::Label* clock = controls(fixture.tasks()).Chasownik_Label[0];
        QCOMPARE(accessibleName(clock), QStringLiteral("Оставащо време"));
        QCOMPARE(reading(clock), QStringLiteral(" = 20 (0..20)"));
        fixture.clock.now += 1500;
        fixture.tasks().Timer_n_Timer();
        QCOMPARE(reading(clock), QStringLiteral("18 = 18 (0..20)"));
    }

    void ribbons_areNamedGraphicsOfTheSurface()
    {
        LessonFixture fixture;
        lesson::LessonWindow& window =
            fixture.startWithPlanOpen(ConfigFileBuilder().flag(13).flag(19));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const auto& lesson = controls(window);
        lesson.List_Ur[0]->select(0);
        fixture.runSeconds(10); // the point is finished: the progress ribbon is shown as well
        fixture.runSeconds(1);  // and the time ribbon hidden

        // A screen reader finds each ribbon among the surface's children by its name.
        QAccessibleInterface* surface = QAccessible::queryAccessibleInterface(window.surface());
        const auto childNamed = [&](const QString& name) -> QAccessibleInterface* {
            for (int i = 0; i < surface->childCount(); ++i) {
                if (surface->child(i)->text(QAccessible::Name) == name)
                    return surface->child(i);
            }
            return nullptr;
        };
        const QStringList names = {QStringLiteral("Лента на оставащото време"),
                                   QStringLiteral("Лента на изминалото време"),
                                   QStringLiteral("Лента на оставащия материал"),
                                   QStringLiteral("Лента на преминатия материал")};
        for (int i = 0; i < names.size(); ++i) {
            QAccessibleInterface* ribbon = childNamed(names[i]);
            QVERIFY2(ribbon, qPrintable(names[i]));
            const ui::Shape* shape = lesson.Shape_Lenta[static_cast<std::size_t>(i)];
            QCOMPARE(ribbon->role(), QAccessible::Graphic);
            QCOMPARE(ribbon->parent(), surface);
            QCOMPARE(surface->child(surface->indexOfChild(ribbon)), ribbon);
            QCOMPARE(ribbon->state().invisible, i < 2); // the time ribbon is hidden by now
            QCOMPARE(ribbon->rect(),
                     QRect(window.surface()->mapToGlobal(shape->geometry().topLeft()),
                           shape->geometry().size()));
        }
    }

    void enterOnThePicture_opensTheFullSizeWindow()
    {
        LessonFixture fixture;
        QVERIFY(QTest::qWaitForWindowActive(&showWindow(fixture, Window::Lesson)));
        controls(fixture.window()).List_Ur[0]->select(0);
        ui::PictureBox* picture = controls(fixture.window()).Picture_Ur[0];
        picture->setFocus(Qt::TabFocusReason);
        QVERIFY(picture->hasFocus());
        QTest::keyClick(picture, Qt::Key_Return);
        QVERIFY(fixture.run->pictureWindow().isVisible());
    }
};

QTEST_MAIN(AccessibilityTest)
#include "AccessibilityTest.moc"

// What the keyboard alone does in the lesson's windows: keys go to the widget that has the
// focus, as a keyboard sends them.

#include "LessonFixture.h"
#include "ListClick.h"
#include "MenuClick.h"
#include "ui/PictureWindow.h"

#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QSignalSpy>
#include <QTest>

using testing_support::controls;
using testing_support::LessonFixture;

namespace {

void makeActive(QWidget& window)
{
    QApplication::setActiveWindow(&window);
    QVERIFY(QTest::qWaitForWindowActive(&window));
}

// Presses the key where a keyboard sends it: to an open menu, else to the widget with the
// focus, else to the active window.
void press(int key, Qt::KeyboardModifiers modifiers = {})
{
    QWidget* target = QApplication::activePopupWidget();
    if (!target)
        target = QApplication::focusWidget();
    if (!target)
        target = QApplication::activeWindow();
    QVERIFY(target);
    // A letter key types its letter, Cyrillic ones too.
    const QString text = key < Qt::Key_Escape ? QString(QChar(key).toLower()) : QString();
    QTest::sendKeyEvent(QTest::Click, target, static_cast<Qt::Key>(key), text, modifiers);
}

// The shown window whose caption begins so, if there is one.
QWidget* shownWindow(const QString& caption)
{
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->isVisible() && window->windowTitle().startsWith(caption))
            return window;
    }
    return nullptr;
}

// The window a key is pressed in, with the focus where a pupil leaves it: in the plan list of
// the lesson window, in the answer box of the tasks window, which takes the keys a text does.
enum class Working { Lesson, Tasks };

QMainWindow& workIn(LessonFixture& fixture, Working working)
{
    lesson::LessonWindow& window = fixture.startShownWithEverything();
    makeActive(window);
    [&] {
        QVERIFY(testing_support::clickEntry(*controls(window).List_Ur[0],
                                            controls(window).List_Ur[0]->itemText(0)));
    }();
    if (working == Working::Lesson)
        return window;
    controls(window).mnu_Wyprosi->trigger();
    tasks::TasksWindow& tasks = fixture.tasks();
    makeActive(tasks);
    QTest::mouseClick(controls(tasks).Text_Un[0]->viewport(), Qt::LeftButton);
    return tasks;
}

} // namespace

Q_DECLARE_METATYPE(Working)

class KeyboardTest : public QObject
{
    Q_OBJECT

private slots:
    // Esc closes the windows that only show something, as it closes a dialog; the working
    // window beneath stays.
    void escape_closesTheViewingWindows_data()
    {
        QTest::addColumn<QString>("opened");
        QTest::newRow("full-size picture") << "picture";
        QTest::newRow("focus view of the point") << "focus";
        QTest::newRow("focus view of the answer") << "answer";
    }

    void escape_closesTheViewingWindows()
    {
        QFETCH(QString, opened);
        LessonFixture fixture;
        lesson::LessonWindow& window = fixture.startShownWithEverything();
        makeActive(window);
        QVERIFY(testing_support::clickEntry(*controls(window).List_Ur[0],
                                            controls(window).List_Ur[0]->itemText(0)));
        QMainWindow* working = &window;
        QWidget* viewing = &fixture.run->focusWindow();
        if (opened == QLatin1String("picture")) {
            QTest::mouseClick(controls(window).Picture_Ur[0], Qt::LeftButton);
            viewing = &fixture.run->pictureWindow();
        } else if (opened == QLatin1String("focus")) {
            QVERIFY(testing_support::clickMenuEntry(window, controls(window).mnu_Fokus));
        } else {
            QVERIFY(testing_support::clickMenuEntry(window, controls(window).mnu_Wyprosi));
            tasks::TasksWindow& tasks = fixture.tasks();
            working = &tasks;
            makeActive(tasks);
            QTest::mouseClick(controls(tasks).Text_Un[0]->viewport(), Qt::LeftButton);
            QVERIFY(testing_support::clickMenuEntry(tasks, controls(tasks).mnu_Pylen_Ekran));
        }
        QVERIFY(viewing->isVisible());
        makeActive(*viewing);

        press(Qt::Key_Escape);
        QVERIFY(!viewing->isVisible());

        makeActive(*working);
        press(Qt::Key_Escape);
        QVERIFY(working->isVisible());
    }

    // F10 opens the window's first menu whatever the keyboard layout; the arrows and Return
    // then choose in it.
    void f10_opensTheFirstMenu_data()
    {
        QTest::addColumn<Working>("working");
        QTest::addColumn<QString>("menu");
        QTest::newRow("lesson window") << Working::Lesson << "Информация за урока";
        QTest::newRow("tasks window") << Working::Tasks << "Запис";
    }

    void f10_opensTheFirstMenu()
    {
        QFETCH(Working, working);
        QFETCH(QString, menu);
        LessonFixture fixture;
        QMainWindow& window = workIn(fixture, working);

        press(Qt::Key_F10);
        auto* opened = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        QVERIFY(opened);
        QCOMPARE(opened->menuAction()->iconText(), menu);
        QVERIFY(window.menuBar()->actions().contains(opened->menuAction()));
        QSignalSpy chosen(opened, &QMenu::triggered);
        press(Qt::Key_Down);
        press(Qt::Key_Return);
        QCOMPARE(chosen.count(), 1);
        QVERIFY(!QApplication::activePopupWidget());
    }

    // The main entries have keys of their own, the same in any keyboard layout and with the
    // focus in a text box; each entry's tooltip tells its key.
    void functionKeys_reachTheMainEntries_data()
    {
        QTest::addColumn<Working>("working");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("caption"); // the entry's
        QTest::addColumn<QString>("shown");   // how the caption of the window it shows begins
        const QString lesson = QStringLiteral("Програмиран урок");
        const QString tasks = QStringLiteral("Комбиниран урок - задачи + речник");
        const QString focus = QStringLiteral("Изберете желана стойност за размер на шрифта");
        QTest::newRow("lesson window, F2")
            << Working::Lesson << int(Qt::Key_F2) << "Задачи/Речник" << tasks;
        QTest::newRow("lesson window, F3")
            << Working::Lesson << int(Qt::Key_F3) << "Фокус" << focus;
        QTest::newRow("lesson window, F4") << Working::Lesson << int(Qt::Key_F4) << "Цвят/шрифт"
                                           << "Формиране на цвят/избор на шрифт";
        QTest::newRow("tasks window, F2")
            << Working::Tasks << int(Qt::Key_F2) << "Връщане към урока" << lesson;
        QTest::newRow("tasks window, F3") << Working::Tasks << int(Qt::Key_F3) << "Фокус" << focus;
        QTest::newRow("tasks window, F5")
            << Working::Tasks << int(Qt::Key_F5) << "Ниво/Вид на задачи"
            << "Тип и сложност на задачи";
    }

    void functionKeys_reachTheMainEntries()
    {
        QFETCH(Working, working);
        QFETCH(int, key);
        QFETCH(QString, caption);
        QFETCH(QString, shown);
        LessonFixture fixture;
        QMainWindow& window = workIn(fixture, working);
        QAction* entry = nullptr;
        for (QAction* action : window.menuBar()->actions())
            entry = action->iconText() == caption ? action : entry;
        QVERIFY(entry);
        const QString keyName = QKeySequence(key).toString(QKeySequence::NativeText);
        QCOMPARE(entry->toolTip(), QStringLiteral("%1 (%2)").arg(caption, keyName));
        QVERIFY(!shownWindow(shown));

        press(key);
        QVERIFY(shownWindow(shown));
    }

    // "+ N задачи" is reached with Alt and its letter like every other entry.
    void additionalTasks_haveTheirLetter()
    {
        LessonFixture fixture;
        QMainWindow& window = workIn(fixture, Working::Tasks);
        QAction* more = controls(fixture.tasks()).mnu_All_zadachi;
        QCOMPARE(more->iconText(), QStringLiteral("+ 5 задачи"));
        const QKeySequence letter = QKeySequence::mnemonic(more->text());
        QVERIFY(!letter.isEmpty());
        QVERIFY(window.menuBar()->isVisible());

        press(letter[0].key(), letter[0].keyboardModifiers());
        QCOMPARE(controls(fixture.tasks()).List_Un[1]->count(), 20);
        QCOMPARE(more->iconText(), QStringLiteral("+0 задачи"));
    }
};

QTEST_MAIN(KeyboardTest)
#include "KeyboardTest.moc"

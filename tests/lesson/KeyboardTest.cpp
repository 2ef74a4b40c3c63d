// What the keyboard alone does in the lesson's windows: keys go to the widget that has the
// focus, as a keyboard sends them.

#include "LessonFixture.h"
#include "ListClick.h"
#include "MenuClick.h"
#include "ui/PictureWindow.h"

#include <QApplication>
#include <QTest>

using testing_support::ConfigFileBuilder;
using testing_support::controls;
using testing_support::LessonFixture;

namespace {

// Every feature on but the scrambled texts, the lesson window shown and active.
lesson::LessonWindow& startOpen(LessonFixture& fixture)
{
    const ConfigFileBuilder config = ConfigFileBuilder().allFlags().flag(31, 0);
    lesson::LessonWindow& window = fixture.start(&config);
    window.show();
    return window;
}

void makeActive(QWidget& window)
{
    QApplication::setActiveWindow(&window);
    QVERIFY(QTest::qWaitForWindowActive(&window));
}

// Presses the key where a keyboard sends it: to the widget with the focus, else to the active
// window.
void press(int key, Qt::KeyboardModifiers modifiers = {})
{
    QWidget* target = QApplication::focusWidget();
    if (!target)
        target = QApplication::activeWindow();
    QVERIFY(target);
    QTest::keyClick(target, static_cast<Qt::Key>(key), modifiers);
}

} // namespace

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
        lesson::LessonWindow& window = startOpen(fixture);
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
};

QTEST_MAIN(KeyboardTest)
#include "KeyboardTest.moc"

#include "TasksDriver.h"
#include "appearance/FocusWindow.h"
#include "content/LessonTables.h"
#include "settings/Flags.h"

#include <QApplication>
#include <QTest>

using appearance::FocusWindow;
using testing_support::TasksDriver;
using testing_support::textField;
using namespace content::table;

namespace {

[[nodiscard]] bool showActive(QWidget& window)
{
    window.show();
    QApplication::setActiveWindow(&window);
    return QTest::qWaitForWindowActive(&window);
}

// The pupil clicks into a box at the end of its text and types.
[[nodiscard]] bool typeAtTheEnd(ui::TextBox& box, const QString& text)
{
    if (!showActive(*box.window()))
        return false;
    QTest::mouseClick(box.viewport(), Qt::LeftButton);
    QTest::keyClick(&box, Qt::Key_End, Qt::ControlModifier);
    for (const QChar key : text) // Cyrillic letters too, as a Bulgarian keyboard sends them
        QTest::sendKeyEvent(QTest::Click, &box, Qt::Key_unknown, QString(key), Qt::NoModifier);
    return true;
}

// Task 1 of a lesson with "Фокус" open, once started: the pupil's answer typed and shown in the
// focus view.
struct AnswerInView : TasksDriver
{
    // Opens the tasks, types the answer and opens "Фокус"; false when the typing could not be
    // done.
    [[nodiscard]] bool start()
    {
        open(tasksOpen().flag(settings::flag::kFocusView));
        if (!typeAtTheEnd(answerBox(), QStringLiteral("int s = 0;")))
            return false;
        boxes().mnu_Pylen_Ekran->trigger();
        return true;
    }

    ui::TextBox& answerBox() { return *boxes().Text_Un[kAnswerBox]; }
    ui::TextBox& view() { return textField(run->focusWindow()); }
};

} // namespace

// The answer box shown in the focus view: the pupil may write the answer there in large type,
// and it is the answer box's, for as long as the box takes the pupil's typing for its task.
class AnswerInFocusViewTest : public QObject
{
    Q_OBJECT

private slots:
    void typing_goesIntoTheAnswerAndBack()
    {
        AnswerInView pupil;
        QVERIFY(pupil.start());
        QVERIFY(pupil.run->focusWindow().isVisible());
        QVERIFY(!pupil.view().isReadOnly());

        QVERIFY(typeAtTheEnd(pupil.view(), QStringLiteral(" s += a[i];")));
        QCOMPARE(pupil.answerBox().text(), QStringLiteral("int s = 0; s += a[i];"));
        QVERIFY(typeAtTheEnd(pupil.answerBox(), QStringLiteral(" // сума")));
        QCOMPARE(pupil.view().text(), QStringLiteral("int s = 0; s += a[i]; // сума"));

        // What the answers record is written from when the lesson is left.
        pupil.boxes().mnu_IzhodN->trigger();
        QCOMPARE(pupil.content().List_Un[3].item(1),
                 QStringLiteral("int s = 0; s += a[i]; // сума"));
    }

    // Once the answer box is no longer the one the view was opened on, or takes no typing, the
    // view keeps the answer to read and takes no typing, so nothing typed there is lost.
    void viewStopsTakingTyping_data()
    {
        QTest::addColumn<QString>("event");
        QTest::addColumn<bool>("writesBack");
        QTest::newRow("another task") << "another task" << false;
        QTest::newRow("time up") << "time up" << false;
        QTest::newRow("back to the lesson") << "back to the lesson" << false;
        QTest::newRow("change of task declined") << "change of task declined" << true;
        QTest::newRow("the task clicked again") << "the task clicked again" << true;
    }

    void viewStopsTakingTyping()
    {
        QFETCH(QString, event);
        QFETCH(bool, writesBack);
        AnswerInView pupil;
        QVERIFY(pupil.start());
        QVERIFY(typeAtTheEnd(pupil.view(), QStringLiteral(" s += a[i];")));
        const QString answer = QStringLiteral("int s = 0; s += a[i];");

        if (event == QStringLiteral("another task")) {
            QVERIFY(pupil.clickTask(2));
            QCOMPARE(pupil.answerBox().text(), QString());
        } else if (event == QStringLiteral("time up")) {
            pupil.tick(21, 1000);
            QVERIFY(pupil.answerLocked());
        } else if (event == QStringLiteral("back to the lesson")) {
            pupil.boxes().mnu_IzhodN->trigger();
        } else if (event == QStringLiteral("change of task declined")) {
            pupil.platform.answers = {core::Button::No};
            QVERIFY(pupil.clickTask(2));
        } else {
            QVERIFY(pupil.clickTask(1));
        }
        QCOMPARE(pupil.view().text(), answer);
        QCOMPARE(pupil.view().isReadOnly(), !writesBack);

        QVERIFY(typeAtTheEnd(pupil.view(), QStringLiteral("x")));
        const QString typed = writesBack ? answer + QStringLiteral("x") : answer;
        QCOMPARE(pupil.view().text(), typed);
        // Task 1's answer: in the answer box while task 1 is shown, else where it was put away.
        QCOMPARE(pupil.tasks().answerTask() == 1 ? pupil.answerBox().text()
                                                 : pupil.content().List_Un[3].item(1),
                 typed);
    }

    void lockedAnswer_opensTheViewReadOnly()
    {
        AnswerInView pupil;
        QVERIFY(pupil.start());
        pupil.tick(21, 1000);
        pupil.boxes().mnu_Pylen_Ekran->trigger();
        QCOMPARE(pupil.view().text(), QStringLiteral("int s = 0;"));
        QVERIFY(pupil.view().isReadOnly());
    }
};

QTEST_MAIN(AnswerInFocusViewTest)
#include "AnswerInFocusViewTest.moc"

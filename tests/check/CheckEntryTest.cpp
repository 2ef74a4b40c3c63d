#include "LessonFixture.h"
#include "MenuClick.h"
#include "check/CheckWindow.h"
#include "check/engine/CompilerLookup.h"
#include "check/engine/Sandbox.h"
#include "content/TaskTests.h"

#include <QHelpEvent>
#include <QLabel>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QSignalSpy>
#include <QTest>
#include <QToolTip>

using testing_support::clickMenuEntry;
using testing_support::ConfigFileBuilder;
using testing_support::controls;
using testing_support::LessonFixture;

namespace {

constexpr int kCheckTimeout = 90000;

tasks::TasksWindow& openTasks(LessonFixture& fixture, int checkFlag = 1)
{
    ConfigFileBuilder config;
    config.flag(1).flag(4).flag(16).flag(27, checkFlag);
    fixture.start(&config);
    controls(fixture.window()).mnu_Wyprosi->trigger();
    return fixture.tasks();
}

QAction* checkEntry(tasks::TasksWindow& tasks)
{
    return controls(tasks).mnu_Prowerka;
}

// Types the lines into the answer box in place of what it holds, as the pupil would.
void typeAnswer(tasks::TasksWindow& tasks, const QStringList& lines)
{
    ui::TextBox* box = controls(tasks).Text_Un[0];
    QTest::mouseClick(box->viewport(), Qt::LeftButton);
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    for (const QString& line : lines) {
        QTest::keyClicks(box, line);
        QTest::keyClick(box, Qt::Key_Return);
    }
}

// Task 1's model program as its sheet keeps it.
QStringList modelProgram(LessonFixture& fixture)
{
    return fixture.content().Uslowie_L[1].items().mid(11);
}

QString shown(const QPlainTextEdit* view)
{
    return view->toPlainText();
}

// The tooltip the menu bar shows over the entry.
QString tooltipOver(tasks::TasksWindow& tasks, QAction* entry)
{
    QMenuBar* bar = tasks.menuBar();
    const QPoint at = bar->actionGeometry(entry).center();
    QHelpEvent help(QEvent::ToolTip, at, bar->mapToGlobal(at));
    QCoreApplication::sendEvent(bar, &help);
    return QToolTip::isVisible() ? QToolTip::text() : QString();
}

} // namespace

// The menu entry "Проверка" of the tasks window and the window with the check's result.
class CheckEntryTest : public QObject
{
    Q_OBJECT

    check::Compiler compiler;

    bool skipWithoutCompiler()
    {
        if (compiler.found())
            return false;
        QTest::qSkip(qPrintable(QStringLiteral("no C++ compiler installed: ") + compiler.problem),
                     __FILE__, __LINE__);
        return true;
    }

private slots:
    void initTestCase()
    {
        compiler = check::findCompiler(QProcessEnvironment::systemEnvironment());
    }

    void flagOff_leavesTheMenuBarAsItWas()
    {
        LessonFixture fixture;
        tasks::TasksWindow& tasks = openTasks(fixture, 0);
        QVERIFY(!checkEntry(tasks)->isVisible());
        QStringList shownEntries;
        for (QAction* action : tasks.menuBar()->actions()) {
            if (action->isVisible())
                shownEntries.append(action->iconText());
        }
        QCOMPARE(shownEntries,
                 (QStringList{QStringLiteral("Връщане към урока"),
                              QStringLiteral("Ниво/Вид на задачи"), QStringLiteral("Фокус"),
                              QStringLiteral("+ 5 задачи"), QStringLiteral("Запис")}));
    }

    void noCompiler_entryDisabledWithTheReason()
    {
        const QByteArray path = qgetenv("PATH");
        const QByteArray cxx = qgetenv("CXX");
        qputenv("PATH", QByteArray());
        qunsetenv("CXX");
        LessonFixture fixture;
        tasks::TasksWindow& tasks = openTasks(fixture);
        qputenv("PATH", path);
        if (!cxx.isNull())
            qputenv("CXX", cxx);

        QAction* entry = checkEntry(tasks);
        QVERIFY(entry->isVisible());
        QCOMPARE(tasks.menuBar()->actions().last(), entry);
        QVERIFY(!entry->isEnabled());
        QVERIFY(entry->toolTip().contains(QStringLiteral("Няма компилатор на C++")));
        QCOMPARE(tooltipOver(tasks, entry), entry->toolTip());
        QVERIFY(clickMenuEntry(tasks, entry));
        QVERIFY(!fixture.run->checkWindow().isVisible());
    }

    // A pupil types task 1's model program and checks it, then breaks the sum and checks again.
    void modelProgram_matchesAndABrokenSumDiffers()
    {
        if (skipWithoutCompiler())
            return;
        LessonFixture fixture;
        tasks::TasksWindow& tasks = openTasks(fixture);
        QAction* entry = checkEntry(tasks);
        QVERIFY(entry->isEnabled());
        QVERIFY(entry->toolTip().contains(QStringLiteral("примера от условието")));

        const QStringList program = modelProgram(fixture);
        typeAnswer(tasks, program);
        QVERIFY(clickMenuEntry(tasks, entry));
        check::CheckWindow& window = fixture.run->checkWindow();
        QVERIFY(window.isVisible());
        QCOMPARE(window.windowTitle(), QStringLiteral("Проверка на програмата"));
        const qsizetype cases = 1 + content::taskTests(1).size();
        QTRY_COMPARE_WITH_TIMEOUT(controls(window).verdict->text(),
                                  QStringLiteral("Всички %1 теста минаха").arg(cases),
                                  kCheckTimeout);
        QVERIFY(controls(window).busy->isHidden());
        // Where the sandbox is missing the window says so in one line.
        const bool isolated =
            check::findSandbox(QProcessEnvironment::systemEnvironment()).available();
        QCOMPARE(controls(window).isolation->isVisible(), !isolated);

        QStringList broken = program;
        broken.replaceInStrings(QStringLiteral("s = s + a[i]"), QStringLiteral("s = s - a[i]"));
        QVERIFY(broken != program);
        typeAnswer(tasks, broken);
        QVERIFY(clickMenuEntry(tasks, entry));
        QTRY_COMPARE_WITH_TIMEOUT(controls(window).verdict->text(),
                                  QStringLiteral("Изходът се различава от примера."),
                                  kCheckTimeout);
        QCOMPARE(controls(window).inputTitle->text(), QStringLiteral("Вход от примера:"));
        QCOMPARE(shown(controls(window).input), QStringLiteral("5 3 8 1 9 4"));
        QCOMPARE(shown(controls(window).expected), QStringLiteral("25"));
        QCOMPARE(shown(controls(window).output), QStringLiteral("-25\n"));
    }

    // A program right on the example only: the window shows the test it fails.
    void failingTest_isShownWithItsInputAndBothOutputs()
    {
        if (skipWithoutCompiler())
            return;
        LessonFixture fixture;
        tasks::TasksWindow& tasks = openTasks(fixture);
        typeAnswer(tasks, {QStringLiteral("#include <iostream>"),
                           QStringLiteral("int main() { std::cout << 25 << std::endl; }")});
        QVERIFY(clickMenuEntry(tasks, checkEntry(tasks)));
        check::CheckWindow& window = fixture.run->checkWindow();
        const QList<content::TaskTest> further = content::taskTests(1);
        QVERIFY(!further.isEmpty());
        const QString total = QString::number(1 + further.size());
        QTRY_COMPARE_WITH_TIMEOUT(
            controls(window).verdict->text(),
            QStringLiteral("Изходът се различава от очаквания при тест 2 от %1.").arg(total),
            kCheckTimeout);
        QVERIFY(controls(window).caseLine->isVisible());
        QCOMPARE(controls(window).caseLine->text(), QStringLiteral("Тест 2 от %1").arg(total));
        QCOMPARE(controls(window).inputTitle->text(), QStringLiteral("Вход на теста:"));
        QCOMPARE(shown(controls(window).input), further.first().input);
        QCOMPARE(shown(controls(window).expected), further.first().expected);
        QCOMPARE(shown(controls(window).output), QStringLiteral("25\n"));
    }

    void compilerMessages_showTheLine()
    {
        if (skipWithoutCompiler())
            return;
        LessonFixture fixture;
        tasks::TasksWindow& tasks = openTasks(fixture);
        QStringList program = modelProgram(fixture);
        program.replaceInStrings(QStringLiteral("s = s + a[i];"), QStringLiteral("s = s + b[i];"));
        typeAnswer(tasks, program);
        QVERIFY(clickMenuEntry(tasks, checkEntry(tasks)));
        check::CheckWindow& window = fixture.run->checkWindow();
        QTRY_COMPARE_WITH_TIMEOUT(controls(window).verdict->text(),
                                  QStringLiteral("Програмата не се компилира."), kCheckTimeout);
        QVERIFY(controls(window).messages->isVisible());
        // The first error on top, with the line the pupil sees.
        QVERIFY2(
            shown(controls(window).messages).startsWith(QStringLiteral("Първа грешка, ред 20:")),
            qPrintable(shown(controls(window).messages)));
        QVERIFY(shown(controls(window).messages).contains(QStringLiteral("program.cpp:20:")));
    }

    // While a slow program runs the task clock goes on ticking and the pupil goes on typing.
    void slowProgram_leavesTheWindowResponsive()
    {
        if (skipWithoutCompiler())
            return;
        LessonFixture fixture;
        tasks::TasksWindow& tasks = openTasks(fixture);
        typeAnswer(tasks, {QStringLiteral("int main()"), QStringLiteral("{"),
                           QStringLiteral("    for (volatile int i = 0;; i = i + 1) {}"),
                           QStringLiteral("}")});
        QVERIFY(clickMenuEntry(tasks, checkEntry(tasks)));
        check::CheckWindow& window = fixture.run->checkWindow();
        QTRY_COMPARE_WITH_TIMEOUT(controls(window).verdict->text(), QStringLiteral("Изпълнение…"),
                                  kCheckTimeout);
        QVERIFY(controls(window).busy->isVisible());

        QSignalSpy ticks(&controls(tasks).Timer_n, &QTimer::timeout);
        QTRY_VERIFY(ticks.size() >= 5);
        ui::TextBox* box = controls(tasks).Text_Un[0];
        QTest::keyClicks(box, QStringLiteral("// ok"));
        QVERIFY(box->text().endsWith(QStringLiteral("// ok")));
        QCOMPARE(controls(window).verdict->text(), QStringLiteral("Изпълнение…"));

        QTRY_COMPARE_WITH_TIMEOUT(controls(window).verdict->text(),
                                  QStringLiteral("Програмата надвиши времето."), kCheckTimeout);
    }

    void taskChangeAndLeaving_cancelTheCheck_data()
    {
        QTest::addColumn<bool>("leave");
        QTest::newRow("another task") << false;
        QTest::newRow("back to the lesson") << true;
    }

    void taskChangeAndLeaving_cancelTheCheck()
    {
        if (skipWithoutCompiler())
            return;
        QFETCH(bool, leave);
        LessonFixture fixture;
        tasks::TasksWindow& tasks = openTasks(fixture);
        typeAnswer(tasks, {QStringLiteral("#include <unistd.h>"),
                           QStringLiteral("int main() { for (;;) sleep(1); }")});
        QVERIFY(clickMenuEntry(tasks, checkEntry(tasks)));
        check::CheckWindow& window = fixture.run->checkWindow();
        QTRY_COMPARE_WITH_TIMEOUT(controls(window).verdict->text(), QStringLiteral("Изпълнение…"),
                                  kCheckTimeout);

        if (leave) {
            QVERIFY(clickMenuEntry(tasks, controls(tasks).mnu_IzhodN));
        } else {
            fixture.platform.answers = {core::Button::Yes};
            ui::ListBox* list = controls(tasks).List_Un[1];
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                              list->visualItemRect(list->item(1)).center());
            QCOMPARE(list->selectedIndex(), 1);
        }
        // The cancelled check ends its program and then deletes itself.
        QTRY_VERIFY_WITH_TIMEOUT(!window.findChild<check::ProgramCheck*>(), kCheckTimeout);
        QVERIFY(!window.isVisible());
    }
};

QTEST_MAIN(CheckEntryTest)
#include "CheckEntryTest.moc"

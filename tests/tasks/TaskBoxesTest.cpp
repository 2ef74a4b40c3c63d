#include "tasks/TaskBoxes.h"
#include "content/LessonContent.h"
#include "tasks/Scrambler.h"

#include <QTest>

namespace {

const QString kLineBreak = QStringLiteral("\r\n");

} // namespace

// What the statement, hint and solution boxes hold, and when the answer box unlocks.
class TaskBoxesTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { m_lesson = content::builtInLesson(); }

    void statement_data()
    {
        QTest::addColumn<int>("task");
        QTest::addColumn<int>("filledLines");
        QTest::newRow("task 1: its statement, then empty lines") << 1 << 7;
        QTest::newRow("task 2: five lines, then four empty ones") << 2 << 5;
        QTest::newRow("task 16: an empty sheet") << 16 << 0;
        QTest::newRow("task 36: no sheet at all") << 36 << 0;
    }

    void statement()
    {
        QFETCH(int, task);
        QFETCH(int, filledLines);
        const QStringList lines = tasks::statementText(m_lesson, task, false).split(kLineBreak);
        // A CR LF before each of the nine lines, items 2 to 10 of the sheet.
        QCOMPARE(lines.size(), 10);
        QVERIFY(lines.front().isEmpty());
        for (int line = 1; line < lines.size(); ++line)
            QCOMPARE(lines[line].isEmpty(), line > filledLines);
        if (filledLines > 0) {
            QVERIFY(lines[filledLines - 1].startsWith(QStringLiteral("Пример:")));
            QVERIFY(lines[filledLines].startsWith(QStringLiteral("Изход:")));
        }
    }

    void solution_data()
    {
        QTest::addColumn<int>("task");
        QTest::addColumn<int>("programLines");
        QTest::newRow("task 1: its 23-line program") << 1 << 23;
        QTest::newRow("task 2: its 24-line program") << 2 << 24;
        QTest::newRow("task 36: no sheet") << 36 << 0;
    }

    void solution()
    {
        QFETCH(int, task);
        QFETCH(int, programLines);
        const QString text = tasks::solutionText(m_lesson, task, false);
        QCOMPARE(text.count(kLineBreak), programLines);
        if (programLines > 0)
            QVERIFY(text.startsWith(kLineBreak + QStringLiteral("#include<iostream>")));
    }

    void hint_task1()
    {
        QCOMPARE(tasks::hintText(m_lesson, 1, false), QStringLiteral("Използвайте цикъл \"for\""));
    }

    // With settings flag 31 the sheets hold scrambled lines and the hint in item 1.
    void scrambledSheet_readsPlain()
    {
        content::LessonContent lesson = m_lesson;
        core::TextList& sheet = lesson.Uslowie_L[1];
        const core::TextList plain = sheet;
        sheet.setItem(0, QString());
        sheet.setItem(1, tasks::scramble(plain.item(0)));
        for (int k = 2; k < sheet.count(); ++k)
            sheet.setItem(k, tasks::scramble(plain.item(k)));

        QCOMPARE(tasks::hintText(lesson, 1, true), tasks::hintText(m_lesson, 1, false));
        QCOMPARE(tasks::statementText(lesson, 1, true), tasks::statementText(m_lesson, 1, false));
        QCOMPARE(tasks::solutionText(lesson, 1, true), tasks::solutionText(m_lesson, 1, false));
    }

    void afterTimeUp_data()
    {
        QTest::addColumn<int>("task");
        QTest::addColumn<bool>("everySolution");
        QTest::addColumn<bool>("refused");
        QTest::newRow("task 1, flag 6 off: its solution") << 1 << false << false;
        QTest::newRow("task 2, flag 6 off: refused") << 2 << false << true;
        QTest::newRow("task 15, flag 6 off: refused") << 15 << false << true;
        QTest::newRow("task 2, flag 6 on: its solution") << 2 << true << false;
    }

    void afterTimeUp()
    {
        QFETCH(int, task);
        QFETCH(bool, everySolution);
        QFETCH(bool, refused);
        QCOMPARE(tasks::afterTimeUp(task, everySolution) == tasks::AfterTimeUp::Refusal, refused);
    }

    void answerUnlocks_data()
    {
        QTest::addColumn<QString>("timeLimit");
        QTest::addColumn<bool>("unlocks");
        QTest::newRow("time left") << "20" << true;
        QTest::newRow("blanks around") << " 3000 " << true;
        QTest::newRow("a fraction") << "0.5" << true;
        QTest::newRow("expired") << "0" << false;
        QTest::newRow("negative") << "-20" << false;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("not only a number") << "20 s" << false;
    }

    void answerUnlocks()
    {
        QFETCH(QString, timeLimit);
        QFETCH(bool, unlocks);
        QCOMPARE(tasks::answerUnlocks(timeLimit), unlocks);
    }

private:
    content::LessonContent m_lesson;
};

QTEST_MAIN(TaskBoxesTest)
#include "TaskBoxesTest.moc"

#include "content/LessonContent.h"
#include "content/LessonTables.h"
#include "content/TaskTests.h"

#include <QFile>
#include <QTest>

using content::TaskTest;

Q_DECLARE_METATYPE(QList<TaskTest>)

namespace {

QList<TaskTest> cases(std::initializer_list<std::pair<const char*, const char*>> pairs)
{
    QList<TaskTest> list;
    for (const auto& [input, expected] : pairs)
        list.append({QString::fromLatin1(input), QString::fromLatin1(expected)});
    return list;
}

QStringList lines(std::initializer_list<const char*> texts)
{
    QStringList list;
    for (const char* text : texts)
        list.append(QString::fromLatin1(text));
    return list;
}

} // namespace

// The test cases of the tasks: how a case line reads, and that the lesson's own files are whole.
class TaskTestsTest : public QObject
{
    Q_OBJECT

private slots:
    void parse_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QList<TaskTest>>("cases");
        QTest::addColumn<QStringList>("malformed");

        QTest::newRow("one case") << "3 1 2 3 => 6" << cases({{"3 1 2 3", "6"}}) << lines({});
        QTest::newRow("notes, blank lines, CR LF and blanks around the arrow")
            << "# task\r\n\r\n  2 -1 5=>4  \r\n#2 1 1 => 2\n   \n1 7   =>   7 7\n"
            << cases({{"2 -1 5", "4"}, {"1 7", "7 7"}}) << lines({});
        QTest::newRow("several words and a decimal point")
            << "5 6 5 4 6 3 => 4.80\n2 1 2 => 2 1"
            << cases({{"5 6 5 4 6 3", "4.80"}, {"2 1 2", "2 1"}}) << lines({});
        QTest::newRow("nothing but notes") << "# only a note\n\n" << cases({}) << lines({});
        // Each fault is named by its line, and the good lines around it still count.
        QTest::newRow("lines that are not cases")
            << "1 2 => 2\n3 1 2 3\n => 5\n4 =>\n1 1 => 1 => 1\n2 3 4 => 7"
            << cases({{"1 2", "2"}, {"2 3 4", "7"}})
            << lines({"2: 3 1 2 3", "3: => 5", "4: 4 =>", "5: 1 1 => 1 => 1"});
    }

    void parse()
    {
        QFETCH(QString, text);
        QFETCH(QList<TaskTest>, cases);
        QFETCH(QStringList, malformed);
        QStringList found;
        QCOMPARE(content::parseTaskTests(text, &found), cases);
        QCOMPARE(found, malformed);
        QCOMPARE(content::parseTaskTests(text), cases);
    }

    // Every case file parses whole, holds a few cases beyond the statement's example, and each
    // case gives n and then as many numbers as the task reads.
    void builtInCases_data()
    {
        QTest::addColumn<int>("task");
        QTest::addColumn<int>("largestN");
        QTest::addColumn<int>("afterElements"); // numbers read after the n elements
        for (int task = 1; task <= content::kTasksWithSheets; ++task)
            QTest::addRow("task %d", task)
                << task << (task == 5 ? 40 : 100) << (task == 12 || task == 13 ? 1 : 0);
    }

    void builtInCases()
    {
        QFETCH(int, task);
        QFETCH(int, largestN);
        QFETCH(int, afterElements);
        QFile file(QStringLiteral(":/lesson/tasks/task%1.tests").arg(task, 2, 10, QChar(u'0')));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QStringList malformed;
        const QList<TaskTest> cases =
            content::parseTaskTests(QString::fromUtf8(file.readAll()), &malformed);
        QVERIFY2(malformed.isEmpty(), qPrintable(malformed.join(u'\n')));
        QCOMPARE(content::taskTests(task), cases);
        QVERIFY(cases.size() >= 4);

        const QString statement = content::builtInLesson().Uslowie_L[task].items().mid(2, 9).join(u'\n');
        bool largestTried = false;
        for (const TaskTest& test : cases) {
            QVERIFY2(!statement.contains(QStringLiteral("Пример: ") + test.input),
                     qPrintable(test.input));
            const QStringList numbers = test.input.split(u' ', Qt::SkipEmptyParts);
            bool isNumber = false;
            const int n = numbers.first().toInt(&isNumber);
            QVERIFY2(isNumber && n >= 1 && n <= largestN, qPrintable(test.input.left(40)));
            QCOMPARE(numbers.size(), 1 + n + afterElements);
            largestTried = largestTried || n == largestN;
        }
        QVERIFY(largestTried);
    }

    void taskWithoutSheet_hasNoCases()
    {
        QVERIFY(content::taskTests(0).isEmpty());
        QVERIFY(content::taskTests(content::kTasksWithSheets + 1).isEmpty());
    }
};

QTEST_GUILESS_MAIN(TaskTestsTest)
#include "TaskTestsTest.moc"

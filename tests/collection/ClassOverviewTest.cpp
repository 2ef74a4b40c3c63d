/*
 * Checks the class overview built from one fixed set of three pupils' work. overviewTable turns
 * the work into a heading, pupil rows and a totals row, overviewCsv writes that table as bytes,
 * and OverviewModel behind OverviewSortModel shows it sorted. Every test starts from
 * threePupils(), so the cells expected in one test explain the orders in the sorting data. readCsv
 * parses the CSV on its own terms, so the round trip checks the writer's quoting rather than
 * reusing its code.
 */
#include "collection/OverviewFiles.h"
#include "collection/OverviewModel.h"
#include "collection/OverviewTable.h"

#include <QTest>

using collection::Left;
using collection::TaskWork;
using collection::Verdict;
using State = collection::Verdict::State;

namespace {

// Builds a program entry whose verdict is the given state with passed of total tests. Callers that
// pass only a state get 0 of 0, as the not-compiled entry does.
TaskWork program(State state, int passed = 0, int total = 0)
{
    return {Left::Program, QStringLiteral("int main() {}"), {}, {state, passed, total}};
}

// Three pupils: one solved task 1 and left an answer for task 3, one whose program fails a
// test and does not compile, one with a statement alone.
collection::ClassWork threePupils()
{
    collection::ClassWork work;
    collection::PupilWork ana;
    // The labels carry a comma, a semicolon and double quotes, so the CSV writer must quote those
    // fields and double the quotes to pass the round trip.
    ana.label = QStringLiteral("Ана Иванова, 10а");
    ana.tasks[1] = program(State::Ran, 3, 3);
    ana.tasks[3] = {Left::Answer, QStringLiteral("отговор"), {}, {}};
    collection::PupilWork ivan;
    ivan.label = QStringLiteral("Иван Петров; \"Ванката\"");
    ivan.tasks[1] = program(State::Ran, 2, 3);
    ivan.tasks[2] = program(State::NotCompiled);
    collection::PupilWork boris;
    boris.label = QStringLiteral("Борис, 10а");
    boris.tasks[2] = {Left::Statement, {}, {}, {}};
    boris.tasks[3] = program(State::TimeLimit, 1, 3);
    work.pupils = {ana, ivan, boris};
    return work;
}

// Reads CSV text back as a spreadsheet program does: fields apart by ";", quoted fields with
// doubled quotes, lines ending in CR LF.
QList<QStringList> readCsv(const QString& text)
{
    // Starts with one empty line. Each CR LF outside quotes closes the current field and line and
    // opens a new one, so the list always ends in an empty line that removeLast drops; empty text
    // gives an empty list. Every line, the last one included, must end in CR LF for its last field
    // to be kept.
    QList<QStringList> lines{{}};
    QString field;
    bool quoted = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (quoted) {
            // Inside quotes, a quote followed by another quote is one literal quote, and both are
            // consumed. mid returns an empty string past the end, so a quote as the last character
            // just closes the field. A ';' or CR LF inside quotes stays in the field.
            if (c == QLatin1Char('"') && text.mid(i + 1, 1) == QStringLiteral("\""))
                field += text.at(++i);
            else if (c == QLatin1Char('"'))
                quoted = false;
            else
                field += c;
        } else if (c == QLatin1Char('"')) {
            quoted = true;
        } else if (c == QLatin1Char(';')) {
            lines.last().append(field);
            field.clear();
        } else if (c == QLatin1Char('\r') && text.mid(i + 1, 1) == QStringLiteral("\n")) {
            lines.last().append(field);
            field.clear();
            lines.append(QStringList());
            ++i;
        } else {
            field += c;
        }
    }
    lines.removeLast(); // after the last line end
    return lines;
}

// A line of a table, written short.
QStringList line(std::initializer_list<const char*> cells)
{
    // The Cyrillic literals are UTF-8 bytes in the source, so each one is decoded with fromUtf8.
    QStringList texts;
    for (const char* cell : cells)
        texts.append(QString::fromUtf8(cell));
    return texts;
}

} // namespace

// The overview: cells and totals, the CSV a spreadsheet opens, the order a click on a column
// heading gives.
class ClassOverviewTest : public QObject
{
    Q_OBJECT

private slots:
    void table_cellsAndTotals()
    {
        const collection::OverviewTable table = collection::overviewTable(threePupils());
        // One column for each of tasks 1 to 3, then the solved count and the left count for each
        // pupil.
        QCOMPARE(table.heading, line({"Ученик", "Задача 1", "Задача 2", "Задача 3", "Решени", "Оставени"}));
        // A full pass shows as passed of total, an answer shows its own text, and an untouched
        // task is an empty cell. Solved counts only the 3 of 3 task, while left counts both
        // entries, giving 1 and 2.
        QCOMPARE(table.pupils.at(0),
                 line({"Ана Иванова, 10а", "3 от 3", "", "отговор", "1", "2"}));
        QCOMPARE(table.pupils.at(1), line({"Иван Петров; \"Ванката\"", "2 от 3", "не се компилира", "", "0", "2"}));
        // A statement alone and a timed-out program both count as left but not as solved, giving 0
        // and 2.
        QCOMPARE(table.pupils.at(2),
                 line({"Борис, 10а", "", "условие", "превишено време", "0", "2"}));
        // Per task the cell is solved / left: task 1 has one full pass among two entries, giving 1
        // / 2, and tasks 2 and 3 have two entries each and no full pass. The last two cells sum
        // the pupils' columns: 1+0+0 = 1 and 2+2+2 = 6.
        QCOMPARE(table.totals,
                 line({"Решили / оставили", "1 / 2", "0 / 2", "0 / 2", "1", "6"}));
    }

    void csv_opensBackWithCyrillicIntact()
    {
        const collection::OverviewTable table = collection::overviewTable(threePupils());
        const QByteArray csv = collection::overviewCsv(table);
        // The CSV must open with this fixed three-byte prefix, which mid(3) strips before the rest
        // is decoded as UTF-8.
        QVERIFY(csv.startsWith("\xEF\xBB\xBF"));
        const QList<QStringList> lines = readCsv(QString::fromUtf8(csv.mid(3)));
        // The heading, three pupils and the totals give five lines.
        QCOMPARE(lines.size(), 5);
        QCOMPARE(lines.at(0), table.heading);
        QCOMPARE(lines.at(1), table.pupils.at(0));
        QCOMPARE(lines.at(2), table.pupils.at(1)); // the ";" and the quotes in the name
        QCOMPARE(lines.at(3), table.pupils.at(2));
        QCOMPARE(lines.at(4), table.totals);
    }

    // A click on a heading sorts the pupils by that column; the totals line stays last.
    void sorting_keepsTheTotalsLast_data()
    {
        QTest::addColumn<int>("column");
        QTest::addColumn<Qt::SortOrder>("order");
        QTest::addColumn<QStringList>("firstColumn");
        const QString ana = QStringLiteral("Ана Иванова, 10а");
        const QString boris = QStringLiteral("Борис, 10а");
        const QString ivan = QStringLiteral("Иван Петров; \"Ванката\"");
        const QString totals = QStringLiteral("Решили / оставили");
        // Names sort in Cyrillic alphabet order. In every row the totals label stays fourth,
        // including descending name order, where its label would otherwise come first.
        QTest::newRow("names, ascending") << 0 << Qt::AscendingOrder << QStringList{ana, boris, ivan, totals};
        QTest::newRow("names, descending") << 0 << Qt::DescendingOrder << QStringList{ivan, boris, ana, totals};
        // Task 1 descending puts 3 от 3 before 2 от 3 before the empty cell. Solved descending
        // ties the second and third pupils at 0, and the tie is expected in table order.
        QTest::newRow("task 1, best first") << 1 << Qt::DescendingOrder << QStringList{ana, ivan, boris, totals};
        QTest::newRow("task 3, least first") << 3 << Qt::AscendingOrder << QStringList{ivan, ana, boris, totals};
        QTest::newRow("solved, most first") << 4 << Qt::DescendingOrder << QStringList{ana, ivan, boris, totals};
    }

    void sorting_keepsTheTotalsLast()
    {
        QFETCH(int, column);
        QFETCH(Qt::SortOrder, order);
        QFETCH(QStringList, firstColumn);
        collection::OverviewModel model;
        model.setTable(collection::overviewTable(threePupils()));
        collection::OverviewSortModel sorted;
        sorted.setSourceModel(&model);
        sorted.sort(column, order);
        QStringList shown;
        // Only column 0 is read, so each row is known by its pupil label or by the totals label.
        for (int row = 0; row < sorted.rowCount(); ++row)
            shown.append(sorted.index(row, 0).data().toString());
        QCOMPARE(shown, firstColumn);
    }
};

// The models and the proxy need no GUI, so a core application is enough.
QTEST_GUILESS_MAIN(ClassOverviewTest)
#include "ClassOverviewTest.moc"

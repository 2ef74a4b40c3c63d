#include "content/LessonFit.h"
#include "content/LessonContent.h"

#include <QTest>

namespace {

// A plan of the given number of entries after its title.
core::TextList planOf(int entries)
{
    core::TextList plan{QStringLiteral("Тема")};
    for (int entry = 1; entry <= entries; ++entry)
        plan.add(QStringLiteral("%1 %2. Точка").arg(entry, 3, 10, QLatin1Char('0')).arg(entry));
    return plan;
}

// A glossary whose last term has the given index.
core::TextList glossaryTo(int lastTerm)
{
    core::TextList terms{QStringLiteral("речник")};
    for (int term = 1; term <= lastTerm; ++term)
        terms.add(QStringLiteral("термин %1").arg(term));
    return terms;
}

} // namespace

// A lesson must fit the fixed tables that the windows index by list position.
class LessonFitTest : public QObject
{
    Q_OBJECT

    const content::LessonContent builtIn = content::builtInLesson();

private slots:
    void builtInLesson_fits() { QCOMPARE(content::misfits(builtIn), QStringList()); }

    void misfits_data()
    {
        QTest::addColumn<int>("planEntries");
        QTest::addColumn<int>("lastTerm");
        QTest::addColumn<int>("viewingTimes");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("one point, no terms") << 1 << 0 << 24 << QStringList();
        QTest::newRow("as large as the tables") << 20 << 23 << 24 << QStringList();
        QTest::newRow("no point") << 0 << 20 << 24
                                  << QStringList{
                                         QStringLiteral("the plan has no entry after its title")};
        QTest::newRow("21 points")
            << 21 << 20 << 24
            << QStringList{QStringLiteral("the plan reaches entry 21, the tables only 20")};
        QTest::newRow("fewer viewing times than points")
            << 12 << 20 << 11
            << QStringList{QStringLiteral("the plan reaches entry 12, the tables only 10")};
        QTest::newRow("24 terms") << 3 << 24 << 24
                                  << QStringList{QStringLiteral(
                                         "the glossary reaches entry 24, the tables only 23")};
    }

    void misfits()
    {
        QFETCH(int, planEntries);
        QFETCH(int, lastTerm);
        QFETCH(int, viewingTimes);
        QFETCH(QStringList, expected);
        content::LessonContent lesson = builtIn;
        lesson.Plan_Dovel = planOf(planEntries);
        lesson.glos_All = glossaryTo(lastTerm);
        core::TextList& times = lesson.Wremena[2];
        times = core::TextList(times.items().mid(0, viewingTimes));
        QCOMPARE(content::misfits(lesson), expected);
    }

    void lookups_giveEmptyTextPastTheTables()
    {
        QCOMPARE(builtIn.pointText(3), builtIn.Podtochki[3]);
        QCOMPARE(builtIn.definition(20), builtIn.Glos[20]);
        for (int index : {-1, 24, 1000}) {
            QCOMPARE(builtIn.pointText(index), QString());
            QCOMPARE(builtIn.definition(index), QString());
        }
    }
};

QTEST_GUILESS_MAIN(LessonFitTest)
#include "LessonFitTest.moc"

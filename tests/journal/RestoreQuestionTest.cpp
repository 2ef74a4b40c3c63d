#include "journal/RestoreQuestion.h"
#include "JournalSample.h"

#include <QTest>

using journal::JournalRecord;

class RestoreQuestionTest : public QObject
{
    Q_OBJECT

private slots:
    void answeredTasks_data()
    {
        QTest::addColumn<QStringList>("answers");
        QTest::addColumn<int>("answered");
        QTest::newRow("none") << QStringList() << 0;
        QTest::newRow("five characters do not count")
            << QStringList{QStringLiteral("a[0]="), QStringLiteral(" "), QString()} << 0;
        QTest::newRow("six do, blanks included")
            << QStringList{QStringLiteral("a[0]=1"), QStringLiteral("      ")} << 2;
        QTest::newRow("a line break counts as two") << QStringList{QStringLiteral("ab\r\ncd")} << 1;
    }

    void answeredTasks()
    {
        QFETCH(QStringList, answers);
        QFETCH(int, answered);
        JournalRecord record = journal_testing::sampleRecord();
        record.answers.clear();
        for (int task = 1; task <= answers.size(); ++task)
            record.answers[task] = answers[task - 1];
        QCOMPARE(journal::answeredTaskCount(record), answered);
        QCOMPARE(journal::shouldOfferRestore(record), answered > 0);
        QCOMPARE(journal::restoreQuestionDetails(record).value(2), QString::number(answered));
    }

    void details_dateAndTimeOfTheLastWrite()
    {
        JournalRecord record = journal_testing::sampleRecord();
        record.writtenAt = QDateTime(QDate(2025, 3, 2), QTime(8, 5, 59));
        QCOMPARE(journal::restoreQuestionDetails(record),
                 (QStringList{QStringLiteral("02.03.2025"), QStringLiteral("08:05"),
                              QStringLiteral("2")}));
    }
};

QTEST_GUILESS_MAIN(RestoreQuestionTest)
#include "RestoreQuestionTest.moc"

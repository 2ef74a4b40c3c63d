#include "JournalSample.h"
#include "journal/JournalEncoder.h"

#include <QTest>

using journal::JournalRecord;
using journal_testing::sampleRecord;
Q_DECLARE_METATYPE(journal::JournalRecord)

class JournalEncoderTest : public QObject
{
    Q_OBJECT

private slots:
    // Journals written one after another by one encoder: each must be the very text toJson
    // makes of it, whatever the encoder kept from the journals before.
    void eachWrite_isTheFullText_data()
    {
        QTest::addColumn<QList<JournalRecord>>("writes");
        const JournalRecord first = sampleRecord();

        JournalRecord typed = first;
        typed.answers[7] = QStringLiteral("Сумата е 56"); // as long as before
        QTest::newRow("an answer changed") << QList{first, typed, first};

        JournalRecord added = first;
        added.answers.erase(2);
        added.answers[98] = QStringLiteral("\t\"кавички\", \\, \x01, 😀\r\n");
        QTest::newRow("an answer added, another gone") << QList{first, added, first};

        JournalRecord moved = first;
        moved.answers = {{3, first.answers.at(2)}, {7, first.answers.at(7)}};
        QTest::newRow("the same text under another task") << QList{first, moved};

        JournalRecord none = first;
        none.answers.clear();
        QTest::newRow("no answers between some") << QList{none, first, none, first};

        JournalRecord rest = first;
        rest.pupil = QStringLiteral("Иван Петров, 10а");
        rest.taskInProgress = 2;
        rest.remainingSeconds = 3.75;
        rest.finishedPoints = {1, 2, 3, 4};
        rest.writtenAt = first.writtenAt.addSecs(2);
        QTest::newRow("only the other fields changed") << QList{first, rest};

        JournalRecord single = first;
        single.answers = {{1, QString()}};
        QTest::newRow("one empty answer") << QList{single, first};
    }

    void eachWrite_isTheFullText()
    {
        QFETCH(QList<JournalRecord>, writes);
        journal::JournalEncoder encoder;
        for (qsizetype write = 0; write < writes.size(); ++write) {
            const JournalRecord& record = writes.at(write);
            QVERIFY2(encoder.encode(record) == journal::toJson(record),
                     qPrintable(QStringLiteral("write %1").arg(write + 1)));
        }
    }
};

QTEST_GUILESS_MAIN(JournalEncoderTest)
#include "JournalEncoderTest.moc"

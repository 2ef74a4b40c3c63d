#include "JournalSample.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

using journal::JournalError;
using journal::JournalRecord;
using journal_testing::kOwner;
using journal_testing::sampleRecord;
Q_DECLARE_METATYPE(journal::JournalError)
Q_DECLARE_METATYPE(journal::JournalRecord)

namespace {

// The sample journal as a JSON object, changed by one field.
QByteArray sampleWith(const QString& field, const QJsonValue& value)
{
    QJsonObject object = QJsonDocument::fromJson(journal::toJson(sampleRecord())).object();
    if (value.isUndefined())
        object.remove(field);
    else
        object[field] = value;
    return QJsonDocument(object).toJson();
}

QByteArray sampleWithAnswers(const QJsonArray& answers)
{
    return sampleWith(QStringLiteral("answers"), answers);
}

QJsonObject answer(const QJsonValue& task, const QJsonValue& text)
{
    return {{QStringLiteral("task"), task}, {QStringLiteral("text"), text}};
}

} // namespace

class JournalFormatTest : public QObject
{
    Q_OBJECT

private slots:
    void roundTrip_keepsEveryField_data()
    {
        QTest::addColumn<JournalRecord>("record");
        QTest::newRow("CR LF and Cyrillic") << sampleRecord();

        JournalRecord outside = sampleRecord();
        outside.answers = {{1, QStringLiteral("a → b, λ ≤ 2, 中文, 😀\r\n")},
                           {98, QStringLiteral("\t\"кавички\" и \\ обратна черта\r\n\r\n")}};
        QTest::newRow("characters outside Windows-1251, quotes, tabs") << outside;

        JournalRecord blank = sampleRecord();
        blank.answers = {{3, QString()}, {4, QStringLiteral(" ")}};
        blank.taskInProgress = 0;
        blank.remainingSeconds = -0.25;
        blank.finishedPoints = {};
        QTest::newRow("empty answers, no task, clock past its end") << blank;
    }

    void roundTrip_keepsEveryField()
    {
        QFETCH(JournalRecord, record);
        const journal::JournalReading reading = journal::fromJson(journal::toJson(record), kOwner);
        QCOMPARE(reading.error, JournalError::None);
        QCOMPARE(reading.record.answers, record.answers);
        QCOMPARE(reading.record.writtenAt, record.writtenAt);
        QVERIFY(reading.record == record);
    }

    // A teacher opens the file in a text editor.
    void text_isReadable()
    {
        const QString text = QString::fromUtf8(journal::toJson(sampleRecord()));
        QVERIFY(text.contains(QStringLiteral("\"format\": 1,\n")));
        QVERIFY(text.contains(QStringLiteral("\"text\": \"Сумата е 55\"")));
        QVERIFY(text.contains(QStringLiteral("\"writtenAt\": \"2025-03-12T10:41:07.123")));
        QVERIFY(text.contains(QStringLiteral("int a[10];\\r\\nfor")));
    }

    void unusable_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<JournalError>("error");
        QTest::newRow("empty file") << QByteArray() << JournalError::Truncated;
        QTest::newRow("blanks only") << QByteArray(" \n") << JournalError::Truncated;
        QTest::newRow("not JSON") << QStringLiteral("Задача  2\r\nint a[10];").toUtf8()
                                  << JournalError::Damaged;
        QTest::newRow("zeros of a write that never reached the disk")
            << QByteArray(300, '\0') << JournalError::Damaged;
        QTest::newRow("a JSON list") << QByteArray("[1, 2]") << JournalError::Damaged;
        QTest::newRow("something after the journal")
            << journal::toJson(sampleRecord()) + "}" << JournalError::Damaged;
        QTest::newRow("invalid UTF-8 in an answer")
            << journal::toJson(sampleRecord()).replace("55", "\xff\xfe") << JournalError::Damaged;

        QTest::newRow("no format")
            << sampleWith(QStringLiteral("format"), QJsonValue::Undefined) << JournalError::Damaged;
        QTest::newRow("format as text")
            << sampleWith(QStringLiteral("format"), QStringLiteral("1")) << JournalError::Damaged;
        QTest::newRow("format 0") << sampleWith(QStringLiteral("format"), 0)
                                  << JournalError::Damaged;
        QTest::newRow("newer format")
            << sampleWith(QStringLiteral("format"), 2) << JournalError::NewerFormat;
        QTest::newRow("newer format with fields this program does not know")
            << QByteArray(R"({"format": 7, "work": {"lesson": "ZEB1"}})")
            << JournalError::NewerFormat;

        QTest::newRow("other lesson code")
            << sampleWith(QStringLiteral("lessonCode"), QStringLiteral("ZEB2"))
            << JournalError::OtherLesson;
        QTest::newRow("other folder")
            << sampleWith(QStringLiteral("lessonFolder"), QStringLiteral("/home/ученик"))
            << JournalError::OtherFolder;
        QTest::newRow("no lesson code")
            << sampleWith(QStringLiteral("lessonCode"), QJsonValue::Undefined)
            << JournalError::Damaged;

        QTest::newRow("written-at not a time")
            << sampleWith(QStringLiteral("writtenAt"), QStringLiteral("вчера"))
            << JournalError::Damaged;
        QTest::newRow("remaining time as text")
            << sampleWith(QStringLiteral("remainingSeconds"), QStringLiteral("412"))
            << JournalError::Damaged;
        QTest::newRow("task in progress 99")
            << sampleWith(QStringLiteral("taskInProgress"), 99) << JournalError::Damaged;
        QTest::newRow("point 51") << sampleWith(QStringLiteral("finishedPoints"), QJsonArray{1, 51})
                                  << JournalError::Damaged;
        QTest::newRow("point twice")
            << sampleWith(QStringLiteral("finishedPoints"), QJsonArray{2, 2})
            << JournalError::Damaged;
        QTest::newRow("answers as text")
            << sampleWith(QStringLiteral("answers"), QStringLiteral("int a[10];"))
            << JournalError::Damaged;
        QTest::newRow("answer to task 0")
            << sampleWithAnswers({answer(0, QStringLiteral("int a[10];"))})
            << JournalError::Damaged;
        QTest::newRow("answer to task 2.5")
            << sampleWithAnswers({answer(2.5, QStringLiteral("int a[10];"))})
            << JournalError::Damaged;
        QTest::newRow("two answers to one task")
            << sampleWithAnswers({answer(2, QStringLiteral("int a[10];")),
                                  answer(2, QStringLiteral("int b[10];"))})
            << JournalError::Damaged;
        QTest::newRow("answer as a number")
            << sampleWithAnswers({answer(2, 10)}) << JournalError::Damaged;
    }

    void unusable()
    {
        QFETCH(QByteArray, text);
        QFETCH(JournalError, error);
        QCOMPARE(journal::fromJson(text, kOwner).error, error);
    }

    // Whatever point a write was cut off at, the rest of the text is missing, not wrong.
    void everyCut_readsAsTruncated()
    {
        JournalRecord record = sampleRecord();
        record.answers[3] = QStringLiteral("λ → 😀 中");
        const QByteArray text = journal::toJson(record).trimmed();
        for (qsizetype length = 0; length < text.size(); ++length) {
            const QByteArray cut = text.left(length);
            QVERIFY2(journal::fromJson(cut, kOwner).error == JournalError::Truncated,
                     cut.right(20).constData());
        }
    }
};

QTEST_GUILESS_MAIN(JournalFormatTest)
#include "JournalFormatTest.moc"

#pragma once

#include "journal/JournalFormat.h"
#include "journal/JournalRecord.h"

#include <QTest>
#include <optional>

// Fails the test with the reason when a file operation of the journal failed.
#define VERIFY_DONE(operation)                                                                     \
    do {                                                                                           \
        const std::optional<QString> failure_ = (operation);                                       \
        QVERIFY2(!failure_, qPrintable(failure_.value_or(QString())));                             \
    } while (false)

namespace journal_testing {

inline const journal::JournalOwner kOwner{QStringLiteral("ZEB1"),
                                          QStringLiteral("/home/ученик/урок")};

// A journal in the middle of a lesson: two answers, one of them over several lines.
inline journal::JournalRecord sampleRecord()
{
    journal::JournalRecord record;
    record.lessonCode = kOwner.lessonCode;
    record.lessonFolder = kOwner.lessonFolder;
    record.writtenAt = QDateTime(QDate(2025, 3, 12), QTime(10, 41, 7, 123));
    record.answers = {{2, QStringLiteral("int a[10];\r\nfor (int i = 0; i < 10; i++)\r\n"
                                         "    cin >> a[i]; // въвеждане")},
                      {7, QStringLiteral("Сумата е 55")}};
    record.taskInProgress = 7;
    record.remainingSeconds = 412.5;
    record.finishedPoints = {1, 2, 3};
    return record;
}

} // namespace journal_testing

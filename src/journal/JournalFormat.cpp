/*
 * Turns a JournalRecord into indented JSON text and back. toJson builds one object from fixed
 * keys. Because QJsonObject keeps its keys sorted, "answers" always comes first in that text.
 * answerJson cuts a single answer out of a document that holds only that answer, and the second
 * toJson splices such pieces into the empty answers array of a record written without answers.
 * fromJson checks the format version first, then the owner, then the work fields through readWork,
 * and sorts any parse failure into truncated or damaged.
 */
#include "JournalFormat.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

namespace journal {

namespace {

// The keys are shared by the writer and the reader, so both spell each field the same way.
const QString kFormat = QStringLiteral("format");
const QString kLessonCode = QStringLiteral("lessonCode");
const QString kLessonFolder = QStringLiteral("lessonFolder");
const QString kPupil = QStringLiteral("pupil");
const QString kWrittenAt = QStringLiteral("writtenAt");
const QString kTaskInProgress = QStringLiteral("taskInProgress");
const QString kRemainingSeconds = QStringLiteral("remainingSeconds");
const QString kFinishedPoints = QStringLiteral("finishedPoints");
const QString kAnswers = QStringLiteral("answers");
const QString kTask = QStringLiteral("task");
const QString kText = QStringLiteral("text");

// A whole number from first to last, or nothing.
std::optional<int> wholeNumber(const QJsonValue& value, int first, int last)
{
    // Only a JSON number passes; a string such as "3" is refused.
    if (!value.isDouble())
        return std::nullopt;
    const double number = value.toDouble();
    // Fractions and out-of-range values are refused before the cast, so the cast cannot overflow.
    // For example, 2.5 fails the floor test, and 99 with last 98 fails the range test. NaN fails
    // because it never equals its floor, and infinity fails the range test.
    if (number != std::floor(number) || number < first || number > last)
        return std::nullopt;
    return static_cast<int>(number);
}

// Whether the parser ran out of text rather than into something wrong: what a write cut off
// part-way leaves behind. The parser stops at the start of a token it cannot finish, and the
// longest such a cut leaves is an incomplete UTF-8 sequence or "fals".
bool stopsPartWay(const QByteArray& text, const QJsonParseError& error)
{
    constexpr qsizetype kLongestCutToken = 4;
    // Trimming makes text that is empty or only whitespace count as cut off at its very start.
    const qsizetype length = text.trimmed().size();
    // GarbageAtEnd means a complete document followed by more text, which no cut can produce. Any
    // other error within the last four bytes counts as a cut. For example, with 100 trimmed bytes,
    // an error at offset 97 gives 3, which is truncated; an error at offset 90 gives 10, which is
    // damaged.
    return length == 0 || (error.error != QJsonParseError::GarbageAtEnd &&
                           length - error.offset <= kLongestCutToken);
}

// The fields after the format and the owner; false when any is missing or impossible.
bool readWork(const QJsonObject& object, JournalRecord& record)
{
    // An absent or malformed time gives an invalid QDateTime, which the check below catches.
    record.writtenAt = QDateTime::fromString(object[kWrittenAt].toString(), Qt::ISODateWithMs);
    const std::optional<int> task = wholeNumber(object[kTaskInProgress], 0, kLastTask);
    const QJsonValue remaining = object[kRemainingSeconds];
    // The kind of every required field is checked before any of them is copied into the record.
    if (!record.writtenAt.isValid() || !task || !remaining.isDouble() ||
        !object[kFinishedPoints].isArray() || !object[kAnswers].isArray())
        return false;
    // The pupil may be absent, and toString then gives an empty string; if it is present, it must
    // be a string.
    if (object.contains(kPupil) && !object[kPupil].isString())
        return false;
    record.pupil = object[kPupil].toString();
    record.taskInProgress = *task;
    // The remaining time is only checked to be a number; its range is not limited here.
    record.remainingSeconds = remaining.toDouble();

    for (const QJsonValue& value : object[kFinishedPoints].toArray()) {
        const std::optional<int> point = wholeNumber(value, 1, kLastPoint);
        // A repeated point makes the journal damaged, so at most kLastPoint entries can pass and
        // the linear contains stays small.
        if (!point || record.finishedPoints.contains(*point))
            return false;
        record.finishedPoints.append(*point);
    }
    // The points are sorted so the record keeps its ascending order whatever order the file used.
    std::sort(record.finishedPoints.begin(), record.finishedPoints.end());

    for (const QJsonValue& value : object[kAnswers].toArray()) {
        // An entry that is not an object becomes an empty object and then fails the task check.
        const QJsonObject answer = value.toObject();
        const std::optional<int> number = wholeNumber(answer[kTask], 1, kLastTask);
        // emplace returns false for a task number already seen, so a duplicate answer makes the
        // journal damaged.
        if (!number || !answer[kText].isString() ||
            !record.answers.emplace(*number, answer[kText].toString()).second)
            return false;
    }
    return true;
}

// Whole records and answers encoded alone share this one shape, so the spliced text matches what
// toJson makes.
QJsonObject answerObject(int task, const QString& text)
{
    return QJsonObject{{kTask, task}, {kText, text}};
}

// The indented text opens with the answers, the first key in order: these enclose them, and
// the text holds the third in their place when there are none.
constexpr QByteArrayView kAnswersOpen = "{\n    \"answers\": [\n";
constexpr QByteArrayView kAnswersClose = "\n    ]";
constexpr QByteArrayView kNoAnswers = "{\n    \"answers\": [\n    ]";

} // namespace

QByteArray toJson(const JournalRecord& record)
{
    QJsonArray points;
    for (int point : record.finishedPoints)
        points.append(point);
    QJsonArray answers;
    for (const auto& [task, text] : record.answers)
        answers.append(answerObject(task, text));
    // The clock's time as it was, with its offset, so a teacher reads the pupil's local time.
    const QDateTime writtenAt = record.writtenAt.toOffsetFromUtc(record.writtenAt.offsetFromUtc());
    QJsonObject object{
        {kFormat, kJournalFormat},
        {kLessonCode, record.lessonCode},
        {kLessonFolder, record.lessonFolder},
        {kWrittenAt, writtenAt.toString(Qt::ISODateWithMs)},
        {kTaskInProgress, record.taskInProgress},
        {kRemainingSeconds, std::isfinite(record.remainingSeconds) ? record.remainingSeconds : 0.0},
        {kFinishedPoints, points},
        {kAnswers, answers},
    };
    // Only a lesson that asks for the pupil's name has one to keep.
    if (!record.pupil.isEmpty())
        object.insert(kPupil, record.pupil);
    // The sorted keys put "answers" first, which kNoAnswers and the splicing below depend on.
    return QJsonDocument(object).toJson(QJsonDocument::Indented);
}

QByteArray answerJson(int task, const QString& text)
{
    // A document holding only this answer nests it exactly as a full record would, so its
    // indentation is the same.
    const QByteArray alone =
        QJsonDocument(QJsonObject{{kAnswers, QJsonArray{answerObject(task, text)}}})
            .toJson(QJsonDocument::Indented);
    const qsizetype end = alone.lastIndexOf(kAnswersClose);
    // Keeps what lies between kAnswersOpen and the last kAnswersClose: the answer object with its
    // indent and without a trailing newline.
    return alone.sliced(kAnswersOpen.size(), end - kAnswersOpen.size());
}

QByteArray toJson(const JournalRecord& rest, const QList<QByteArray>& answers)
{
    // rest is expected to hold no answers, so its text begins with exactly kNoAnswers.
    const QByteArray withoutAnswers = toJson(rest);
    if (answers.isEmpty())
        return withoutAnswers;
    // This is everything after the empty array's closing bracket: the remaining keys and the
    // closing brace.
    const QByteArrayView after = QByteArrayView(withoutAnswers).sliced(kNoAnswers.size());
    // The final size is reserved once. Two bytes per answer cover the ",\n" separators, with one
    // separator's worth to spare.
    qsizetype size = kAnswersOpen.size() + kAnswersClose.size() + after.size();
    for (const QByteArray& answer : answers)
        size += answer.size() + 2;
    QByteArray text;
    text.reserve(size);
    text += kAnswersOpen;
    text += answers.first();
    // Items are joined with ",\n", as Qt separates array items, so the result equals a full toJson
    // of those answers.
    for (const QByteArray& answer : answers.sliced(1)) {
        text += ",\n";
        text += answer;
    }
    text += kAnswersClose;
    text += after;
    return text;
}

JournalReading fromJson(const QByteArray& text, const JournalOwner& owner)
{
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(text, &parseError);
    // Any parse error ends the reading here; stopsPartWay decides whether it reads as a cut-off
    // write or as damage.
    if (parseError.error != QJsonParseError::NoError)
        return {stopsPartWay(text, parseError) ? JournalError::Truncated : JournalError::Damaged,
                {}};
    // A valid document that is an array gives an empty object, which then fails the format check.
    const QJsonObject object = document.object();
    // The version decides how the rest reads, so it is looked at first.
    const std::optional<int> format =
        wholeNumber(object[kFormat], 1, std::numeric_limits<int>::max());
    // A missing, zero, negative or fractional version makes the journal damaged.
    if (!format)
        return {JournalError::Damaged, {}};
    // A higher version is refused before any other field is read, since its layout may differ.
    if (*format > kJournalFormat)
        return {JournalError::NewerFormat, {}};

    JournalRecord record;
    if (!object[kLessonCode].isString() || !object[kLessonFolder].isString())
        return {JournalError::Damaged, {}};
    record.lessonCode = object[kLessonCode].toString();
    record.lessonFolder = object[kLessonFolder].toString();
    // The lesson is compared before the folder, so a journal from another lesson reports
    // OtherLesson even when its folder differs too.
    if (record.lessonCode != owner.lessonCode)
        return {JournalError::OtherLesson, {}};
    if (record.lessonFolder != owner.lessonFolder)
        return {JournalError::OtherFolder, {}};
    if (!readWork(object, record))
        return {JournalError::Damaged, {}};
    return {JournalError::None, record};
}

QString describe(JournalError error)
{
    // None has no reason and falls through to the empty string, as any value outside the enum
    // would.
    switch (error) {
    case JournalError::None:
        break;
    case JournalError::Missing:
        return QStringLiteral("файлът липсва");
    case JournalError::Unreadable:
        return QStringLiteral("файлът не може да бъде прочетен");
    case JournalError::NotAFile:
        return QStringLiteral("на мястото на файла има нещо друго, не обикновен файл");
    case JournalError::TooLarge:
        return QStringLiteral("файлът е твърде голям за резервен запис");
    case JournalError::Truncated:
        return QStringLiteral("файлът е непълен, записът му е бил прекъснат");
    case JournalError::Damaged:
        return QStringLiteral("файлът е повреден");
    case JournalError::OtherLesson:
        return QStringLiteral("файлът е от друг урок");
    case JournalError::OtherFolder:
        return QStringLiteral("файлът е от урок в друга папка");
    case JournalError::NewerFormat:
        return QStringLiteral("файлът е от по-нова версия на програмата");
    }
    return QString();
}

} // namespace journal

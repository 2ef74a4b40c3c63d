#pragma once

#include "JournalRecord.h"

#include <QByteArray>
#include <QString>

namespace journal {

// The version this program writes into the "format" field; a journal of a higher version
// comes from a newer program and is left alone.
constexpr int kJournalFormat = 1;

// Why a journal cannot be used.
enum class JournalError {
    None,
    Missing,     // there is no journal
    Unreadable,  // the file exists but cannot be read
    NotAFile,    // something else stands in its place: a folder, a link, a pipe, a device
    TooLarge,    // far larger than any pupil's work
    Truncated,   // the text stops part-way: a write cut off
    Damaged,     // not a journal, or one with impossible values
    OtherLesson, // written by another lesson
    OtherFolder, // written by this lesson run in another folder
    NewerFormat, // written by a newer program
};

// The lesson a journal belongs to.
struct JournalOwner
{
    QString lessonCode;
    QString lessonFolder;
};

// A journal read back: the record when error is None.
struct JournalReading
{
    JournalError error = JournalError::None;
    JournalRecord record;
};

// The journal as UTF-8 JSON text, one field a line, for a teacher to read.
QByteArray toJson(const JournalRecord& record);

// One answer as the journal's text holds it.
QByteArray answerJson(int task, const QString& text);
// The text toJson makes, from a record with no answers and the answers made by answerJson,
// in the order of their tasks: a journal's answers need not be encoded again while they stay
// as they were.
QByteArray toJson(const JournalRecord& rest, const QList<QByteArray>& answers);

// Reads a journal's text and checks that it belongs to the owner.
JournalReading fromJson(const QByteArray& text, const JournalOwner& owner);

// The reason in a few Bulgarian words, for a line on standard error.
QString describe(JournalError error);

} // namespace journal

#pragma once

#include <QDateTime>
#include <QList>
#include <QString>
#include <map>

namespace journal {

// The answers list holds tasks 1 to 98; a plan has at most 50 points.
constexpr int kLastTask = 98;
constexpr int kLastPoint = 50;

// The pupil's work at one moment of a lesson: what the journal keeps so that a crash, a
// power cut or a killed process loses at most the last moments of typing.
struct JournalRecord
{
    QString lessonCode;
    // The canonical path of the folder the lesson runs in.
    QString lessonFolder;
    // Whose work it is ("Иван Петров, 10а") when the lesson asks for the pupil's name; empty
    // otherwise.
    QString pupil;
    // The moment the record is written down; a journal without it cannot be read back.
    QDateTime writtenAt;
    // The answer typed for each task, by task number, exactly as typed (CR LF line breaks).
    std::map<int, QString> answers;
    // The task on the screen of the tasks window, 0 for none, and the seconds left on its clock.
    int taskInProgress = 0;
    double remainingSeconds = 0;
    // The plan points viewed for their full time, in ascending order.
    QList<int> finishedPoints;

    friend bool operator==(const JournalRecord&, const JournalRecord&) = default;
};

// Tasks whose answer counts as entered, as the answers record counts them.
int answeredTaskCount(const JournalRecord& record);

// Whether the journal holds work worth offering back to the pupil.
bool shouldOfferRestore(const JournalRecord& record);

} // namespace journal

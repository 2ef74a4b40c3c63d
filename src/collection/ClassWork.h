#pragma once

#include <QDateTime>
#include <QList>
#include <QString>
#include <map>

namespace collection {

// What a pupil left for a task, from the least to the most.
enum class Left {
    Nothing,
    Statement, // a saved statement with no answer under it
    Answer,    // an answer that is not a program
    Program,   // a C++ program
};

// How a program fared against its task's tests.
struct Verdict
{
    enum class State {
        NotChecked,  // no check could be made (no compiler, no tests for the task)
        Ran,         // it compiled and ran: `passed` of `total` tests
        NotCompiled, // the compiler refused it
        TimeLimit,   // it ran out of time on some test
        Pending,     // not checked yet
    };
    State state = State::Pending;
    int passed = 0;
    int total = 0;

    friend bool operator==(const Verdict&, const Verdict&) = default;
};

// A task's work of one pupil: the latest the pupil left, and the file it came from.
struct TaskWork
{
    Left left = Left::Nothing;
    QString text;       // the answer or program, as UTF-8 text with LF line ends
    QString sourceFile; // the file it was read from
    Verdict verdict;
};

// One pupil's work, read from a folder: a pupil's own folder, or a plain lesson folder, which
// counts as one pupil named after the folder.
struct PupilWork
{
    QString name;
    QString className;
    QString computer;
    QDateTime start; // of the latest run with a named record; invalid for a plain folder
    QString folder;
    // Tells two pupils of the same name apart in the overview ("Иван Петров (2)"); the name
    // itself otherwise.
    QString label;
    std::map<int, TaskWork> tasks;
    // The files read, for the UTF-8 copies.
    QStringList files;
};

// The pupils found under the folders, and a line for everything that was skipped.
struct ClassWork
{
    QList<PupilWork> pupils;
    QStringList problems;
};

} // namespace collection

#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace content {

// One case a right program of a task passes: the line it reads from standard input and the
// words it prints.
struct TaskTest
{
    QString input;
    QString expected;

    friend bool operator==(const TaskTest&, const TaskTest&) = default;
};

// The cases of a task's test text, one "INPUT => EXPECTED" a line; blank lines and lines that
// start with "#" are notes. A line that is neither is left out and, when `malformed` is given,
// reported there with its line number.
QList<TaskTest> parseTaskTests(const QString& text, QStringList* malformed = nullptr);

// The cases the lesson carries for task `task` beside the example of its statement; none for
// a task without a sheet.
QList<TaskTest> taskTests(int task);

} // namespace content

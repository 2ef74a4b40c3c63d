#pragma once

#include <QList>
#include <QString>
#include <optional>

namespace check {

// One case a right program passes: the line it reads and the words it prints. The example a
// task statement ends with is one: its "Пример:" line is the input, its "Изход:" line the
// output.
struct TaskExample
{
    QString input;
    QString expected;

    friend bool operator==(const TaskExample&, const TaskExample&) = default;
};

// What a check runs a program on: the statement's example first, then the task's further
// cases, in order.
struct TaskCases
{
    QList<TaskExample> cases;
    int decimals = 0; // how many decimals the statement fixes for its results; 0 for none
};

// The example of a statement as the pupil reads it (lines ending in CR LF or LF); none when
// either line is missing.
std::optional<TaskExample> exampleIn(const QString& statement);

// The cases of a task whose statement is `statement`: its example, then `further`; none
// without an example.
std::optional<TaskCases> casesOf(const QString& statement, const QList<TaskExample>& further);

} // namespace check

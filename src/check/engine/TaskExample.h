#pragma once

#include <QString>
#include <optional>

namespace check {

// The example a task statement ends with: its "Пример:" line is the input, its "Изход:" line
// the output a right program prints for it.
struct TaskExample
{
    QString input;
    QString expected;

    friend bool operator==(const TaskExample&, const TaskExample&) = default;
};

// The example of a statement as the pupil reads it (lines ending in CR LF or LF); none when
// either line is missing.
std::optional<TaskExample> exampleIn(const QString& statement);

} // namespace check

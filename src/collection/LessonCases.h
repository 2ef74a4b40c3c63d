#pragma once

#include "check/engine/TaskExample.h"

#include <map>
#include <optional>

namespace content {
struct LessonContent;
}

namespace collection {

// What a program for a task of the lesson is checked on: the example its statement ends with,
// then the cases the lesson carries for it; none for a task without a sheet or an example.
std::optional<check::TaskCases> taskCases(const content::LessonContent& lesson, int task);

// The cases of every task of the lesson that has them.
using TaskTests = std::map<int, check::TaskCases>;

TaskTests lessonTests(const content::LessonContent& lesson);

} // namespace collection

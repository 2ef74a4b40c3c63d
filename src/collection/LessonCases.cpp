/*
 * Builds the test cases of each task from the lesson's content. The statement cut from the task's
 * sheet supplies the example, content::taskTests supplies the further cases, and check::casesOf
 * joins them.
 */
#include "LessonCases.h"

#include "content/LessonContent.h"
#include "content/LessonTables.h"
#include "content/TaskTests.h"

namespace collection {

namespace {

// A task's statement as its sheet keeps it: the lines from the statement's first to the
// program's first.
QString statementOf(const content::LessonContent& lesson, int task)
{
    const auto& sheet = lesson.Uslowie_L[static_cast<std::size_t>(task)];
    const int first = lesson.Redowe_L[1].item(task).toInt();
    const int program = lesson.Redowe_L[2].item(task).toInt();
    return sheet.items().mid(first, program - first).join(QStringLiteral("\r\n"));
}

} // namespace

std::optional<check::TaskCases> taskCases(const content::LessonContent& lesson, int task)
{
    if (task < 1 || task > content::kTasksWithSheets || task >= int(lesson.Uslowie_L.size()))
        return std::nullopt;
    QList<check::TaskExample> further;
    for (const content::TaskTest& test : content::taskTests(task))
        further.append({test.input, test.expected});
    return check::casesOf(statementOf(lesson, task), further);
}

TaskTests lessonTests(const content::LessonContent& lesson)
{
    TaskTests tests;
    // Tasks that have no cases stay out of the map.
    for (int task = 1; task <= content::kTasksWithSheets; ++task) {
        if (const std::optional<check::TaskCases> cases = taskCases(lesson, task))
            tests[task] = *cases;
    }
    return tests;
}

} // namespace collection

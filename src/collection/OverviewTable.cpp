/*
 * Builds the class overview from the checked work. It makes one column per task that any pupil
 * touched, in task number order, then a column for the solved count and one for the left count.
 * Each pupil's line holds the text of each cell, and in sortKeys a number to sort by. The totals
 * line counts, per task, how many pupils solved it and how many left anything.
 */
#include "OverviewTable.h"

#include <set>

namespace collection {

namespace {

// How far a pupil got with a task, for sorting: a passing program above a failing one, any
// program above an answer, an answer above a statement alone.
double cellScore(const TaskWork& task)
{
    switch (task.left) {
    case Left::Nothing:
        return 0;
    case Left::Statement:
        return 1;
    case Left::Answer:
        return 2;
    case Left::Program:
        break;
    }
    const Verdict& verdict = task.verdict;
    // A program not run, or run on no cases, sits between an answer and any run program. A run one
    // scores 4 plus its share passed: 3 of 4 gives 4.75, and all passed gives 5.
    if (verdict.state != Verdict::State::Ran || verdict.total == 0)
        return 3;
    return 4 + double(verdict.passed) / verdict.total;
}

} // namespace

QString cellText(const TaskWork& task)
{
    switch (task.left) {
    case Left::Nothing:
        return {};
    case Left::Statement:
        return QStringLiteral("условие");
    case Left::Answer:
        return QStringLiteral("отговор");
    case Left::Program:
        break;
    }
    switch (task.verdict.state) {
    case Verdict::State::Ran:
        return QString::number(task.verdict.passed) + QStringLiteral(" от ") +
               QString::number(task.verdict.total);
    case Verdict::State::NotCompiled:
        return QStringLiteral("не се компилира");
    case Verdict::State::TimeLimit:
        return QStringLiteral("превишено време");
    case Verdict::State::Pending:
        return QStringLiteral("проверява се…");
    case Verdict::State::NotChecked:
        break;
    }
    return QStringLiteral("непроверена програма");
}

bool solved(const TaskWork& task)
{
    // Solving needs at least one case, so a program run on none is never counted as solved.
    return task.left == Left::Program && task.verdict.state == Verdict::State::Ran &&
           task.verdict.total > 0 && task.verdict.passed == task.verdict.total;
}

OverviewTable overviewTable(const ClassWork& work)
{
    OverviewTable table;
    std::set<int> tasks;
    for (const PupilWork& pupil : work.pupils)
        for (const auto& [number, task] : pupil.tasks)
            tasks.insert(number);
    // The set holds each task number once, sorted, whichever pupils left it.
    table.tasks = QList<int>(tasks.begin(), tasks.end());

    table.heading.append(QStringLiteral("Ученик"));
    for (int number : table.tasks)
        table.heading.append(QStringLiteral("Задача ") + QString::number(number));
    table.heading << QStringLiteral("Решени") << QStringLiteral("Оставени");

    std::map<int, int> solvedBy;
    std::map<int, int> leftBy;
    for (const PupilWork& pupil : work.pupils) {
        QStringList line{pupil.label};
        QVariantList keys{pupil.label};
        int solvedCount = 0;
        int leftCount = 0;
        for (int number : table.tasks) {
            const auto found = pupil.tasks.find(number);
            // A task the pupil never touched counts as Nothing: its cell is empty, its score is 0,
            // and it is neither left nor solved.
            const TaskWork task = found != pupil.tasks.end() ? found->second : TaskWork{};
            line.append(cellText(task));
            keys.append(cellScore(task));
            if (task.left != Left::Nothing) {
                ++leftCount;
                ++leftBy[number];
            }
            if (solved(task)) {
                ++solvedCount;
                ++solvedBy[number];
            }
        }
        line << QString::number(solvedCount) << QString::number(leftCount);
        keys << solvedCount << leftCount;
        table.pupils.append(line);
        table.sortKeys.append(keys);
    }

    table.totals.append(QStringLiteral("Решили / оставили"));
    int allSolved = 0;
    int allLeft = 0;
    for (int number : table.tasks) {
        // operator[] gives 0 for a task nobody solved; two pupils who left task 3, one of them
        // solving it, give "1 / 2".
        table.totals.append(QString::number(solvedBy[number]) + QStringLiteral(" / ") +
                            QString::number(leftBy[number]));
        allSolved += solvedBy[number];
        allLeft += leftBy[number];
    }
    table.totals << QString::number(allSolved) << QString::number(allLeft);
    return table;
}

} // namespace collection

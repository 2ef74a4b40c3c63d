#pragma once

#include <QString>
#include <optional>

namespace tasks {

// What "Запис" saves, by the number of its menu entry.
enum class SolutionKind {
    StatementAndAnswer = 1, // "Запис условие+решение"
    AnswerOnly = 2,         // "Запис само решение"
    AuthorSolution = 3,     // "Решение на автора"
};

// The texts of the tasks window's boxes that a solution file is made from.
struct TaskBoxTexts
{
    QString statement = {}; // Text_Un(2)
    QString answer = {};    // Text_Un(0)
    QString solution = {};  // Text_Un(3)
};

// The name of the task's solution file: the lesson code, "_", the task number in two digits
// and ".TXT" (ZEB1_07.TXT). It has no folder: the file goes into the current one.
QString MakeSolutionFileName(const QString& lessonCode, int task);

// The text of a solution file of the given kind. Box texts are written as they are, with no
// line break added after them.
QString solutionFileText(SolutionKind kind, const TaskBoxTexts& boxes);

// What the tasks window says once the file is written: its name and what it holds
// ("Записано в ZEB1_01.TXT: условие и решение").
QString savedFileNote(const QString& fileName, SolutionKind kind);

// Writes the solution file in the Windows-1251 code page, replacing any file of that name
// only once the whole text is on disk. Returns the reason when it could not be written; the
// earlier file, if any, is then left as it was.
std::optional<QString> WriteSolutionFile(const QString& path, SolutionKind kind,
                                         const TaskBoxTexts& boxes);

} // namespace tasks

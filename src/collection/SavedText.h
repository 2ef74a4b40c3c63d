#pragma once

#include "ClassWork.h"

#include <QString>

namespace collection {

// What a text a pupil left for a task is: nothing, an answer, or a program.
Left leftIn(const QString& text);

// What a solution file holds: with "Запис условие+решение" the statement and the answer under
// it, otherwise the answer (or the author's program) alone. Line ends become LF.
struct SavedSolution
{
    Left left = Left::Nothing;
    QString text;
};
SavedSolution readSolutionText(const QString& fileText);

} // namespace collection

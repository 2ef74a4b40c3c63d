#pragma once

#include "content/LessonContent.h"

#include <QString>
#include <QStringView>

namespace tasks {

// What the task boxes of the tasks window hold, worked out from the lesson's task sheets.
// `scrambled` is settings flag 31: the sheets' lines are stored scrambled.

// A stored line as the pupil reads it.
QString readableLine(const QString& stored, bool scrambled);

// The statement box: a CR LF before each statement line, empty lines included.
QString statementText(const content::LessonContent& lesson, int task, bool scrambled);

// The hint box once the hint is given: the hint itself. The box is one line tall at design
// size, so the hint comes first.
QString hintText(const content::LessonContent& lesson, int task, bool scrambled);

// The hint box's tooltip: its own while it is empty, and while it shows a hint the header that
// announces the hint, with the hint in full below it.
QString hintBoxTooltip(const QString& hint);

// The solution box: a CR LF before each line of the model program; empty when the task has
// none.
QString solutionText(const content::LessonContent& lesson, int task, bool scrambled);

// What the solution box shows once the task's time has run out. The first task always shows
// its solution; the others only when settings flag 6 allows every solution.
enum class AfterTimeUp { Solution, Refusal };
AfterTimeUp afterTimeUp(int task, bool everySolution);

// The solution box's text when the solution is refused. The wording, misspelling included, is
// the lesson's own and is kept as it stands.
QString solutionRefusal();

// The answer box shows a stored answer of blanks alone, as every task's starts out, empty: what
// the pupil types then starts at the left margin.
QString shownAnswer(const QString& stored);

// Whether choosing a task unlocks the answer box: its time limit item (Wremena(1)) is still
// above 0. A task whose time has run out leaves the box as it was.
bool answerUnlocks(QStringView timeLimit);

} // namespace tasks

#pragma once

#include "content/LessonContent.h"

#include <QString>
#include <QTextStream>

namespace setup {

// How a check from the command line is asked for.
struct ProgramCommand
{
    QString task;                // the task's number as typed
    QString sourcePath;          // the pupil's program
    bool demandsSandbox = false; // refuse to check without the sandbox
};

// Checks a pupil's program file on a task's cases as "Проверка" does in the tasks window, and
// prints the verdict in the window's words. Returns 0 when every case passes, 1 when one fails
// or the program does not compile, 2 when the check cannot be done.
int checkProgram(const content::LessonContent& lesson, const ProgramCommand& command,
                 QTextStream& out, QTextStream& err);

} // namespace setup

#pragma once

#include <QString>

namespace check {

// How a check of a program on a task's example ended.
enum class Verdict {
    Matches,     // it printed the expected words
    Differs,     // it ran to its end but printed something else, or too much
    NotCompiled, // the compiler refused it, or took too long
    TimeLimit,   // it ran out of processor or wall time and was stopped
    Failed,      // it ended with a non-zero exit code or was killed by a signal
    NotRun,      // the check itself could not be carried out (no folder, no compiler)
};

struct CheckResult
{
    Verdict verdict = Verdict::NotRun;
    int exitCode = 0;       // with Failed: the exit code, or 128 + the signal as a shell says
    QString output;         // what the program printed on its standard output
    bool outputCut = false; // it printed more than the output cap and was stopped there
    QString compilerMessages;
    QString detail; // a further line for the pupil: the signal, the limit hit
};

// The verdict line of the result window.
QString verdictText(const CheckResult& result);

// What a signal that ended the program means, in a few words; empty for a rare one. The
// program ran with at most memoryBytes of memory.
QString signalMeaning(int signal, qint64 memoryBytes);

} // namespace check

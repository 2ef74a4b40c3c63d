#pragma once

#include <QString>

namespace check {

// How a check of a program on a task's cases ended.
enum class Verdict {
    Matches,       // it printed the expected words for every case
    Differs,       // it ran to its end but printed something else, or too much
    OtherDecimals, // the right values, with other decimals than the task asks for
    ExtraText,     // the right words, after text the task does not ask for
    NotCompiled,   // the compiler refused it, or took too long or too much memory
    TimeLimit,     // it ran out of processor or wall time and was stopped
    Failed,        // it ended with a non-zero exit code or was killed by a signal
    NotRun,        // the check itself could not be carried out (no folder, no compiler)
};

struct CheckResult
{
    Verdict verdict = Verdict::NotRun;
    int exitCode = 0;       // with Failed: the exit code, or 128 + the signal as a shell says
    int caseNumber = 0;     // the case it ended on, from 1 (the example); 0 before any ran
    int caseCount = 0;      // how many cases the task has, the example among them
    int passedCases = 0;    // how many of the cases run the program passed
    QString input;          // the input of that case
    QString expected;       // the output it expects
    QString output;         // what the program printed on its standard output for it
    bool outputCut = false; // it printed more than the output cap and was stopped there
    QString extraText;      // with ExtraText: what it printed before the expected words
    int decimals = 0;       // with OtherDecimals: the decimals the task asks for
    bool isolated = false;  // the compiler and the program ran inside the sandbox
    QString compilerMessages;
    QString detail; // a further line for the pupil: the signal, the limit hit
};

// The verdict line of the result window and of the command line.
QString verdictText(const CheckResult& result);

// Which case the result is about, for a task with more than one: "Тест 3 от 6". Empty when
// the verdict concerns no single case.
QString caseText(const CheckResult& result);

// What a signal that ended the program means, in a few words; empty for a rare one. The
// program ran with at most memoryBytes of memory.
QString signalMeaning(int signal, qint64 memoryBytes);

// The one line that says the pupil's program ran without the sandbox.
QString withoutIsolationText();

} // namespace check

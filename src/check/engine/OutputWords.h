#pragma once

#include <QString>
#include <QStringView>

namespace check {

// Whether two outputs hold the same words, white space of any kind and amount aside: a
// program that ends its line, or not, or puts two blanks between numbers still prints the
// example's output.
bool sameWords(QStringView actual, QStringView expected);

// How a program's output stands to the expected one, as a teacher would judge it.
enum class OutputMatch {
    Same,          // the same words, numbers taken by their value
    OtherDecimals, // the right values, but not with the decimals the task asks for
    ExtraBefore,   // the expected words come last, after text the task does not ask for
    Differs,
};

struct OutputComparison
{
    OutputMatch match = OutputMatch::Differs;
    QString extraText; // with ExtraBefore: the words printed before the expected ones
};

// Compares word by word, white space aside, a number with a number by value (4.8 = 4.80,
// 5 ≠ 5.5). With `decimals` above 0 the task fixes the decimals of its results: an expected
// number written with that many must be printed with as many.
OutputComparison compareOutput(QStringView actual, QStringView expected, int decimals = 0);

} // namespace check

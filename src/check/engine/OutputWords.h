#pragma once

#include <QStringView>

namespace check {

// Whether two outputs hold the same words, white space of any kind and amount aside: a
// program that ends its line, or not, or puts two blanks between numbers still prints the
// example's output.
bool sameWords(QStringView actual, QStringView expected);

} // namespace check

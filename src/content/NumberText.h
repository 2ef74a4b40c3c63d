#pragma once

#include <QString>
#include <optional>

namespace content {

// Lenient reading of a number held as text: leading blanks are skipped and the longest
// leading decimal number is taken ("." is the decimal point in every locale); text without
// one reads as 0.
double readNumber(QStringView text);

// Strict reading: the whole text, blanks around it aside, must be one decimal number.
std::optional<double> readNumberStrict(QStringView text);

// The integer part, dropping the fraction towards minus infinity.
qint64 integerPart(double value);

// The nearest whole number, halves to the even neighbour.
qint64 roundHalfEven(double value);

// Decimal text of a whole number with one leading blank when it is not negative (" 96", "-3").
QString withSignBlank(qint64 value);

// A version held as hundredths, as the caption shows it: the shortest decimal text without
// an exponent, a blank before a number that is not negative and no zero before the decimal
// point (96 gives " .96", 100000000 gives " 1000000").
QString versionText(double hundredths);

} // namespace content

#include "OutputWords.h"

#include <QStringList>

namespace check {

bool sameWords(QStringView actual, QStringView expected)
{
    const auto words = [](QStringView text) {
        return text.toString().simplified().split(QLatin1Char(' '), Qt::SkipEmptyParts);
    };
    return words(actual) == words(expected);
}

} // namespace check

/*
 * Formats seconds in shortest form with a decimal comma: 14.5 gives "14,5".
 */
#include "SecondsText.h"

#include <QLocale>

namespace setup {

QString secondsText(double seconds)
{
    return QString::number(seconds, 'f', QLocale::FloatingPointShortest)
        .replace(QLatin1Char('.'), QLatin1Char(','));
}

} // namespace setup

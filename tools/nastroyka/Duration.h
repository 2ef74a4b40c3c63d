#pragma once

#include <QString>

namespace nastroyka {

// Seconds as hours, minutes and seconds for the teacher: "1 мин 32 с", "2 ч 5 мин 0 с".
QString durationText(qint64 seconds);

// A number of seconds that may have a fraction, with a decimal comma: "14,5".
QString secondsText(double seconds);

} // namespace nastroyka

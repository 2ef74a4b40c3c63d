#pragma once

#include <QString>

namespace nastroyka {

// Seconds as hours, minutes and seconds for the teacher: "1 мин 32 с", "2 ч 5 мин 0 с".
QString durationText(qint64 seconds);

} // namespace nastroyka

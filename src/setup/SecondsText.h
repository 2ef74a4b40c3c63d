#pragma once

#include <QString>

namespace setup {

// A number of seconds that may have a fraction, for the teacher, with a decimal comma: "14,5".
QString secondsText(double seconds);

} // namespace setup

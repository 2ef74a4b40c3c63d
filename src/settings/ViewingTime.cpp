#include "ViewingTime.h"

namespace settings {

ViewingTime viewingTime(qsizetype textLength, qint16 factor)
{
    const qint64 product = static_cast<qint64>(textLength) * factor;
    const double seconds = static_cast<double>(product) / 100.0 + kAddedSeconds;
    const bool fits = product >= std::numeric_limits<qint32>::min() &&
                      product <= std::numeric_limits<qint32>::max();
    return {product, seconds,
            fits && seconds >= kShortestViewingTime && seconds <= kLongestViewingTime};
}

} // namespace settings

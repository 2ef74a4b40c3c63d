#pragma once

#include <QtGlobal>
#include <limits>

namespace settings {

// A plan point's viewing time comes from its text's length and the reading factor of the
// configuration file: two seconds and a hundredth of their product, which the format keeps
// in 32 bits. The lesson counts the time down from at least a second in a 16-bit counter.
constexpr qint64 kAddedSeconds = 2;
constexpr qint64 kShortestViewingTime = 1;
constexpr qint64 kLongestViewingTime = std::numeric_limits<qint16>::max();

struct ViewingTime
{
    qint64 readingProduct;
    double seconds;
    bool accepted; // the product fits in 32 bits and the time is within the limits
};

ViewingTime viewingTime(qsizetype textLength, qint16 factor);

} // namespace settings

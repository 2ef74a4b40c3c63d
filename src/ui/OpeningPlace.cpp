#include "OpeningPlace.h"

#include <algorithm>

namespace ui {

namespace {

// The start and length of a span put inside [low, high], moved first and shortened only when
// it is longer than the room.
std::pair<int, int> within(int start, int length, int low, int high)
{
    length = std::min(length, high - low);
    start = std::clamp(start, low, high - length);
    return {start, length};
}

} // namespace

QRect openingPlace(QPoint anchor, QSize client, QMargins frame, const QRect& screen, int highest)
{
    const QRect outer = QRect(anchor, client).marginsAdded(frame);
    const auto [left, width] =
        within(outer.left(), outer.width(), screen.left(), screen.left() + screen.width());
    const int top = std::max(screen.top(), highest);
    const auto [upper, height] =
        within(outer.top(), outer.height(), top, screen.top() + screen.height());
    return QRect(left, upper, width, height).marginsRemoved(frame);
}

} // namespace ui

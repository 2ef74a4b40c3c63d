#include "PictureZoom.h"

namespace tasks {

namespace {

constexpr float kMargin = 50;

} // namespace

ZoomSource zoomSource(int displayKind, int termIndex, int task)
{
    return {static_cast<std::size_t>(displayKind), displayKind == 0 ? termIndex : task};
}

bool fitsInBox(TwipsSize picture, TwipsSize box)
{
    return box.width > picture.width && box.height > picture.height;
}

TwipsSize zoomWindowSize(TwipsSize picture)
{
    return {picture.width + 2 * kMargin, picture.height + 3 * kMargin};
}

} // namespace tasks

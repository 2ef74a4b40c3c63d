#include "Twips.h"

#include <algorithm>
#include <cmath>

namespace core {

QRect toPixels(const TwipsRect& rect, float twipsPerPixel)
{
    const auto px = [twipsPerPixel](float twips) {
        return static_cast<int>(std::lround(twips / twipsPerPixel));
    };
    return {px(rect.left), px(rect.top), std::max(0, px(rect.width)), std::max(0, px(rect.height))};
}

} // namespace core

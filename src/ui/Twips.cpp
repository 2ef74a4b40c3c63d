#include "Twips.h"

#include <QWidget>
#include <cmath>

namespace ui {

float twipsPerPixel(const QWidget* widget)
{
    const int dpi = widget ? widget->logicalDpiX() : 96;
    return kTwipsPerInch / static_cast<float>(dpi > 0 ? dpi : 96);
}

QRect toPixels(const TwipsRect& rect, float twipsPerPixel)
{
    const auto px = [twipsPerPixel](float twips) {
        return static_cast<int>(std::lround(twips / twipsPerPixel));
    };
    return {px(rect.left), px(rect.top), std::max(0, px(rect.width)), std::max(0, px(rect.height))};
}

} // namespace ui

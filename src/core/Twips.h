#pragma once

#include <QRect>

namespace core {

// A control's rectangle in twips (1/1440 inch). Layout arithmetic is done in single precision
// on these values; pixels are only derived from them.
struct TwipsRect
{
    float left = 0;
    float top = 0;
    float width = 0;
    float height = 0;

    friend bool operator==(const TwipsRect&, const TwipsRect&) = default;
};

constexpr float kTwipsPerInch = 1440.0f;

QRect toPixels(const TwipsRect& rect, float twipsPerPixel);

} // namespace core

#pragma once

#include <QColor>

namespace ui {

// A Windows colour value: red + 256 × green + 65536 × blue in a 32-bit signed number. A negative
// value is a system colour whose low bytes name it (0x80000008 is the window text colour).
using ColourValue = qint32;

constexpr ColourValue kSystemWindowText = static_cast<ColourValue>(0x80000008u);

struct ColourComponents
{
    int red = 0;
    int green = 0;
    int blue = 0;

    friend bool operator==(const ColourComponents&, const ColourComponents&) = default;
};

// Red, green and blue of the lowest three bytes; the highest byte is ignored, so a system
// colour gives the bytes of its number, not the colour it stands for.
ColourComponents componentsOf(ColourValue value);
ColourValue colourValueOf(const ColourComponents& components);
ColourValue colourValueOf(const QColor& colour);

// The colour a value stands for: a plain colour from its three low bytes, a system colour from
// the matching role of the application's palette.
QColor fromColourValue(ColourValue value);

// WCAG contrast ratio of two colours, from 1 (the same luminance) to 21 (black on white).
double contrastRatio(const QColor& first, const QColor& second);

} // namespace ui

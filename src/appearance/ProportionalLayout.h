#pragma once

#include "core/Twips.h"

#include <array>
#include <vector>

namespace appearance {

// One row per laid-out control: client width ÷ left, client height ÷ top,
// client width ÷ width, client height ÷ height, in single precision.
using LayoutQuotients = std::array<float, 4>;

constexpr int kLayoutRows = 71;

// The proportional layout of the working windows: the quotients are taken once from the
// design layout and every resize moves each control back to the same fractions of the
// lesson window's client area. No minimum size, no margins, no dependence on the font.
class ProportionalLayout
{
public:
    // Records the quotients of the controls' rectangles, in order from row 0, against the
    // client size.
    void capture(const std::vector<core::TwipsRect>& rows, float clientWidth, float clientHeight);
    // The rectangles of the captured rows, in the same order, at their fractions of the
    // client size.
    std::vector<core::TwipsRect> place(float clientWidth, float clientHeight) const;

    bool captured() const { return m_captured; }
    // R(row, column): column 0 left, 1 top, 2 width, 3 height quotient.
    float ratio(int row, int column) const { return m_rows.at(row).at(column); }

private:
    std::array<LayoutQuotients, kLayoutRows> m_rows{};
    std::size_t m_rowCount = 0;
    bool m_captured = false;
};

} // namespace appearance

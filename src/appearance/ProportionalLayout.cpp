#include "ProportionalLayout.h"

#include <algorithm>

namespace appearance {

void ProportionalLayout::capture(const std::vector<core::TwipsRect>& rows, float clientWidth,
                                 float clientHeight)
{
    m_rowCount = std::min(rows.size(), m_rows.size());
    for (std::size_t row = 0; row < m_rowCount; ++row) {
        const core::TwipsRect& rect = rows[row];
        m_rows[row] = {clientWidth / rect.left, clientHeight / rect.top, clientWidth / rect.width,
                       clientHeight / rect.height};
    }
    m_captured = true;
}

std::vector<core::TwipsRect> ProportionalLayout::place(float clientWidth, float clientHeight) const
{
    std::vector<core::TwipsRect> rects;
    rects.reserve(m_rowCount);
    for (std::size_t row = 0; row < m_rowCount; ++row) {
        const LayoutQuotients& q = m_rows[row];
        rects.push_back(
            {clientWidth / q[0], clientHeight / q[1], clientWidth / q[2], clientHeight / q[3]});
    }
    return rects;
}

} // namespace appearance

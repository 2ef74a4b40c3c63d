#include "ProportionalLayout.h"

namespace appearance {

void ProportionalLayout::capture(const std::vector<ui::TwipsPlaceable*>& controls,
                                 float clientWidth, float clientHeight)
{
    for (std::size_t row = 0; row < controls.size() && row < m_rows.size(); ++row) {
        const core::TwipsRect& rect = controls[row]->twips();
        m_rows[row] = {clientWidth / rect.left, clientHeight / rect.top, clientWidth / rect.width,
                       clientHeight / rect.height};
    }
    m_captured = true;
}

void ProportionalLayout::apply(const std::vector<ui::TwipsPlaceable*>& controls, float clientWidth,
                               float clientHeight) const
{
    for (std::size_t row = 0; row < controls.size() && row < m_rows.size(); ++row) {
        const LayoutQuotients& q = m_rows[row];
        controls[row]->moveTwips(
            {clientWidth / q[0], clientHeight / q[1], clientWidth / q[2], clientHeight / q[3]});
    }
}

} // namespace appearance

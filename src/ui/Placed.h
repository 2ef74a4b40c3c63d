#pragma once

#include "ScreenScale.h"
#include "core/Twips.h"

#include <QWidget>

namespace ui {

// Anything that is placed by a rectangle in twips.
class TwipsPlaceable
{
public:
    virtual const core::TwipsRect& twips() const = 0;
    virtual void moveTwips(const core::TwipsRect& rect) = 0;

protected:
    ~TwipsPlaceable() = default;
};

// Gives a widget a rectangle in twips that it keeps as floats; its pixel geometry always
// follows from that rectangle, so layout code never reads back rounded pixels.
template <class Widget> class Placed : public Widget, public TwipsPlaceable
{
public:
    using Widget::Widget;

    const core::TwipsRect& twips() const override { return m_twips; }

    void moveTwips(const core::TwipsRect& rect) override
    {
        m_twips = rect;
        Widget::setGeometry(core::toPixels(rect, twipsPerPixel(this)));
    }

    void setLeftTwips(float left) { moveTwips({left, m_twips.top, m_twips.width, m_twips.height}); }
    void setTopTwips(float top) { moveTwips({m_twips.left, top, m_twips.width, m_twips.height}); }
    void setWidthTwips(float width)
    {
        moveTwips({m_twips.left, m_twips.top, width, m_twips.height});
    }
    void setHeightTwips(float height)
    {
        moveTwips({m_twips.left, m_twips.top, m_twips.width, height});
    }

    // The control's own visible flag, independent of whether its window is shown.
    bool shown() const { return !Widget::isHidden(); }

private:
    core::TwipsRect m_twips;
};

} // namespace ui

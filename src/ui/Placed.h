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

    void setLeftTwips(float left)
    {
        const core::TwipsRect& rect = twips();
        moveTwips({left, rect.top, rect.width, rect.height});
    }
    void setTopTwips(float top)
    {
        const core::TwipsRect& rect = twips();
        moveTwips({rect.left, top, rect.width, rect.height});
    }
    void setWidthTwips(float width)
    {
        const core::TwipsRect& rect = twips();
        moveTwips({rect.left, rect.top, width, rect.height});
    }
    void setHeightTwips(float height)
    {
        const core::TwipsRect& rect = twips();
        moveTwips({rect.left, rect.top, rect.width, height});
    }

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

    // The control's own visible flag, independent of whether its window is shown.
    bool shown() const { return !Widget::isHidden(); }

private:
    core::TwipsRect m_twips;
};

} // namespace ui

#pragma once

#include "Placed.h"

#include <QAccessible>
#include <QColor>
#include <QRect>
#include <QString>
#include <array>

class QPainter;

namespace ui {

class Surface;

// A filled rectangle with a twips rectangle and a visible flag, drawn by the widget it lies
// on rather than being a widget of its own: a shape that moves every second then costs only
// the repaint of the pixels it newly covers or uncovers. It takes no mouse input, so what
// lies over it (a label with a tooltip) gets the mouse. Its pixel geometry and visibility
// read as a widget's would.
class Shape : public TwipsPlaceable
{
public:
    Shape(Surface& canvas, const QColor& fill);
    ~Shape();
    Shape(const Shape&) = delete;
    Shape& operator=(const Shape&) = delete;

    const core::TwipsRect& twips() const override { return m_twips; }
    void moveTwips(const core::TwipsRect& rect) override;
    // In pixels of the widget it lies on.
    QRect geometry() const { return m_geometry; }

    // The shape's own visible flag, independent of whether its window is shown.
    bool shown() const { return m_shown; }
    bool isHidden() const { return !m_shown; }
    // Shown, on a widget that is shown.
    bool isVisible() const;
    void setVisible(bool visible);
    void show() { setVisible(true); }
    void hide() { setVisible(false); }

    QColor fill() const { return m_fill; }
    void setFill(const QColor& fill);

    QWidget* parentWidget() const;
    // With a painter whose origin lies at `origin` of the surface.
    void paint(QPainter& painter, QPoint origin) const;

    // What assistive technology sees of the shape: a named graphic among the children of the
    // widget it lies on.
    QString accessibleName() const { return m_accessibleName; }
    void setAccessibleName(const QString& name) { m_accessibleName = name; }
    QAccessibleInterface* accessible() const;

private:
    friend class Surface;

    // Takes the rectangle, at the surface's scale, and returns what of the surface it changes
    // (nothing while hidden), for the surface to ask to be repainted.
    std::array<QRect, 2> place(const core::TwipsRect& rect, float twipsPerPixel);
    void announce(QAccessible::Event event) const;

    Surface& m_canvas;
    core::TwipsRect m_twips;
    QRect m_geometry;
    bool m_shown = true;
    QColor m_fill;
    QString m_accessibleName;
    mutable QAccessible::Id m_accessibleId = 0;
};

} // namespace ui

#include "Shape.h"

#include "Surface.h"

#include <QPainter>
#include <QWidget>
#include <algorithm>
#include <array>
#include <cstdlib>

namespace ui {

namespace {

// A shape as assistive technology sees it: a named graphic, a child of the widget it lies on.
class ShapeAccessible : public QAccessibleInterface
{
public:
    explicit ShapeAccessible(const Shape& shape) : m_shape(shape) {}

    bool isValid() const override { return true; }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return m_shape.parentWidget()->window()->windowHandle(); }
    QAccessibleInterface* parent() const override
    {
        return QAccessible::queryAccessibleInterface(m_shape.parentWidget());
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }

    QString text(QAccessible::Text kind) const override
    {
        return kind == QAccessible::Name ? m_shape.accessibleName() : QString();
    }
    void setText(QAccessible::Text, const QString&) override {}

    QRect rect() const override
    {
        const QRect geometry = m_shape.geometry();
        return {m_shape.parentWidget()->mapToGlobal(geometry.topLeft()), geometry.size()};
    }
    QAccessible::Role role() const override { return QAccessible::Graphic; }
    QAccessible::State state() const override
    {
        QAccessible::State state;
        state.invisible = !m_shape.isVisible();
        return state;
    }

private:
    const Shape& m_shape;
};

// What to repaint when a filled rectangle moves from `from` to `to`. Where it keeps its left
// and right edges, as a ribbon that grows or shrinks does, only the strip between the two tops
// and the strip between the two bottoms change; likewise where it keeps its top and bottom.
// Moved otherwise, both rectangles.
std::array<QRect, 2> changedParts(const QRect& from, const QRect& to)
{
    const auto low = [](int a, int b) { return std::min(a, b); };
    const auto gap = [](int a, int b) { return std::abs(a - b); };
    if (from.left() == to.left() && from.width() == to.width()) {
        const int fromEnd = from.top() + from.height();
        const int toEnd = to.top() + to.height();
        return {QRect(to.left(), low(from.top(), to.top()), to.width(), gap(from.top(), to.top())),
                QRect(to.left(), low(fromEnd, toEnd), to.width(), gap(fromEnd, toEnd))};
    }
    if (from.top() == to.top() && from.height() == to.height()) {
        const int fromEnd = from.left() + from.width();
        const int toEnd = to.left() + to.width();
        return {
            QRect(low(from.left(), to.left()), to.top(), gap(from.left(), to.left()), to.height()),
            QRect(low(fromEnd, toEnd), to.top(), gap(fromEnd, toEnd), to.height())};
    }
    return {from, to};
}

} // namespace

Shape::Shape(Surface& canvas, const QColor& fill) : m_canvas(canvas), m_fill(fill) {}

Shape::~Shape()
{
    if (m_accessibleId != 0)
        QAccessible::deleteAccessibleInterface(m_accessibleId);
}

void Shape::moveTwips(const core::TwipsRect& rect)
{
    m_canvas.moveShapes({{this, rect}});
}

std::array<QRect, 2> Shape::place(const core::TwipsRect& rect, float twipsPerPixel)
{
    m_twips = rect;
    const QRect geometry = core::toPixels(rect, twipsPerPixel);
    if (geometry == m_geometry)
        return {};
    const QRect from = m_geometry;
    m_geometry = geometry;
    if (!m_shown)
        return {};
    announce(QAccessible::LocationChanged);
    return changedParts(from, geometry);
}

bool Shape::isVisible() const
{
    return m_shown && m_canvas.isVisible();
}

void Shape::setVisible(bool visible)
{
    if (visible == m_shown)
        return;
    m_shown = visible;
    m_canvas.repaintArea(m_geometry);
    announce(visible ? QAccessible::ObjectShow : QAccessible::ObjectHide);
}

void Shape::setFill(const QColor& fill)
{
    m_fill = fill;
    if (m_shown)
        m_canvas.repaintArea(m_geometry);
}

QWidget* Shape::parentWidget() const
{
    return &m_canvas;
}

void Shape::paint(QPainter& painter, QPoint origin) const
{
    painter.fillRect(m_geometry.translated(-origin), m_fill);
}

QAccessibleInterface* Shape::accessible() const
{
    if (m_accessibleId == 0)
        m_accessibleId = QAccessible::registerAccessibleInterface(new ShapeAccessible(*this));
    return QAccessible::accessibleInterface(m_accessibleId);
}

void Shape::announce(QAccessible::Event event) const
{
    if (!QAccessible::isActive())
        return;
    QAccessibleEvent change(accessible(), event);
    QAccessible::updateAccessibility(&change);
}

} // namespace ui

#include "Shape.h"

#include <QPaintEvent>
#include <QPainter>

namespace ui {

Shape::Shape(QWidget* parent, const QColor& fill) : Placed<QWidget>(parent), m_fill(fill)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // It fills every pixel of itself with one colour, whatever its size: nothing beneath it
    // needs painting, and moving or resizing it repaints only the pixels it newly covers.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_StaticContents);
}

void Shape::setFill(const QColor& fill)
{
    m_fill = fill;
    update();
}

void Shape::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    painter.fillRect(event->rect(), m_fill);
}

} // namespace ui

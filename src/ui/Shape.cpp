#include "Shape.h"

#include <QPainter>

namespace ui {

Shape::Shape(QWidget* parent, const QColor& fill) : Placed<QWidget>(parent), m_fill(fill)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void Shape::setFill(const QColor& fill)
{
    m_fill = fill;
    update();
}

void Shape::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), m_fill);
}

} // namespace ui

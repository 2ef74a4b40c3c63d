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

QColor fromColourValue(quint32 value)
{
    return QColor(static_cast<int>(value & 0xFF), static_cast<int>((value >> 8) & 0xFF),
                  static_cast<int>((value >> 16) & 0xFF));
}

} // namespace ui

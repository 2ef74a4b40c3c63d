#include "Label.h"

#include <QMouseEvent>

namespace ui {

Label::Label(QWidget* parent, const QString& caption) : Placed<QLabel>(caption, parent) {}

void Label::mousePressEvent(QMouseEvent* event)
{
    event->accept();
}

void Label::setTransparent(bool transparent)
{
    setAutoFillBackground(!transparent);
    setAttribute(Qt::WA_TranslucentBackground, transparent);
}

} // namespace ui

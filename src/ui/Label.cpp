#include "Label.h"

namespace ui {

Label::Label(QWidget* parent, const QString& caption) : Placed<QLabel>(caption, parent) {}

void Label::setTransparent(bool transparent)
{
    setAutoFillBackground(!transparent);
    setAttribute(Qt::WA_TranslucentBackground, transparent);
}

} // namespace ui

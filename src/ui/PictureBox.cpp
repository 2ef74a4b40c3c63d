#include "PictureBox.h"

#include "PictureImage.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionFocusRect>

namespace ui {

PictureBox::PictureBox(QWidget* parent) : Placed<QLabel>(parent)
{
    setAlignment(Qt::AlignCenter);
    setFocusPolicy(Qt::StrongFocus);
}

void PictureBox::setPicture(const core::Picture& picture)
{
    m_picture = picture;
    render();
}

void PictureBox::mousePressEvent(QMouseEvent* event)
{
    if (m_onClick)
        m_onClick(event->button());
}

void PictureBox::keyPressEvent(QKeyEvent* event)
{
    const int key = event->key();
    if (m_onClick && (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space)) {
        m_onClick(Qt::LeftButton);
        return;
    }
    QLabel::keyPressEvent(event);
}

void PictureBox::paintEvent(QPaintEvent* event)
{
    QLabel::paintEvent(event);
    if (!hasFocus())
        return;
    // The picture has no frame of its own to show that it holds the focus.
    QPainter painter(this);
    QStyleOptionFocusRect option;
    option.initFrom(this);
    option.rect = rect().adjusted(1, 1, -1, -1);
    style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, this);
}

void PictureBox::resizeEvent(QResizeEvent* event)
{
    QLabel::resizeEvent(event);
    render();
}

void PictureBox::showEvent(QShowEvent* event)
{
    QLabel::showEvent(event);
    render();
}

void PictureBox::hideEvent(QHideEvent* event)
{
    QLabel::hideEvent(event);
    if (!event->spontaneous()) // not when minimised
        clear();
}

void PictureBox::render()
{
    if (!isVisible() || m_picture.isEmpty() || width() <= 0 || height() <= 0) {
        clear();
        return;
    }
    const QPixmap full = pixmapOf(m_picture);
    const QSize shown = full.width() <= width() && full.height() <= height()
                            ? full.size()
                            : full.size().scaled(size(), Qt::KeepAspectRatio);
    // On a screen with more pixels than logical ones the picture keeps as many of its own
    // pixels as the screen shows in that place, instead of being scaled down and then up.
    const QSize device = (QSizeF(shown) * devicePixelRatioF()).toSize().boundedTo(full.size());
    QPixmap pixmap = device == full.size()
                         ? full
                         : full.scaled(device, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    pixmap.setDevicePixelRatio(qreal(pixmap.width()) / shown.width());
    setPixmap(pixmap);
}

} // namespace ui

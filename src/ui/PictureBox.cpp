#include "PictureBox.h"

#include "PictureImage.h"

#include <QMouseEvent>

namespace ui {

PictureBox::PictureBox(QWidget* parent) : Placed<QLabel>(parent)
{
    setAlignment(Qt::AlignCenter);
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

void PictureBox::resizeEvent(QResizeEvent* event)
{
    QLabel::resizeEvent(event);
    render();
}

void PictureBox::render()
{
    if (m_picture.isEmpty() || width() <= 0 || height() <= 0) {
        clear();
        return;
    }
    const QPixmap full = pixmapOf(m_picture);
    if (full.width() <= width() && full.height() <= height())
        setPixmap(full);
    else
        setPixmap(full.scaled(size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

} // namespace ui

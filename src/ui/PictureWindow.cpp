#include "PictureWindow.h"

namespace ui {

PictureWindow::PictureWindow()
{
    setWindowTitle(QStringLiteral("Пълен размер на графиката"));
    Grafika_G[0] = new PictureBox(surface());
    Grafika_G[0]->moveTwips({20, 20, 0, 0});
    closeOnEscape();
}

void PictureWindow::showPicture(const core::Picture& picture, float width, float height,
                                float outerWidth, float outerHeight)
{
    Grafika_G[0]->moveTwips({20, 20, width, height});
    Grafika_G[0]->setPicture(picture);
    // The frame's size is the window manager's; the client area takes the whole outer size,
    // so the picture always fits with its margin.
    setClientSizeTwips(outerWidth, outerHeight);
    show();
    raise();
}

} // namespace ui

#include "FormWindow.h"

#include <QCloseEvent>
#include <QMenuBar>
#include <QWindow>
#include <cmath>

namespace ui {

namespace {

// Qt takes a single "&" in a caption for the marker of a keyboard letter; the captions of the
// lesson (some come from its texts, "Използвана литература & Internet site") show as written.
QString shownAsWritten(const QString& caption)
{
    return QString(caption).replace(QLatin1Char('&'), QLatin1String("&&"));
}

} // namespace

void Surface::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (onResize)
        onResize();
}

void Surface::mousePressEvent(QMouseEvent* event)
{
    if (onMousePress)
        onMousePress(event->button(), event->globalPosition().toPoint());
    QWidget::mousePressEvent(event);
}

FormWindow::FormWindow(QWidget* parent) : QMainWindow(parent), m_surface(new Surface(this))
{
    setCentralWidget(m_surface);
}

float FormWindow::clientWidthTwips() const
{
    return static_cast<float>(m_surface->width()) * twipsPerPixel(this);
}

float FormWindow::clientHeightTwips() const
{
    return static_cast<float>(m_surface->height()) * twipsPerPixel(this);
}

void FormWindow::setClientSizeTwips(float width, float height)
{
    const float perPixel = twipsPerPixel(this);
    const QSize client(static_cast<int>(std::lround(width / perPixel)),
                       static_cast<int>(std::lround(height / perPixel)));
    // Before the window is first shown its layout has not run: give the surface its size
    // directly so the client size reads right from the start.
    m_surface->resize(client);
    resize(client.width(), client.height() + menuBar()->sizeHint().height());
}

void FormWindow::takePlaceOf(const QWidget& other)
{
    move(other.pos());
    // Where Qt takes the window to be there already, move() asks nothing of the window
    // manager, which then places the window shown again wherever it likes (the screen's
    // top-left corner). The window's own request for its place always reaches it.
    if (QWindow* handle = windowHandle())
        handle->setPosition(geometry().topLeft());
}

QAction* FormWindow::addMenuBarAction(const QString& caption, std::function<void()> handler)
{
    QAction* action = menuBar()->addAction(shownAsWritten(caption));
    connect(action, &QAction::triggered, this, [handler = std::move(handler)] { handler(); });
    return action;
}

QMenu* FormWindow::addMenuBarMenu(const QString& caption)
{
    return menuBar()->addMenu(shownAsWritten(caption));
}

QAction* FormWindow::addMenuAction(QMenu* menu, const QString& caption,
                                   std::function<void()> handler)
{
    QAction* action = menu->addAction(shownAsWritten(caption));
    connect(action, &QAction::triggered, menu, [handler = std::move(handler)] { handler(); });
    return action;
}

void FormWindow::closeEvent(QCloseEvent* event)
{
    if (!m_onClose) {
        QMainWindow::closeEvent(event);
        return;
    }
    event->ignore();
    m_onClose();
}

} // namespace ui

#include "FormWindow.h"

#include "FreedMemory.h"
#include "PictureImage.h"

#include <QCloseEvent>
#include <QHelpEvent>
#include <QMenuBar>
#include <QShortcut>
#include <QStatusBar>
#include <QToolTip>
#include <QWindow>
#include <cmath>

namespace ui {

namespace {

// The letter a menu text marks for the keyboard, or none.
QChar markedLetter(const QString& text)
{
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != QLatin1Char('&'))
            continue;
        if (text[i + 1] != QLatin1Char('&'))
            return text[i + 1].toLower();
        ++i; // "&&" is a written "&"
    }
    return {};
}

// The caption shown as written (Qt would take a single "&", as in "Използвана литература &
// Internet site", for a marker), with a keyboard letter where one is free: the first letter of
// a word, else any letter, that no entry beside it uses yet.
QString menuText(const QString& caption, const QList<QAction*>& besides)
{
    QList<QChar> taken;
    for (const QAction* action : besides)
        taken.append(markedLetter(action->text()));
    const auto free = [&](qsizetype i) {
        return caption[i].isLetter() && !taken.contains(caption[i].toLower());
    };
    qsizetype letter = -1;
    for (qsizetype i = 0; i < caption.size() && letter < 0; ++i)
        if ((i == 0 || !caption[i - 1].isLetter()) && free(i))
            letter = i;
    for (qsizetype i = 0; i < caption.size() && letter < 0; ++i)
        if (free(i))
            letter = i;
    QString text;
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (i == letter || caption[i] == QLatin1Char('&'))
            text += QLatin1Char('&');
        text += caption[i];
    }
    return text;
}

} // namespace

FormWindow::FormWindow(QWidget* parent) : QMainWindow(parent), m_surface(new Surface(this))
{
    setCentralWidget(m_surface);
    menuBar()->installEventFilter(this);
    // The menus' letters are Cyrillic and reach them only in a Bulgarian layout; F10 opens the
    // first menu in any layout, as on the desktop.
    connect(new QShortcut(QKeySequence(Qt::Key_F10), this), &QShortcut::activated, this,
            [this] { openFirstMenu(); });
}

void FormWindow::openFirstMenu()
{
    for (QAction* entry : menuBar()->actions()) {
        if (entry->menu() && entry->isVisible() && entry->isEnabled()) {
            menuBar()->setActiveAction(entry);
            return;
        }
    }
}

bool FormWindow::eventFilter(QObject* watched, QEvent* event)
{
    // A menu bar shows no tooltips of its own; an entry that has one (a disabled entry saying
    // why, say) shows it here. An entry without one has its caption as its tooltip.
    if (watched == menuBar() && event->type() == QEvent::ToolTip) {
        const auto* help = static_cast<QHelpEvent*>(event);
        const QAction* entry = menuBar()->actionAt(help->pos());
        if (entry && entry->toolTip() != entry->text())
            QToolTip::showText(help->globalPos(), entry->toolTip(), menuBar());
        else
            QToolTip::hideText();
        return true;
    }
    return QMainWindow::eventFilter(watched, event);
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
    // A window with a status line has it below the client area.
    const auto* status = findChild<QStatusBar*>(QString(), Qt::FindDirectChildrenOnly);
    resize(client.width(), client.height() + menuBar()->sizeHint().height() +
                               (status ? status->sizeHint().height() : 0));
}

void FormWindow::takePlaceOf(const QWidget& other)
{
    // Client area onto client area. A window's pos() counts its frame only once Qt has heard
    // of the frame from the window manager, which a hidden window may have forgotten: mixing
    // the two moved the window by its title bar at every switch.
    placeClientArea(QRect(other.geometry().topLeft(), size()));
}

void FormWindow::placeClientArea(const QRect& area)
{
    setGeometry(area);
    // Where Qt takes the window to be there already, the above asks nothing of the window
    // manager, which then places the window shown again wherever it likes (the screen's
    // top-left corner). The window's own request for its place always reaches it.
    if (QWindow* handle = windowHandle())
        handle->setPosition(area.topLeft());
}

void FormWindow::closeOnEscape()
{
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this, &QWidget::close);
}

QAction* FormWindow::addMenuBarAction(const QString& caption, std::function<void()> handler)
{
    QAction* action = menuBar()->addAction(menuText(caption, menuBar()->actions()));
    connect(action, &QAction::triggered, this, [handler = std::move(handler)] { handler(); });
    return action;
}

void FormWindow::setMenuBarText(QAction* entry, const QString& caption)
{
    QList<QAction*> besides = menuBar()->actions();
    besides.removeOne(entry);
    entry->setText(menuText(caption, besides));
    // The tooltip that tells the entry's keys names it as it reads now.
    if (!entry->shortcut().isEmpty())
        setEntryKeys(entry, entry->shortcut());
}

void FormWindow::setEntryKeys(QAction* entry, const QKeySequence& keys)
{
    entry->setShortcut(keys);
    entry->setToolTip(
        QStringLiteral("%1 (%2)").arg(entry->iconText(), keys.toString(QKeySequence::NativeText)));
}

QMenu* FormWindow::addMenuBarMenu(const QString& caption)
{
    return menuBar()->addMenu(menuText(caption, menuBar()->actions()));
}

QAction* FormWindow::addMenuAction(QMenu* menu, const QString& caption,
                                   std::function<void()> handler)
{
    QAction* action = menu->addAction(menuText(caption, menu->actions()));
    connect(action, &QAction::triggered, menu, [handler = std::move(handler)] { handler(); });
    return action;
}

void FormWindow::hideEvent(QHideEvent* event)
{
    QMainWindow::hideEvent(event);
    if (event->spontaneous())
        return; // minimised: the window system keeps showing it in the task bar
    // A hidden window would keep its window system window and, with it, a copy of its picture
    // as large as the window. Showing it again creates both afresh, at the same place.
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (!isHidden())
                return;
            destroy();
            forgetDecodedPictures();
            returnFreedMemory();
        },
        Qt::QueuedConnection);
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

#pragma once

#include "ScreenScale.h"
#include "Surface.h"
#include "core/Twips.h"

#include <QMainWindow>
#include <functional>

namespace ui {

// A top-level window of the lesson: a menu bar over a free surface. Its client size is the
// surface's size, so the menu bar, and a status line where a window has one, are not part of it.
class FormWindow : public QMainWindow
{
public:
    explicit FormWindow(QWidget* parent = nullptr);

    Surface* surface() const { return m_surface; }

    float clientWidthTwips() const;
    float clientHeightTwips() const;
    void setClientSizeTwips(float width, float height);

    // Puts this window, before it is shown, where `other` stands on the screen.
    void takePlaceOf(const QWidget& other);
    // Puts this window's client area, the menu bar with it, at `area` on the screen.
    void placeClientArea(const QRect& area);

    // Esc closes the window, as it closes a dialog: for the windows that only show something.
    void closeOnEscape();

    // What the window's own close box does; without a handler it simply closes.
    void setCloseHandler(std::function<void()> handler) { m_onClose = std::move(handler); }

    // A menu bar entry that is clicked itself, without a drop-down.
    QAction* addMenuBarAction(const QString& caption, std::function<void()> handler);
    // A new caption for a menu bar entry, with a keyboard letter of its own.
    void setMenuBarText(QAction* entry, const QString& caption);
    // Keys that reach the entry whatever the keyboard layout. The menu bar shows no keys, so
    // its entries tell theirs in their tooltip; a drop-down menu shows them beside the entry.
    static void setEntryKeys(QAction* entry, const QKeySequence& keys);
    QMenu* addMenuBarMenu(const QString& caption);
    static QAction* addMenuAction(QMenu* menu, const QString& caption,
                                  std::function<void()> handler);

protected:
    void closeEvent(QCloseEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void openFirstMenu();

    Surface* m_surface;
    std::function<void()> m_onClose;
};

} // namespace ui

#pragma once

#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

namespace testing_support {

// Clicks an entry of the window's menu bar, as the pupil does. The window must be shown, so
// that its menu bar is laid out; false when the bar does not show the entry.
[[nodiscard]] inline bool clickMenuEntry(QMainWindow& window, QAction* entry)
{
    QMenuBar* bar = window.menuBar();
    const QRect place = bar->actionGeometry(entry);
    if (!place.isValid())
        return false;
    QTest::mouseClick(bar, Qt::LeftButton, {}, place.center());
    return true;
}

// Opens the drop-down menu from the window's menu bar and clicks its entry, as the pupil does;
// false when the bar or the menu does not show them.
[[nodiscard]] inline bool clickMenuEntry(QMainWindow& window, QMenu* menu, QAction* entry)
{
    if (!clickMenuEntry(window, menu->menuAction()) || !menu->isVisible())
        return false;
    const QRect place = menu->actionGeometry(entry);
    if (!place.isValid() || !entry->isVisible())
        return false;
    QTest::mouseClick(menu, Qt::LeftButton, {}, place.center());
    // A click on a disabled entry leaves the menu open.
    menu->close();
    return true;
}

} // namespace testing_support

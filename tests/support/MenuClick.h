#pragma once

#include <QMainWindow>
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

} // namespace testing_support

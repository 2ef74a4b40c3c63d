#pragma once

#include <QMainWindow>
#include <QMenuBar>
#include <QTest>

namespace testing_support {

// Clicks an entry of the window's menu bar, as the pupil does. The window must be shown, so
// that its menu bar is laid out.
inline void clickMenuEntry(QMainWindow& window, QAction* entry)
{
    QMenuBar* bar = window.menuBar();
    const QRect place = bar->actionGeometry(entry);
    QVERIFY(place.isValid());
    QTest::mouseClick(bar, Qt::LeftButton, {}, place.center());
}

} // namespace testing_support

#pragma once

#include <QCoreApplication>
#include <QPaintEvent>
#include <QRegion>
#include <QWidget>

namespace testing_support {

// Gathers every area that the widgets of one window are asked to repaint, in the window's
// coordinates, from its creation on.
class PaintRecorder : public QObject
{
public:
    explicit PaintRecorder(const QWidget& window) : m_window(window)
    {
        QCoreApplication::instance()->installEventFilter(this);
    }

    const QRegion& painted() const { return m_painted; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* widget = qobject_cast<QWidget*>(watched);
        if (event->type() == QEvent::Paint && widget &&
            (widget == &m_window || m_window.isAncestorOf(widget))) {
            const QPoint offset = widget->mapTo(&m_window, QPoint());
            m_painted += static_cast<QPaintEvent*>(event)->region().translated(offset);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    const QWidget& m_window;
    QRegion m_painted;
};

// Lets the windows do every repaint they have asked for.
inline void paintPending()
{
    for (int round = 0; round < 3; ++round)
        QCoreApplication::processEvents();
}

} // namespace testing_support

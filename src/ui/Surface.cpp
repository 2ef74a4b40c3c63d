#include "Surface.h"

#include <QAccessibleWidget>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

namespace ui {

namespace {

// The surface as assistive technology sees it: its controls, then its shapes.
class SurfaceAccessible : public QAccessibleWidget
{
public:
    explicit SurfaceAccessible(Surface* surface) : QAccessibleWidget(surface) {}

    int childCount() const override
    {
        return QAccessibleWidget::childCount() + static_cast<int>(shapes().size());
    }

    QAccessibleInterface* child(int index) const override
    {
        const int controls = QAccessibleWidget::childCount();
        if (index < controls)
            return QAccessibleWidget::child(index);
        const auto shape = static_cast<std::size_t>(index - controls);
        return shape < shapes().size() ? shapes()[shape]->accessible() : nullptr;
    }

    int indexOfChild(const QAccessibleInterface* child) const override
    {
        for (std::size_t i = 0; i < shapes().size(); ++i) {
            if (shapes()[i]->accessible() == child)
                return QAccessibleWidget::childCount() + static_cast<int>(i);
        }
        return QAccessibleWidget::indexOfChild(child);
    }

private:
    const std::vector<std::unique_ptr<Shape>>& shapes() const
    {
        return static_cast<const Surface*>(widget())->shapes();
    }
};

QAccessibleInterface* surfaceAccessible(const QString&, QObject* object)
{
    if (auto* surface = dynamic_cast<Surface*>(object))
        return new SurfaceAccessible(surface);
    return nullptr;
}

} // namespace

Surface::Surface(QWidget* parent) : QWidget(parent)
{
    // The surface fills its background itself, with the painter that draws its shapes: a
    // ribbon's step then costs one painter, not two. Its background is what Qt would fill or,
    // without a colour of its own, the window's colour it inherits.
    setAttribute(Qt::WA_OpaquePaintEvent);
    static const bool factoryInstalled = (QAccessible::installFactory(surfaceAccessible), true);
    Q_UNUSED(factoryInstalled)
}

Shape* Surface::addShape(const QColor& fill)
{
    return m_shapes.emplace_back(std::make_unique<Shape>(*this, fill)).get();
}

void Surface::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    painter.fillRect(event->rect(), palette().brush(backgroundRole()));
    for (const auto& shape : m_shapes) {
        if (shape->shown() && shape->geometry().intersects(event->rect()))
            shape->paint(painter);
    }
}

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

} // namespace ui

#include "Surface.h"

#include <QAccessibleWidget>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QVarLengthArray>
#include <algorithm>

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

// Whether two areas together make up one rectangle, the smallest around both.
bool formOneRectangle(const QRect& a, const QRect& b)
{
    const auto meet = [](int start, int end, int otherStart, int otherEnd) {
        return start <= otherEnd + 1 && otherStart <= end + 1;
    };
    if (a.contains(b) || b.contains(a))
        return true;
    if (a.left() == b.left() && a.width() == b.width())
        return meet(a.top(), a.bottom(), b.top(), b.bottom());
    if (a.top() == b.top() && a.height() == b.height())
        return meet(a.left(), a.right(), b.left(), b.right());
    return false;
}

// Adds an area to the areas to repaint, joined with any it forms one rectangle with.
template <class Areas> void addJoined(Areas& areas, QRect area)
{
    if (area.isEmpty())
        return;
    for (auto other = areas.begin(); other != areas.end(); ++other) {
        if (formOneRectangle(*other, area)) {
            area |= *other;
            areas.erase(other);
            addJoined(areas, area);
            return;
        }
    }
    areas.append(area);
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

void Surface::moveShapes(std::initializer_list<ShapeMove> moves)
{
    if (m_twipsPerPixel == 0)
        m_twipsPerPixel = twipsPerPixel(this);
    QVarLengthArray<QRect, 4> changed;
    for (const ShapeMove& move : moves) {
        for (const QRect& part : move.shape->place(move.to, m_twipsPerPixel))
            addJoined(changed, part);
    }
    for (const QRect& area : changed)
        repaintArea(area);
}

void Surface::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    paintBackdrop(painter, event->rect());
}

void Surface::initPainter(QPainter*) const
{
    // The surface only fills, each fill with a colour of its own: the widget's pen, brush and
    // font, which take longer to set up than a ribbon's step takes to paint, go unused.
}

void Surface::paintBackdrop(QPainter& painter, const QRect& area, QPoint origin) const
{
    // What lies beneath the topmost shape that covers the whole area does not show: a
    // ribbon's step is then one fill.
    auto first = std::find_if(m_shapes.rbegin(), m_shapes.rend(), [&](const auto& shape) {
                     return shape->shown() && shape->geometry().contains(area);
                 }).base();
    if (first == m_shapes.begin())
        painter.fillRect(area.translated(-origin), palette().brush(backgroundRole()));
    else
        --first;
    for (auto shape = first; shape != m_shapes.end(); ++shape) {
        if ((*shape)->shown() && (*shape)->geometry().intersects(area))
            (*shape)->paint(painter, origin);
    }
}

void Surface::addBackdropControl(QWidget* control)
{
    if (!m_backdropControls.contains(control))
        m_backdropControls.append(control);
}

void Surface::repaintArea(const QRect& area)
{
    if (area.isEmpty())
        return;
    for (const QPointer<QWidget>& control : m_backdropControls) {
        if (!control || control->isHidden() || !control->testAttribute(Qt::WA_OpaquePaintEvent))
            continue;
        const QRect beneath = area & control->geometry();
        if (beneath.isEmpty())
            continue;
        control->update(beneath.translated(-control->pos()));
        if (beneath == area)
            return;
    }
    // Whatever part of it lies under such a control Qt leaves out.
    update(area);
}

bool Surface::event(QEvent* event)
{
    if (event->type() == QEvent::ScreenChangeInternal)
        m_twipsPerPixel = 0;
    return QWidget::event(event);
}

void Surface::resizeEvent(QResizeEvent* event)
{
    m_twipsPerPixel = 0;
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

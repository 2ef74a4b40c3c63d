#pragma once

#include "Shape.h"

#include <QPointer>
#include <QWidget>
#include <functional>
#include <initializer_list>
#include <memory>
#include <vector>

namespace ui {

// The free surface of a window, on which its controls are placed by twips and its shapes are
// drawn, beneath the controls.
class Surface : public QWidget
{
public:
    explicit Surface(QWidget* parent = nullptr);

    std::function<void()> onResize;
    std::function<void(Qt::MouseButton, QPoint globalPosition)> onMousePress;

    // A new shape, drawn over the shapes added before it; the surface keeps it.
    Shape* addShape(const QColor& fill);
    const std::vector<std::unique_ptr<Shape>>& shapes() const { return m_shapes; }

    struct ShapeMove
    {
        Shape* shape;
        core::TwipsRect to;
    };
    // Moves shapes at once: where they meet (the parts of a ribbon), the pixels one leaves and
    // the other takes join into one area, asked to be repainted once.
    void moveShapes(std::initializer_list<ShapeMove> moves);

    // A transparent control on the surface that draws what lies beneath it itself, through
    // paintBackdrop(), while it has Qt::WA_OpaquePaintEvent: Qt then paints nothing of the
    // surface beneath it, so the surface asks the control to repaint what changes there.
    void addBackdropControl(QWidget* control);
    // Paints what the surface shows in `area` of its own (its background and its shapes) with
    // a painter whose origin lies at `origin` of the surface: a control paints it shifted by
    // its own place rather than by a painter's transformation, which costs more to set up.
    void paintBackdrop(QPainter& painter, const QRect& area, QPoint origin = {}) const;
    // Asks for what the surface shows in `area` to be painted again, by whichever widget
    // paints it.
    void repaintArea(const QRect& area);

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void initPainter(QPainter* painter) const override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    std::vector<std::unique_ptr<Shape>> m_shapes;
    QList<QPointer<QWidget>> m_backdropControls;
    // Twips per pixel for placing the shapes, known from one move to the next (a ribbon moves
    // every second) until the surface changes screen, or size when the window is laid out anew.
    float m_twipsPerPixel = 0;
};

} // namespace ui

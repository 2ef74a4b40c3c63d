#pragma once

#include "Shape.h"

#include <QWidget>
#include <functional>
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

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    std::vector<std::unique_ptr<Shape>> m_shapes;
};

} // namespace ui

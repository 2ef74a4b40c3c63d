#pragma once

#include "Placed.h"
#include "WindowsColour.h"

#include <QColor>

namespace ui {

// A filled rectangle with a twips rectangle and a visible flag.
class Shape : public Placed<QWidget>
{
public:
    explicit Shape(QWidget* parent = nullptr, const QColor& fill = Qt::black);

    QColor fill() const { return m_fill; }
    void setFill(const QColor& fill);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor m_fill;
};

} // namespace ui

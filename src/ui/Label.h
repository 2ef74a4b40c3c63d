#pragma once

#include "Placed.h"

#include <QLabel>

namespace ui {

// A caption on a window; a transparent label only carries a tooltip over what lies beneath.
class Label : public Placed<QLabel>
{
public:
    explicit Label(QWidget* parent = nullptr, const QString& caption = {});

    void setTransparent(bool transparent);

protected:
    // A click on a label belongs to the label, not to the window surface beneath it.
    void mousePressEvent(QMouseEvent* event) override;
};

} // namespace ui

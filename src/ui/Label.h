#pragma once

#include "Placed.h"

#include <QLabel>

namespace ui {

class Surface;

// A caption on a window; a transparent label only carries a tooltip over what lies beneath.
// A screen reader reads a label by its accessible name (its caption when it has none) and its
// value: the caption of a named label (the clock's seconds), or the reading of a label that
// stands over a drawing and shows no text of its own (a ribbon).
class Label : public Placed<QLabel>
{
public:
    explicit Label(QWidget* parent = nullptr, const QString& caption = {});

    void setTransparent(bool transparent);

    QString reading() const { return m_reading; }
    void setReading(const QString& reading);

protected:
    // A click on a label belongs to the label, not to the window surface beneath it.
    void mousePressEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    Surface* surfaceBeneath() const;

    QString m_reading;
};

} // namespace ui

#pragma once

#include "Placed.h"

#include <QLabel>
#include <functional>
#include <optional>

namespace ui {

class Surface;

// What a screen reader reads as a label's value, as it reads a progress bar: a number from 0 to
// a maximum, and the words that say it (none: the caption says it, as the clock's seconds do).
struct Reading
{
    QString words;
    double value = 0;
    double maximum = 0;

    friend bool operator==(const Reading&, const Reading&) = default;
};

// A caption on a window; a transparent label only carries a tooltip over what lies beneath.
// A screen reader reads a label by its accessible name (its caption when it has none) and its
// value: the caption of a named label, or the reading of a label that counts something (a
// ribbon it stands over, the task clock). A label with a reading gives its number through the
// value interface, the only value the desktop's accessibility bus carries.
class Label : public Placed<QLabel>
{
public:
    explicit Label(QWidget* parent = nullptr, const QString& caption = {});

    void setTransparent(bool transparent);

    // The reading is made by `source` whenever a screen reader reads the label, so that one
    // that changes every second costs nothing while nobody listens; a screen reader that
    // listens is told at once when it has changed.
    std::optional<Reading> reading() const;
    void setReading(std::function<Reading()> source);

protected:
    // A click on a label belongs to the label, not to the window surface beneath it.
    void mousePressEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void initPainter(QPainter* painter) const override;

private:
    Surface* surfaceBeneath() const;
    // A transparent label without a caption that draws what lies beneath it: a ribbon's step.
    bool paintsOnlyBackdrop() const;

    std::function<Reading()> m_readingSource;
    // What the screen reader was last told.
    std::optional<Reading> m_announced;
};

} // namespace ui

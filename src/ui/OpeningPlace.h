#pragma once

#include <QMargins>
#include <QRect>

namespace ui {

// Where a window opens over another window's content: its client area at `anchor`, moved only
// as far as it must so that the whole window, frame included, lies on `screen` and no higher
// than `highest`. A window larger than that room is made smaller to fit it. All on the screen,
// in pixels; the result is the client area.
QRect openingPlace(QPoint anchor, QSize client, QMargins frame, const QRect& screen, int highest);

} // namespace ui

#pragma once

class QWidget;

namespace ui {

// Twips per device-independent pixel of the screen the widget is on (15 at 96 dpi).
float twipsPerPixel(const QWidget* widget);

} // namespace ui

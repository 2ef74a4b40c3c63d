#include "ScreenScale.h"

#include "core/Twips.h"

#include <QWidget>

namespace ui {

float twipsPerPixel(const QWidget* widget)
{
    const int dpi = widget ? widget->logicalDpiX() : 96;
    return core::kTwipsPerInch / static_cast<float>(dpi > 0 ? dpi : 96);
}

} // namespace ui

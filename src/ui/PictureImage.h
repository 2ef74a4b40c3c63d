#pragma once

#include "core/Picture.h"

#include <QPixmap>

namespace ui {

// The picture's image, decoded on the first call and shared by every copy of the picture;
// a null pixmap for the empty picture.
QPixmap pixmapOf(const core::Picture& picture);

} // namespace ui

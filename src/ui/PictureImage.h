#pragma once

#include "core/Picture.h"

#include <QPixmap>

namespace ui {

// The picture's image, decoded from its source; a null pixmap for the empty picture.
// Only the few pictures decoded last are kept, so looking at every picture of the lesson
// does not keep every one of them in memory.
QPixmap pixmapOf(const core::Picture& picture);

// Drops the pictures kept: a window that showed them has been hidden.
void forgetDecodedPictures();

} // namespace ui

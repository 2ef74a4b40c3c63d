#pragma once

#include "FormWindow.h"
#include "PictureBox.h"

#include <array>

namespace ui {

// The full-size picture window: one display box at the window's top left corner. Closing it
// only hides it; the next picture brings it up again.
class PictureWindow : public FormWindow
{
public:
    PictureWindow();

    // Shows the picture at the given size in the display box and sizes the window to the
    // given outer size, all in twips; the window is not modal.
    void showPicture(const core::Picture& picture, float width, float height, float outerWidth,
                     float outerHeight);

    std::array<PictureBox*, 1> Grafika_G{}; // element 0, the display box
};

} // namespace ui

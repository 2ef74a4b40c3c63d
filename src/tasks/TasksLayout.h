#pragma once

#include "core/Twips.h"

#include <vector>

namespace tasks {

// The rectangles of the tasks window's controls that follow the lesson window's proportional
// layout, each group in design order. They travel through the run: the tasks window gives
// them as they stand and places its controls at the ones it is given back.
struct TasksLayout
{
    std::vector<core::TwipsRect> textBoxes;
    std::vector<core::TwipsRect> clockLabels;
    std::vector<core::TwipsRect> pictures;
    std::vector<core::TwipsRect> lists;
};

} // namespace tasks

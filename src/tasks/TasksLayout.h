#pragma once

#include "core/Twips.h"

#include <vector>

namespace tasks {

// The rectangles of the tasks window's controls that follow the lesson window's proportional
// layout, each group in design order. They travel through the run: the lesson window takes
// the design's against its own and hands back where the controls go.
struct TasksLayout
{
    std::vector<core::TwipsRect> textBoxes;
    std::vector<core::TwipsRect> clockLabels;
    std::vector<core::TwipsRect> pictures;
    std::vector<core::TwipsRect> lists;
};

// Where the design puts those controls; known without building the window.
TasksLayout designLayout();

} // namespace tasks

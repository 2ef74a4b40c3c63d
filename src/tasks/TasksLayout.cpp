// The tasks window's share of the proportional layout, which the lesson window takes against
// its own client area and hands over through the run.

#include "TasksLayout.h"
#include "TasksWindow.h"

namespace tasks {

namespace {

template <class Control, std::size_t N>
void place(const std::array<Control*, N>& controls, const std::vector<core::TwipsRect>& rects)
{
    for (std::size_t i = 0; i < rects.size() && i < N; ++i)
        controls[i]->moveTwips(rects[i]);
}

} // namespace

TasksLayout designLayout()
{
    return {
        // The answer, definition, statement, solution and hint boxes, then the hint line.
        {{480, 6150, 11050, 1500},
         {3820, 1000, 7700, 1605},
         {1680, 2650, 9850, 1035},
         {480, 4245, 11055, 1890},
         {1680, 3720, 9850, 450},
         {480, 7680, 3255, 450}},
        {{480, 3750, 1095, 375}},
        {{480, 50, 3300, 2580}},
        // The term list, then the task list.
        {{3820, 50, 7700, 915}, {480, 2650, 1125, 915}},
    };
}

void TasksWindow::layOut(const TasksLayout& layout)
{
    place(Text_Un, layout.textBoxes);
    place(Chasownik_Label, layout.clockLabels);
    place(Picture_Un, layout.pictures);
    place(List_Un, layout.lists);
}

} // namespace tasks

// The tasks window's share of the proportional layout, which the lesson window takes against
// its own client area and hands over through the run.

#include "TasksLayout.h"
#include "TasksWindow.h"

namespace tasks {

namespace {

template <class Control, std::size_t N>
std::vector<core::TwipsRect> rectanglesOf(const std::array<Control*, N>& controls)
{
    std::vector<core::TwipsRect> rects;
    for (const Control* control : controls)
        rects.push_back(control->twips());
    return rects;
}

template <class Control, std::size_t N>
void place(const std::array<Control*, N>& controls, const std::vector<core::TwipsRect>& rects)
{
    for (std::size_t i = 0; i < rects.size() && i < N; ++i)
        controls[i]->moveTwips(rects[i]);
}

} // namespace

TasksLayout TasksWindow::layout() const
{
    return {rectanglesOf(Text_Un), rectanglesOf(Chasownik_Label), rectanglesOf(Picture_Un),
            rectanglesOf(List_Un)};
}

void TasksWindow::layOut(const TasksLayout& layout)
{
    place(Text_Un, layout.textBoxes);
    place(Chasownik_Label, layout.clockLabels);
    place(Picture_Un, layout.pictures);
    place(List_Un, layout.lists);
}

} // namespace tasks

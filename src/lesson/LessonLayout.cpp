// The proportional layout of both working windows, taken against the lesson window.

#include "LessonRun.h"
#include "LessonWindow.h"
#include "RibbonGeometry.h"
#include "tasks/TasksWindow.h"

namespace lesson {

namespace {

// Elements of LayoutLast: the highest laid-out member of each control array.
enum LayoutGroup {
    kTextU = 1,
    kLabelU = 2,
    kPictureUr = 3,
    kListUr = 4,
    kShapeLenta = 5,
    kTasksTextBoxes = 11,
    kTasksClock = 12,
    kTasksPicture = 13,
    kTasksLists = 14,
};

template <class Controls>
void appendMembers(std::vector<ui::TwipsPlaceable*>& rows, const Controls& array, int last)
{
    for (int i = 0; i <= last; ++i)
        rows.push_back(array[static_cast<std::size_t>(i)]);
}

} // namespace

std::vector<ui::TwipsPlaceable*> LessonWindow::laidOutControls()
{
    const tasks::TasksLayoutTargets tasks = tasksWindow().layoutTargets();
    std::vector<ui::TwipsPlaceable*> rows;
    // The groups interleave the two windows; the ribbons come last, from RibbonRow on.
    appendMembers(rows, Text_U, LayoutLast[kTextU]);
    appendMembers(rows, tasks.textBoxes, LayoutLast[kTasksTextBoxes]);
    appendMembers(rows, Label_U, LayoutLast[kLabelU]);
    appendMembers(rows, tasks.clockLabels, LayoutLast[kTasksClock]);
    appendMembers(rows, Picture_Ur, LayoutLast[kPictureUr]);
    appendMembers(rows, tasks.pictures, LayoutLast[kTasksPicture]);
    appendMembers(rows, List_Ur, LayoutLast[kListUr]);
    appendMembers(rows, tasks.lists, LayoutLast[kTasksLists]);
    appendMembers(rows, Shape_Lenta, LayoutLast[kShapeLenta]);
    return rows;
}

void LessonWindow::CaptureLayout()
{
    LayoutLast = {};
    LayoutLast[kTextU] = 1;
    LayoutLast[kLabelU] = 3;
    LayoutLast[kPictureUr] = 0;
    LayoutLast[kListUr] = 0;
    LayoutLast[kShapeLenta] = 3;
    LayoutLast[kTasksTextBoxes] = 4;
    LayoutLast[kTasksClock] = 0;
    LayoutLast[kTasksPicture] = 0;
    LayoutLast[kTasksLists] = 1;

    const std::vector<ui::TwipsPlaceable*> rows = laidOutControls();
    const float width = clientWidthTwips();
    LayoutRatio.capture(rows, width, clientHeightTwips());
    RibbonRow = static_cast<int>(rows.size()) - (LayoutLast[kShapeLenta] + 1);

    // The ribbons start from their captured rows; the time ribbon's step is per second
    // (PointSeconds is still 1) until the ribbons are set up for the countdown.
    InitTimeRibbon(RibbonRow);
    initProgressRibbon(RibbonRow + 2);
    const float height = clientHeightTwips();
    RibbonGeom[ribbon::kRemainingTop] = height / LayoutRatio.ratio(RibbonRow, 1);
    RibbonGeom[ribbon::kTimeSpare] = 0;
    RibbonGeom[ribbon::kDoneLeft] = width / LayoutRatio.ratio(RibbonRow + 3, 0);
}

void LessonWindow::Form_Resize()
{
    if (!LayoutRatio.captured())
        return; // the window is still being built
    LayoutRatio.apply(laidOutControls(), clientWidthTwips(), clientHeightTwips());
}

} // namespace lesson

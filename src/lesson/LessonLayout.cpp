// The proportional layout of both working windows, taken against the lesson window. The
// tasks window's share travels through the run as rectangles, so each window moves only its
// own controls.

#include "LessonRun.h"
#include "LessonWindow.h"
#include "RibbonGeometry.h"
#include "tasks/TasksLayout.h"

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

using Rects = std::vector<core::TwipsRect>;

// A group's rows, from member 0 to `last`: this window's controls as they stand, or the
// tasks window's rectangles.
template <class Controls> void appendRows(Rects& rows, const Controls& controls, int last)
{
    for (int i = 0; i <= last; ++i)
        rows.push_back(controls[static_cast<std::size_t>(i)]->twips());
}

void appendRows(Rects& rows, const Rects& rects, int last)
{
    rows.insert(rows.end(), rects.begin(), rects.begin() + last + 1);
}

// The group takes its rows, from `next` on, in the same order.
template <class Controls>
void placeRows(const Controls& controls, int last, Rects::const_iterator& next)
{
    for (int i = 0; i <= last; ++i)
        controls[static_cast<std::size_t>(i)]->moveTwips(*next++);
}

void placeRows(Rects& rects, int last, Rects::const_iterator& next)
{
    rects.assign(next, next + last + 1);
    next += last + 1;
}

} // namespace

template <class Visit> void LessonWindow::forEachLayoutGroup(tasks::TasksLayout& tasks, Visit visit)
{
    // The groups interleave the two windows; the ribbons come last, from RibbonRow on.
    visit(Text_U, LayoutLast[kTextU]);
    visit(tasks.textBoxes, LayoutLast[kTasksTextBoxes]);
    visit(Label_U, LayoutLast[kLabelU]);
    visit(tasks.clockLabels, LayoutLast[kTasksClock]);
    visit(Picture_Ur, LayoutLast[kPictureUr]);
    visit(tasks.pictures, LayoutLast[kTasksPicture]);
    visit(List_Ur, LayoutLast[kListUr]);
    visit(tasks.lists, LayoutLast[kTasksLists]);
    visit(Shape_Lenta, LayoutLast[kShapeLenta]);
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

    // The tasks window's controls as its design places them, whether it is built or not.
    tasks::TasksLayout tasks = tasks::designLayout();
    Rects rows;
    forEachLayoutGroup(tasks,
                       [&rows](const auto& group, int last) { appendRows(rows, group, last); });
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
    const Rects rows = LayoutRatio.place(clientWidthTwips(), clientHeightTwips());
    auto next = rows.cbegin();
    tasks::TasksLayout tasks;
    forEachLayoutGroup(tasks, [&next](auto& group, int last) { placeRows(group, last, next); });
    m_run.layOutTasks(tasks);
}

} // namespace lesson

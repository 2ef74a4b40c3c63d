// The viewing countdown of the chosen point and the two ribbons: the time ribbon drains
// while a point is counted down, the progress ribbon turns green point by point.

#include "LessonRun.h"
#include "LessonWindow.h"
#include "RibbonGeometry.h"
#include "content/NumberText.h"
#include "settings/Flags.h"

namespace lesson {

namespace {

using namespace settings::flag;

using namespace ribbon;

constexpr int kTicksPerSecond = 10;
constexpr float kNarrowestRedPart = 10;

// Twips per step: the whole-number length divided by the number of steps, truncated.
float stepOf(float length, int steps)
{
    return static_cast<float>(content::roundHalfEven(length) / steps);
}

} // namespace

void LessonWindow::Timer1_Timer()
{
    ++TickCount;
    if (TickCount % kTicksPerSecond == 0)
        CountdownTick();
    m_run.timerTick();
}

void LessonWindow::CountdownTick()
{
    if (PointTime[0] == 0)
        return;
    const int k = List_Ur[0]->selectedIndex() + 1;
    if (k < 1 || k > PointCount)
        return;
    const qint16 remaining = PointTime[k];
    if (remaining == 0) {
        StopCountdown();
        return;
    }
    if (SettingFlag(kTimeRibbon) == 1 && remaining > 0) {
        Shape_Lenta[0]->show();
        Shape_Lenta[1]->show();
        mnu_Wyprosi->setEnabled(false);
    }
    PointTime[k] = static_cast<qint16>(remaining - 1);
    reportTimeLeft(k);

    auto& geom = RibbonGeom;
    geom[kElapsedTop] -= geom[kTimeStep];
    geom[kRemainingHeight] -= geom[kTimeStep];
    if (geom[kRemainingHeight] < 1)
        geom[kRemainingHeight] = 0;
    geom[kElapsedHeight] += geom[kTimeStep];
    const core::TwipsRect& draining = Shape_Lenta[0]->twips();
    const core::TwipsRect& elapsed = Shape_Lenta[1]->twips();
    surface()->moveShapes(
        {{Shape_Lenta[0], {draining.left, draining.top, draining.width, geom[kRemainingHeight]}},
         {Shape_Lenta[1], {elapsed.left, geom[kElapsedTop], elapsed.width, geom[kElapsedHeight]}}});

    if (PointTime[k] == 0) {
        finishPoint(k);
        m_run.workChanged();
    }
}

void LessonWindow::finishPoint(int k)
{
    PointDone[k] = 1;
    --PointDone[0];
    reportProgress();
    if (PointDone[0] == 0 || SettingFlag(kTasksMenuFree) == 1)
        mnu_Wyprosi->setEnabled(true);
    AdvanceProgress();
}

QList<int> LessonWindow::finishedPoints() const
{
    QList<int> points;
    for (int k = 1; k <= PointCount; ++k) {
        if (PointDone[k] == 1)
            points.append(k);
    }
    return points;
}

void LessonWindow::restoreFinishedPoints(const QList<int>& points)
{
    for (const int k : points) {
        if (k < 1 || k > PointCount || PointDone[k] == 1)
            continue;
        PointTime[k] = 0;
        finishPoint(k);
    }
}

void LessonWindow::StopCountdown()
{
    Shape_Lenta[0]->hide();
    Shape_Lenta[1]->hide();
    List_Ur[0]->setEnabled(true);
}

void LessonWindow::AdvanceProgress()
{
    if (SettingFlag(kProgressRibbon) == 0) {
        Shape_Lenta[2]->hide();
        Shape_Lenta[3]->hide();
        return;
    }
    Shape_Lenta[2]->show();
    Shape_Lenta[3]->show();
    Label_U[1]->setToolTip(QStringLiteral(" Лявата (зелената) част представя какъв материал от "
                                          "плана е преминат, а дясната (червената) оставащият "));
    auto& geom = RibbonGeom;
    if (geom[kPointsCounted] > static_cast<float>(PointCount - 1))
        return;
    geom[kPointsCounted] += 1;
    geom[kProgressLeft] += geom[kProgressStep];
    geom[kProgressRemainingWidth] -= geom[kProgressStep];
    if (geom[kProgressRemainingWidth] < kNarrowestRedPart) {
        geom[kProgressRemainingWidth] = 0;
        Shape_Lenta[2]->hide();
    }
    geom[kProgressDoneWidth] += geom[kProgressStep];
    const core::TwipsRect& remaining = Shape_Lenta[2]->twips();
    const core::TwipsRect& done = Shape_Lenta[3]->twips();
    surface()->moveShapes(
        {{Shape_Lenta[2],
          {geom[kProgressLeft], remaining.top, geom[kProgressRemainingWidth], remaining.height}},
         {Shape_Lenta[3], {done.left, done.top, geom[kProgressDoneWidth], done.height}}});
}

void LessonWindow::InitTimeRibbon(int row)
{
    const float height = clientHeightTwips();
    auto& geom = RibbonGeom;
    geom[kElapsedTop] = height / LayoutRatio.ratio(row + 1, 1);
    geom[kRemainingHeight] = height / LayoutRatio.ratio(row, 3);
    geom[kElapsedHeight] = height / LayoutRatio.ratio(row + 1, 3);
    geom[kTimeStep] = stepOf(geom[kRemainingHeight], PointSeconds);
}

void LessonWindow::initProgressRibbon(int row)
{
    const float width = clientWidthTwips();
    auto& geom = RibbonGeom;
    geom[kProgressLeft] = width / LayoutRatio.ratio(row, 0);
    geom[kProgressRemainingWidth] = width / LayoutRatio.ratio(row, 2);
    geom[kProgressDoneWidth] = width / LayoutRatio.ratio(row + 1, 2);
    geom[kPointsCounted] = 0;
    geom[kProgressStep] = stepOf(geom[kProgressRemainingWidth], PointCount);
}

void LessonWindow::InitRibbons()
{
    if (SettingFlag(kTimeRibbon) == 1)
        PointSeconds = 10;
    InitTimeRibbon(RibbonRow);
    RibbonRow += 2;
    initProgressRibbon(RibbonRow);
}

} // namespace lesson

#pragma once

namespace lesson::ribbon {

// Elements of the lesson window's RibbonGeom: the ribbons' geometry in twips.
constexpr int kRemainingTop = 11;
constexpr int kElapsedTop = 12;
constexpr int kRemainingHeight = 15;
constexpr int kElapsedHeight = 16;
constexpr int kTimeSpare = 19; // cleared by the capture, read by nobody
constexpr int kTimeStep = 20;
constexpr int kProgressLeft = 21;
constexpr int kDoneLeft = 22;
constexpr int kProgressRemainingWidth = 25;
constexpr int kProgressDoneWidth = 26;
constexpr int kPointsCounted = 29;
constexpr int kProgressStep = 30;

} // namespace lesson::ribbon

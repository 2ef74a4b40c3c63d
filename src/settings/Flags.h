#pragma once

namespace settings {

// Numbers of the settings flags that the lesson reads; 0 always means the feature is off.
namespace flag {
constexpr int kTaskList = 1;
constexpr int kTaskClock = 3;
constexpr int kDictionary = 4;
constexpr int kHintByTime = 5;
constexpr int kEverySolution = 6;
constexpr int kColourMenu = 7;
constexpr int kLevelList = 8;
constexpr int kAdditionalMaterial = 9;
constexpr int kLessonMaterial = 10;
constexpr int kSaveSolutionOnly = 11;
constexpr int kAnswersRecord = 12;
constexpr int kTimeRibbon = 13;
constexpr int kAdditionalTasks = 14;
constexpr int kSaveStatementAndSolution = 15;
constexpr int kTasksMenuFree = 16;
constexpr int kPlanStaysOpen = 17;
constexpr int kResumeCountdown = 18;
constexpr int kProgressRibbon = 19;
constexpr int kFocusView = 24;
constexpr int kDifficultyWarning = 25;
constexpr int kKindList = 26;
constexpr int kProgramCheck = 27;
constexpr int kPupilName = 28;
constexpr int kStrictTaskClock = 29;
constexpr int kScrambledTexts = 31;
} // namespace flag

} // namespace settings

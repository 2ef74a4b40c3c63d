#pragma once

#include "core/TextList.h"

#include <array>

namespace content {

// The fixed tables of the lesson, as designed.
core::TextList planTable();
core::TextList taskIndex();
core::TextList lineRangeTable(int firstLine);
std::array<core::TextList, 7> timeAndKindTables();
core::TextList glossaryTerms();
std::array<core::TextList, 4> pictureMaps();
core::TextList answerLog();
core::TextList serviceList();
core::TextList planWorkList();
core::TextList answersByTask();
core::TextList flagTableCopy();
core::TextList colourSettings();
core::TextList settingsFlagTable();

// Positions in the lesson's tables that the configuration file fills in.
namespace table {
// Lists of Wremena: item i for task or plan point i.
constexpr std::size_t kHintTimes = 0;
constexpr std::size_t kTimeLimits = 1;
constexpr std::size_t kViewingTimes = 2;
constexpr std::size_t kLevels = 4;
constexpr std::size_t kKinds = 6;
// Picture maps of Spi_GR.
constexpr std::size_t kTermPictures = 0;
constexpr std::size_t kStatementPictures = 1;
constexpr std::size_t kSolutionPictures = 2;
constexpr std::size_t kPlanPictures = 3;
// Items of the answer-log list List_Ur(1), which carries choices across the window switches.
constexpr int kChosenTerm = 1;     // position of the term chosen last in the term list
constexpr int kChosenTask = 2;     // the task chosen last: its number or its list position
constexpr int kRemainingTime = 3;  // the task's remaining time on returning to the lesson
constexpr int kFocusFontSize = 4;  // font size last chosen in the focus view
constexpr int kFocusSizeIndex = 5; // that size's position in the focus view's size list
// Roles of the tasks window's text boxes Text_Un.
constexpr int kAnswerBox = 0;
constexpr int kDefinitionBox = 1;
constexpr int kStatementBox = 2;
constexpr int kSolutionBox = 3;
constexpr int kHintBox = 4;
constexpr int kFocusStagingBox = 5;
// Items of the service list List_Ur(3).
constexpr int kServiceCode = 1;
constexpr int kServiceVersion = 3;
constexpr int kServiceDate = 10;
} // namespace table

// Shared sizes of the lesson's tables.
constexpr int kTaskCount = 20;
constexpr int kTaskSheets = 35;
constexpr int kTasksWithSheets = 15;
constexpr int kGlossaryTerms = 20;
constexpr int kLessonPictures = 19;
constexpr int kFlagCount = 40;

} // namespace content

#pragma once

#include "ui/TextList.h"

#include <array>

namespace content {

// The fixed tables of the lesson, as designed.
ui::TextList planTable();
ui::TextList taskIndex();
ui::TextList lineRangeTable(int firstLine);
std::array<ui::TextList, 7> timeAndKindTables();
ui::TextList glossaryTerms();
std::array<ui::TextList, 4> pictureMaps();
ui::TextList answerLog();
ui::TextList serviceList();
ui::TextList planWorkList();
ui::TextList answersByTask();
ui::TextList flagTableCopy();
ui::TextList colourSettings();
ui::TextList settingsFlagTable();

// Shared sizes of the lesson's tables.
constexpr int kTaskCount = 20;
constexpr int kTaskSheets = 35;
constexpr int kTasksWithSheets = 15;
constexpr int kGlossaryTerms = 20;
constexpr int kLessonPictures = 19;
constexpr int kFlagCount = 40;

} // namespace content

#pragma once

#include "core/TextList.h"
#include "pupilwork/LessonFiles.h"

#include <QString>

namespace lesson {

using pupilwork::kAnswersRecordPlain;
using pupilwork::kAnswersRecordScrambled;

// The answers record: a heading line, then for each task from 1 to lastTask whose answer is
// longer than five characters a line "Задача  3" and the answer as it was typed; every line
// ends in CR LF.
QString answersRecordText(const core::TextList& answersByTask, int lastTask);

} // namespace lesson

#pragma once

#include "JournalRecord.h"

#include <QStringList>

namespace journal {

// The details of the lesson window's question whether to restore the journal: the date and
// the time the journal was last written, in the pupil's local time, and the number of tasks
// with an answer.
QStringList restoreQuestionDetails(const JournalRecord& record);

} // namespace journal

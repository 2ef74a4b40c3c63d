#pragma once

#include "core/TextList.h"

#include <QString>

namespace lesson {

// The bare file names of the answers record: one for lessons whose texts are scrambled,
// one for lessons stored plain.
inline const QString kAnswersRecordScrambled = QStringLiteral("OTGOWORS.TXT");
inline const QString kAnswersRecordPlain = QStringLiteral("OTGOWORI.TXT");

// The answers record: a heading line, then for each task from 1 to lastTask whose answer is
// longer than five characters a line "Задача  3" and the answer as it was typed; every line
// ends in CR LF.
QString answersRecordText(const core::TextList& answersByTask, int lastTask);

} // namespace lesson

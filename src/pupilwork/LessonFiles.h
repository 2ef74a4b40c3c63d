#pragma once

#include <QString>

namespace pupilwork {

// The bare file names of the answers record: one for lessons whose texts are scrambled,
// one for lessons stored plain.
inline const QString kAnswersRecordScrambled = QStringLiteral("OTGOWORS.TXT");
inline const QString kAnswersRecordPlain = QStringLiteral("OTGOWORI.TXT");

// The record's first line, or its second after the pupil's line.
inline const QString kAnswersRecordHeading = QStringLiteral("Има въведен текст по следните задачи:");

} // namespace pupilwork

#pragma once

#include "ConfigFormat.h"
#include "content/LessonContent.h"

#include <QString>

namespace settings {

enum class ConfigResult { Applied, Missing, WrongSize, WrongLessonCode, OutOfLimits };

struct ConfigOutcome
{
    ConfigResult result;
    int offeredTasks; // tasks offered at start; 0 unless the file was applied
};

// The name of the lesson's configuration file: its lesson code and ".DFG" ("ZEB1.DFG").
QString configFileName(const content::LessonContent& lesson);

// Reads the lesson's configuration file from the directory and applies it. The whole file is
// checked first, so a bad file changes nothing; only a file of another lesson leaves its
// lesson code in the service list for the teacher to see.
ConfigOutcome LoadLessonConfig(content::LessonContent& lesson, const QString& directory);

// Whether the lesson takes the bytes of a configuration file (Applied), or why it refuses
// them; changes nothing.
ConfigResult checkLessonConfig(const content::LessonContent& lesson, const QByteArray& bytes);

// Checks and applies the bytes of a configuration file, as LoadLessonConfig does the file's.
ConfigOutcome applyLessonConfig(content::LessonContent& lesson, const QByteArray& bytes);

// Writes what record k (1 to 6) carries into the lesson's tables. Record 1 also drops the
// stored tasks beyond the number taking part, and the later records fill in values of the
// tasks that remain, so the records go in order.
void ApplyConfigRecord(content::LessonContent& lesson, const ConfigRecord& record, int k);

} // namespace settings

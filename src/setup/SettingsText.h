#pragma once

#include "ConfigCheck.h"
#include "LessonFacts.h"

#include <QByteArray>
#include <QList>
#include <QString>

namespace setup {

// The name the tool is run by, for the texts that tell the teacher what to type.
inline const QString kToolName = QStringLiteral("elektronen-urok-setup");

// The settings text of the records: every setting on a line of its own, with comments that
// say what it does. Parsing it gives the same records back.
QString formatSettingsText(const ConfigRecords& records, const LessonFacts& facts);

struct ParsedSettings
{
    ConfigRecords records;
    QList<Problem> problems; // by line; those of settings the text lacks come last
};

// Reads a settings text (UTF-8; LF, CR LF or CR line ends). A setting it lacks takes the lesson's
// default. The problems cover the text itself and every value the lesson would refuse or use
// wrongly; the records are worth writing only when there are none.
ParsedSettings parseSettingsText(const QByteArray& text, const LessonFacts& facts);

} // namespace setup

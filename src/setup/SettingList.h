#pragma once

#include "LessonFacts.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <optional>

namespace setup {

// What a setting of the settings text sets.
enum class Kind {
    Code,
    Version,
    Date,
    Flag,
    TakingPart,
    Offered,
    Level,
    HintTime,
    TimeLimit,
    ReadingFactor,
};

// One setting of the settings text, a line "key = value", and its place in the file.
struct Setting
{
    Kind kind;
    int number = 0; // the flag, task or plan point; 0 for a setting of the whole lesson

    QString key() const;
    int record() const;     // 1 to 6
    int valueIndex() const; // its place among the record's values; -1 for the count or the text

    friend bool operator==(const Setting&, const Setting&) = default;
};

// Every setting, in the order of the settings text.
QList<Setting> settingList(const LessonFacts& facts);

// The setting a key names (letter case and repeated blanks aside), or why none does.
struct KeyLookup
{
    std::optional<Setting> setting;
    QString problem;
};
KeyLookup findSetting(const QString& key, const LessonFacts& facts);

// The value of a numeric setting (any but the lesson code) in the records.
qint32 numericValue(const ConfigRecords& records, const Setting& setting);

// The value as the settings text writes it.
QString valueText(const ConfigRecords& records, const Setting& setting);

// The same, added to the end of the text.
void appendValueText(QString& text, const ConfigRecords& records, const Setting& setting);

// Reads the value from the text into the records. Returns why it cannot, leaving the records
// untouched, or empty text when it could.
QString storeValue(QStringView text, const Setting& setting, ConfigRecords& records);

// The records as their settings carry them: every place that no setting holds is zero, as
// this program writes it.
ConfigRecords carriedRecords(const ConfigRecords& records, const LessonFacts& facts);

// The date a version date of the file (yyyymmdd) stands for, if it is one.
std::optional<QDate> versionDate(qint32 yyyymmdd);

// Comment lines the settings text puts before the setting; an empty line separates groups.
QStringList commentsBefore(const Setting& setting, const LessonFacts& facts);

// What settings flag n does, in a few words for the teacher; empty for a flag the lesson
// does not use.
QString flagMeaning(int n);

} // namespace setup

#pragma once

#include "LessonFacts.h"
#include "SettingList.h"

#include <QByteArray>
#include <QList>
#include <QString>

namespace setup {

// A problem of a configuration file or a settings text: where it is and why it is one.
struct Problem
{
    QString place; // "ред 12 (задача 3 ниво)", "запис 1, стойност 31 (флаг 31)"
    QString reason;
    bool lessonRefuses = false; // the lesson would not take a file with it
    int line = 0;               // the line of a settings text; 0 when there is none
};

} // namespace setup

// Moved in memory as a whole when a list of problems grows.
Q_DECLARE_TYPEINFO(setup::Problem, Q_RELOCATABLE_TYPE);

namespace setup {

// The problem in one line for the teacher.
QString describe(const Problem& problem);

// A setting whose value the lesson refuses or would use wrongly.
struct SettingProblem
{
    Setting setting;
    QString reason;
    bool lessonRefuses = false;
};

// Every such value of the records, in the order of the settings.
QList<SettingProblem> checkSettings(const ConfigRecords& records, const LessonFacts& facts);

// Every problem of a configuration file, each at its place in the file's records.
QList<Problem> checkConfigFile(const QByteArray& file, const LessonFacts& facts);

} // namespace setup

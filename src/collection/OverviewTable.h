#pragma once

#include "ClassWork.h"

#include <QList>
#include <QStringList>
#include <QVariant>

namespace collection {

// The class overview as a table: a heading line, a line per pupil (the pupil, each task's
// cell, the pupil's totals) and a last line of totals per task. The window, the CSV file and
// the PDF file all show this one table.
struct OverviewTable
{
    QStringList heading;
    QList<QStringList> pupils;
    // What each pupil's cell sorts by: the name, or how far the pupil got with a task.
    QList<QVariantList> sortKeys;
    QStringList totals;
    QList<int> tasks; // the task of each task column, in order
};

OverviewTable overviewTable(const ClassWork& work);

// What a cell says about a task's work: nothing, "условие", "отговор", "5 от 7",
// "не се компилира", "превишено време", "непроверена програма", "проверява се…".
QString cellText(const TaskWork& task);
// Whether the program passed every test of its task.
bool solved(const TaskWork& task);

} // namespace collection

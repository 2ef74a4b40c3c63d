#pragma once

#include "content/LessonContent.h"
#include "settings/ConfigFormat.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <array>

namespace setup {

using settings::ConfigRecords;

// What the setup tool needs to know about the lesson it configures. It is taken from the
// lesson's own tables, so the tool follows the lesson when its content changes.
struct LessonFacts
{
    QString title;                 // the lesson's title, the heading of its plan
    QString code;                  // the lesson code the file must carry
    QString fileName;              // the name the lesson looks for ("ZEB1.DFG")
    int tasks = 0;                 // stored tasks: the tasks a file can configure
    int tasksWithSheet = 0;        // the first tasks that have a statement to show
    QStringList taskKinds;         // kind of solution of each task, task 1 first
    QStringList pointTitles;       // title of each plan point, point 1 first
    QList<qsizetype> pointLengths; // characters of each plan point's text, as the lesson counts
    ConfigRecords defaults;        // what a setting missing from a settings text takes

    friend bool operator==(const LessonFacts&, const LessonFacts&) = default;
};

LessonFacts lessonFacts(const content::LessonContent& lesson);

} // namespace setup

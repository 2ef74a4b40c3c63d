#pragma once

#include "content/LessonContent.h"
#include "setup/LessonFacts.h"

#include <QByteArray>
#include <QList>
#include <QString>

namespace fuzz {

// The lesson as built in, and what the setup tool knows of it; made once.
const content::LessonContent& builtInLesson();
const setup::LessonFacts& lessonFacts();

// Every text table of the lesson, in a fixed order, to see whether anything changed.
QList<QStringList> textTables(const content::LessonContent& lesson);

// Stops the run with the input's verdict: libFuzzer keeps the input that broke the property.
[[noreturn]] void fail(const char* property, const QString& detail = QString());

inline void require(bool holds, const char* property, const QString& detail = QString())
{
    if (!holds)
        fail(property, detail);
}

} // namespace fuzz

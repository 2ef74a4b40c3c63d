#pragma once

#include "content/LessonContent.h"
#include "setup/LessonFacts.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <concepts>
#include <utility>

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

// The same with a detail that is made only when the property breaks: it would cost more than
// the check on every input that keeps it.
template <std::invocable Detail>
void require(bool holds, const char* property, Detail&& detail)
{
    if (!holds)
        fail(property, std::forward<Detail>(detail)());
}

} // namespace fuzz

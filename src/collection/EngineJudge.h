#pragma once

#include "ProgramJudge.h"

#include <QList>
#include <map>

namespace content {
struct LessonContent;
}

namespace collection {

// One test of a task: the input a program gets and the output a right program prints.
struct TestCase
{
    QString input;
    QString expected;
};
using TaskTests = std::map<int, QList<TestCase>>;

// The tests of every task of the lesson that has them: each task's example, then the cases the
// lesson carries for it.
TaskTests lessonTests(const content::LessonContent& lesson);

// Judges programs with the lesson's program check: compiled and run under its limits, once for
// each test of the task; a compiler's refusal or a run out of time ends the judging.
class EngineJudge : public ProgramJudge
{
public:
    // The compiler is looked up as the lesson's check looks it up.
    explicit EngineJudge(TaskTests tests);

    Verdict judge(int task, const QString& source) override;
    QString identity() const override { return m_identity; }

private:
    TaskTests m_tests;
    QString m_compiler;
    QString m_identity;
};

} // namespace collection

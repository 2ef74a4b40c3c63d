#pragma once

#include "LessonCases.h"
#include "ProgramJudge.h"

#include "check/engine/ProgramCheck.h"

namespace collection {

// Judges programs with the lesson's program check: compiled once and run, isolated where the
// computer allows it and under its limits, on every case of the task (after a case that runs
// out of time, on none further).
class EngineJudge : public ProgramJudge
{
public:
    // The compiler is looked up as the lesson's check looks it up.
    explicit EngineJudge(TaskTests tests);

    Verdict judge(int task, const QString& source) override;
    QString identity() const override { return m_identity; }

private:
    TaskTests m_tests;
    check::CheckTools m_tools;
    QString m_identity;
};

} // namespace collection

#pragma once

#include "ClassWork.h"

#include <QString>

namespace collection {

// Checks a pupil's program against all the tests of its task. Called from several threads at
// once, one program each.
class ProgramJudge
{
public:
    virtual ~ProgramJudge() = default;

    virtual Verdict judge(int task, const QString& source) = 0;
    // Names the judge and its tests: a cached verdict counts only for the same identity.
    virtual QString identity() const = 0;
};

} // namespace collection

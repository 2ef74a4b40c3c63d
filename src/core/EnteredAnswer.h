#pragma once

#include <QString>

namespace core {

// An answer counts as entered when it is longer than five characters, blanks included: the
// answers record lists only the tasks with such an answer, and the journal of the pupil's
// work counts only those.
inline bool isEnteredAnswer(const QString& answer)
{
    return answer.size() > 5;
}

} // namespace core

/*
 * Counts the tasks whose answer core::isEnteredAnswer accepts, and offers a restore only when at
 * least one exists.
 */
#include "JournalRecord.h"

#include "core/EnteredAnswer.h"

#include <algorithm>

namespace journal {

int answeredTaskCount(const JournalRecord& record)
{
    return static_cast<int>(std::ranges::count_if(
        record.answers, [](const auto& answer) { return core::isEnteredAnswer(answer.second); }));
}

bool shouldOfferRestore(const JournalRecord& record)
{
    return answeredTaskCount(record) > 0;
}

} // namespace journal

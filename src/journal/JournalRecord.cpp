#include "JournalRecord.h"

#include <algorithm>

namespace journal {

namespace {

constexpr qsizetype kShortestAnswer = 6;

} // namespace

int answeredTaskCount(const JournalRecord& record)
{
    return static_cast<int>(std::ranges::count_if(record.answers, [](const auto& answer) {
        return answer.second.size() >= kShortestAnswer;
    }));
}

bool shouldOfferRestore(const JournalRecord& record)
{
    return answeredTaskCount(record) > 0;
}

} // namespace journal

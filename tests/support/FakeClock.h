#pragma once

#include "tasks/MonotonicClock.h"

namespace testing_support {

// A monotonic clock that moves only when the test moves it.
class FakeClock : public tasks::MonotonicClock
{
public:
    qint64 nowMs() const override { return now; }

    qint64 now = 0;
};

} // namespace testing_support

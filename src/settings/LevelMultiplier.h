#pragma once

namespace settings {

// A task of a raised difficulty level gets more time: its hint time and its time limit are
// scaled by this factor of its level.
constexpr double levelMultiplier(double level)
{
    return level > 2 ? 1000 : level > 1 ? 10 : 1;
}

} // namespace settings

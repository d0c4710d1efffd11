#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/model/tip_plan.h"
#include "core/model/tip_system.h"
#include "core/result.h"

namespace sorvanta {

// Rows of the system per game (index game - 1) and tip sign (index the sign's value).
using TipCounts = std::array<std::array<std::int32_t, 3>, kMaxGames>;

// Counts the signs of games 1..game count over every row. Rows of another length than the game
// count are refused.
Status CountTips(const TipSystem& system, int gameCount, TipCounts& out);

// The count table of the distribution and conversion windows: game count + 1 lines of four
// cells; line 0 is the header "", "1", "0", "2", line g the game number and its counts of
// signs 1, 0 and 2.
std::vector<std::array<std::string, 4>> TipCountTable(const TipCounts& counts, int gameCount);

}  // namespace sorvanta

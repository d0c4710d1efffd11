#pragma once

#include <array>
#include <cstdint>

#include "core/model/tip_plan.h"
#include "core/model/tip_system.h"
#include "core/result.h"

namespace sorvanta {

// A number per game (index game - 1) and tip sign (index = sign value).
using TipTable = std::array<std::array<std::int64_t, 3>, kSlotCount>;

// How many rows of `count` should carry each tip: the tendency times count / sum of the game's
// tendencies, rounded up to a whole multiple, so a game's targets add up to at least `count`.
// A game whose tendencies add up to 0 or less has no proportions and wants nothing.
TipTable DistributionTargets(const TipPlan& plan, int gameCount, std::int32_t count);

// Replaces the candidate rows (the filtered full system, in expansion order) by `count` of them
// chosen so that each game's tips occur roughly in proportion to their tendencies: first every
// row carrying a tip that is scarce against its target, then row by row for the tip furthest
// behind. A count not below the number of candidates is the warning "Vorgegebene Zahl ist größer
// als Vollsystem nach Filterdurchlauf" and the candidates stay as they are. Rows of another
// length than the game count, or holding bytes that are no tip signs, are refused.
Status DistributeByTipPlan(TipSystem& candidates, const TipPlan& plan, int gameCount,
                           std::int32_t count);

}  // namespace sorvanta

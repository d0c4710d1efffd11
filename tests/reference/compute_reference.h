#pragma once

// The computations written plainly, step by step as described, without any index: the
// yardstick the fast versions are measured against. Slow on purpose.

#include <cstdint>
#include <vector>

#include "core/compute/progress.h"
#include "core/model/tip_plan.h"
#include "core/model/tip_system.h"

namespace sorvanta::reference {

// Every row of the full system in expansion order, found by sorting all rows of the plan by
// their place: number of games off their first choice, those games, number of games on the third
// choice, those games.
TipSystem ExpansionOrder(const TipPlan& plan, int gameCount);

// The greedy cover with its front and back steps, scanning the chosen rows for every question.
TipSystem ReduceToGuarantee(const TipSystem& candidates, int d, Progress& progress);

}  // namespace sorvanta::reference

#pragma once

// The selections written plainly, one row at a time, step by step as the program defines them: the
// yardstick for the fast versions in the core. Slow on purpose; tests only.

#include <cstdint>
#include <span>

#include "core/model/tip_plan.h"
#include "core/model/tip_system.h"
#include "core/result.h"

namespace sorvanta::reference {

Status SelectGivenCount(TipSystem& system, std::int32_t count, std::uint32_t seed);

bool FitsDifference(int difference, const TipSystem& chosen, std::span<const std::uint8_t> row);
Status BuildDifferenceSystem(TipSystem& system, int difference, int gameCount);

Status DistributeByTipPlan(TipSystem& candidates, const TipPlan& plan, int gameCount,
                           std::int32_t count);

}  // namespace sorvanta::reference

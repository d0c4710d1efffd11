#pragma once

#include <cstdint>
#include <span>

#include "core/compute/progress.h"
#include "core/model/tip_system.h"
#include "core/result.h"

namespace sorvanta {

// Whether `row` may join the chosen rows: its distance to each of them, counted with a cut-off
// at difference + 2, must be above 0 and divisible by the difference. So difference 2 accepts
// 2 or at least 4, and 3, 4, 5 accept exactly that distance. `difference` must be at least 1.
bool FitsDifference(int difference, const TipSystem& chosen, std::span<const std::uint8_t> row);

// Replaces the candidate rows (the filtered full system, in its order) by the difference
// system: the first candidate, then every candidate in order that fits the rows chosen before
// it. Differences outside 2..5 count as 2, like the buttons. Rows of another length than the
// game count are refused and left alone; an empty list stays empty. `progress` hears the number
// of chosen rows at every tenth.
Status BuildDifferenceSystem(TipSystem& system, int difference, int gameCount, Progress& progress);

}  // namespace sorvanta

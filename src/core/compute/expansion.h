#pragma once

#include <cstddef>
#include <cstdint>

#include "core/filters/compiled_filter.h"
#include "core/model/tip_plan.h"
#include "core/model/tip_system.h"

namespace sorvanta {

class Progress;

struct ExpansionResult {
  std::size_t generated = 0;  // candidates produced, the base row included
  bool aborted = false;
};

// Every row of the full system, in the order driven by the tendencies: first the row of all
// first-choice tips; then, by the number of games that leave their first choice and within one
// number lexicographically by the variable games involved, each set of games on their second
// choice followed by its variants with some of its three-way games on the third choice. Each
// candidate is tested and appended to the system when it passes.
//
// The plan's slots 1..game count must be in tendency order. The abort request is heard only
// between main combinations; the rows found so far stay.
ExpansionResult ExpandFullSystem(const TipPlan& plan, int gameCount, std::int32_t fullSize,
                                 const CompiledFilter& filter, TipSystem& system,
                                 Progress& progress);

}  // namespace sorvanta

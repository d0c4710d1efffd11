#pragma once

// The smallest system: a second reduction beside "Garantiesystem" (ReduceToGuarantee) that keeps
// the same guarantee with far fewer rows, and proves it for every system it gives back.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "core/model/tip_plan.h"
#include "core/model/tip_system.h"
#include "core/result.h"

namespace sorvanta {

class Progress;

// How long the search may go on.
struct SmallestBudget {
  // Time for the whole reduction, in seconds; used when steps is 0. The first cover (stored
  // code or greedy) is always completed, even when it takes longer.
  double seconds = 10;
  // Steps of the local search. When above 0 the clock is not looked at, so the same candidates,
  // distance, steps and seed always give the same rows.
  std::uint64_t steps = 0;
  std::uint64_t seed = 1;
};

// Where the rows came from.
enum class SmallestSource {
  Unchanged,    // nothing to reduce, or stopped before any cover: the candidates stay
  StoredCode,   // a stored covering code mapped onto the plan's tips
  Greedy,       // the greedy with exact gains, redundant rows removed
  LocalSearch,  // the local search improved the first cover
  Guarantee,    // ReduceToGuarantee gave no more rows
};

struct SmallestOutcome {
  // d outside 0..4 or a row holding no tip sign: the candidates stay as they were.
  Status status;
  // "Abbruch" was pressed: the system is the smallest verified one found until then (the
  // candidates themselves when none was found yet).
  bool aborted = false;
  SmallestSource source = SmallestSource::Unchanged;
  // Rows of ReduceToGuarantee when it ran to its end or they are known beforehand
  // (KnownGuaranteeRows); 0 when it was stopped early because it had already chosen as many rows
  // as the smallest system, or did not run because the smallest system has no more rows than any
  // cover can have (the candidates over the largest ball).
  std::size_t guaranteeRows = 0;
  // Rows of the first cover (stored code or greedy, whichever was smaller), 0 if none.
  std::size_t firstCoverRows = 0;
  // Seconds until the first cover was verified.
  double firstCoverSeconds = 0;
  std::uint64_t searchSteps = 0;
};

// `ReduceToSmallest`: replaces the candidates (the filtered full system) by a subset such that
// every candidate differs in at most d games from some row of it, with as few rows as the budget
// allows. Every system it leaves has passed VerifyCover against the candidates; it never has
// more rows than ReduceToGuarantee gives for the same candidates (that result is taken when it
// is not larger). Rows keep the candidates' order.
//
// The favourite row (usually FirstChoiceRow of the plan) is one of the rows when it is a
// candidate, unless ReduceToGuarantee's smaller result wins; without it the first candidate is
// taken, which for an expansion is the row of all first choices when that passed the filters.
//
// Progress: Report(rows of the smallest verified system so far), Advance(share of the budget
// used), ShouldAbort() asked after bounded work. With d = 0 nothing changes.
SmallestOutcome ReduceToSmallest(TipSystem& candidates, int d, const SmallestBudget& budget,
                                 Progress& progress, std::span<const std::uint8_t> favourite = {});

// The rows ReduceToGuarantee gives for the candidates, known without running it: for the
// unfiltered full system, in the expansion's order, of a plan with three tips in each of 11 to 14
// games (whatever their order), and d 1..4. Nothing for any other candidates.
std::optional<std::size_t> KnownGuaranteeRows(const TipSystem& candidates, int d);

// The independent check: every row of the system is one of the candidates, and a breadth-first
// distance walk over the product space from all rows of the system reaches every candidate
// within d steps.
bool VerifyCover(const TipSystem& candidates, const TipSystem& system, int d);

// True when the candidates hold every row of some product of tips per game (each game's signs
// being those that occur), each once: what an unfiltered full system is.
bool IsWholeProduct(const TipSystem& candidates);
// True when the candidates are exactly the full system of the plan's selected tips.
bool IsWholeProductOf(const TipSystem& candidates, const TipPlan& plan, int gameCount);

// The row of each game's first choice: the selected tip of highest tendency, ties resolved as the
// expansion resolves them (display order, then the tendency sort).
std::vector<std::uint8_t> FirstChoiceRow(const TipPlan& plan, int gameCount);

}  // namespace sorvanta

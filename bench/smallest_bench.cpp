// Rows of the smallest system against "Garantiesystem": full three-way systems and a filtered
// 12-game plan, at 5 s and 30 s of search, and the first cover (stored code or greedy) alone.
//
// Counters: guarantee = rows of ReduceToGuarantee, rows = rows of the smallest system, ratio =
// rows / guarantee, first = rows of the first cover and first_s its seconds (verification
// included), steps = local search steps made.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>

#include "core/compute/expansion.h"
#include "core/compute/guarantee.h"
#include "core/compute/progress.h"
#include "core/compute/smallest.h"
#include "core/filters/compiled_filter.h"

namespace sorvanta {
namespace {

// Every game with all three tips, tendencies 3, 2, 1 for the signs 1, 0, 2.
TipPlan ThreeWayPlan(int games) {
  TipPlan plan;
  for (int g = 0; g < games; ++g)
    plan[static_cast<std::size_t>(g)].entries = {{{1, 3}, {0, 2}, {2, 1}}};
  return plan;
}

TipSystem FullSystem(int games) {
  const TipPlan plan = ThreeWayPlan(games);
  TipSystem system(games);
  const CompiledFilter filter(FilterSettings{}, games, CallerKind::FullSystemPass);
  NoProgress progress;
  ExpandFullSystem(plan, games, CountFullSystem(plan, games).size, filter, system, progress);
  return system;
}

// The filtered 12-game plan: rows with 3 to 6 "1" and 2 to 5 "2", in the expansion's order.
TipSystem FilteredSystem() {
  TipSystem system = FullSystem(12);
  system.RemoveIf([](std::span<const std::uint8_t> row) {
    const auto ones = std::count(row.begin(), row.end(), 1);
    const auto twos = std::count(row.begin(), row.end(), 2);
    return ones < 3 || ones > 6 || twos < 2 || twos > 5;
  });
  return system;
}

void Run(benchmark::State& state, const TipSystem& candidates, int d, double seconds) {
  SmallestOutcome outcome;
  std::size_t rows = 0;
  std::size_t guaranteeRows = 0;
  for (auto _ : state) {
    TipSystem guarantee = candidates;
    NoProgress quiet;
    ReduceToGuarantee(guarantee, d, quiet);
    guaranteeRows = guarantee.Size();
    if (const auto known = KnownGuaranteeRows(candidates, d); known && *known != guaranteeRows) {
      state.SkipWithError("the known rows of Garantiesystem are stale");
    }
    TipSystem system = candidates;
    SmallestBudget budget;
    budget.seconds = seconds;
    outcome = ReduceToSmallest(system, d, budget, quiet, candidates.Row(0));
    rows = system.Size();
    if (!VerifyCover(candidates, system, d)) state.SkipWithError("not a cover");
  }
  state.counters["candidates"] = static_cast<double>(candidates.Size());
  state.counters["guarantee"] = static_cast<double>(guaranteeRows);
  state.counters["rows"] = static_cast<double>(rows);
  state.counters["ratio"] = static_cast<double>(rows) / static_cast<double>(guaranteeRows);
  state.counters["first"] = static_cast<double>(outcome.firstCoverRows);
  state.counters["first_s"] = outcome.firstCoverSeconds;
  state.counters["steps"] = static_cast<double>(outcome.searchSteps);
}

// games, d, seconds
void BM_Full(benchmark::State& state) {
  const int games = static_cast<int>(state.range(0));
  Run(state, FullSystem(games), static_cast<int>(state.range(1)),
      static_cast<double>(state.range(2)));
}

// d, seconds
void BM_Filtered(benchmark::State& state) {
  static const TipSystem candidates = FilteredSystem();
  Run(state, candidates, static_cast<int>(state.range(0)), static_cast<double>(state.range(1)));
}

// The first cover, for every full three-way system, and the whole call around it without search
// time (the comparison with "Garantiesystem" included where it has to run): the time column.
// compared = rows of Garantiesystem when it ran to its end or was known without running (0: given
// up at the first cover's size, or not needed).
void BM_FirstCover(benchmark::State& state) {
  const int games = static_cast<int>(state.range(0));
  const int d = static_cast<int>(state.range(1));
  const TipSystem candidates = FullSystem(games);
  SmallestOutcome outcome;
  std::size_t rows = 0;
  for (auto _ : state) {
    TipSystem system = candidates;
    SmallestBudget budget;
    budget.seconds = 0;  // the search has no time left once the first cover is there
    NoProgress quiet;
    outcome = ReduceToSmallest(system, d, budget, quiet);
    rows = system.Size();
  }
  state.counters["first"] = static_cast<double>(outcome.firstCoverRows);
  state.counters["first_s"] = outcome.firstCoverSeconds;
  state.counters["rows"] = static_cast<double>(rows);
  state.counters["compared"] = static_cast<double>(outcome.guaranteeRows);
}

BENCHMARK(BM_FirstCover)
    ->ArgNames({"games", "d"})
    ->ArgsProduct({{11, 12, 13, 14}, {1, 2, 3, 4}})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Full)
    ->ArgNames({"games", "d", "s"})
    ->ArgsProduct({{11, 12}, {1, 2, 3, 4}, {5, 30}})
    ->ArgsProduct({{13}, {1, 2}, {5, 30}})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Filtered)
    ->ArgNames({"d", "s"})
    ->ArgsProduct({{1, 2, 3}, {5, 30}})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace sorvanta

BENCHMARK_MAIN();

// Expansion and guarantee reduction on full three-way plans.

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "core/compute/expansion.h"
#include "core/compute/guarantee.h"
#include "core/compute/progress.h"
#include "core/filters/compiled_filter.h"
#include "tests/reference/compute_reference.h"

namespace sorvanta {
namespace {

// threeWay games with all three tips, the rest of the games with one.
TipPlan Plan(int games, int threeWay) {
  // Entry pairs are sign and tendency: sign 1 always has 3, while signs 0 and 2 have 2 and 1 for
  // the first threeWay games and 0 after them.
  TipPlan plan;
  for (int g = 0; g < games; ++g) {
    plan[static_cast<std::size_t>(g)].entries = {
        {{1, 3},
         {0, static_cast<std::int8_t>(g < threeWay ? 2 : 0)},
         {2, static_cast<std::int8_t>(g < threeWay ? 1 : 0)}}};
  }
  return plan;
}

TipSystem Expanded(int games, int threeWay) {
  const TipPlan plan = Plan(games, threeWay);
  TipSystem system(games);
  const CompiledFilter filter(FilterSettings{}, games, CallerKind::FullSystemPass);
  NoProgress progress;
  // CountFullSystem sizes the plan first, and that size goes to the expansion, which writes the
  // rows through the default compiled filter into system.
  ExpandFullSystem(plan, games, CountFullSystem(plan, games).size, filter, system, progress);
  return system;
}

void BM_Expand(benchmark::State& state) {
  const int games = static_cast<int>(state.range(0));
  const TipPlan plan = Plan(games, games);
  const CompiledFilter filter(FilterSettings{}, games, CallerKind::FullSystemPass);
  std::size_t rows = 0;
  // A fresh system each iteration keeps rows from piling up across runs, and DoNotOptimize on its
  // bytes keeps the expansion from being dropped.
  for (auto _ : state) {
    TipSystem system(games);
    NoProgress progress;
    ExpandFullSystem(plan, games, CountFullSystem(plan, games).size, filter, system, progress);
    rows = system.Size();
    benchmark::DoNotOptimize(system.Bytes().data());
  }
  state.counters["rows"] = static_cast<double>(rows);
}

void BM_Reduce(benchmark::State& state) {
  const int games = static_cast<int>(state.range(0));
  const int d = static_cast<int>(state.range(1));
  const TipSystem candidates = Expanded(games, games);
  std::size_t rows = 0;
  for (auto _ : state) {
    // ReduceToGuarantee shrinks the system in place, so each iteration copies the candidates
    // outside the timed part.
    state.PauseTiming();
    TipSystem system = candidates;
    state.ResumeTiming();
    NoProgress progress;
    ReduceToGuarantee(system, d, progress);
    rows = system.Size();
  }
  state.counters["rows"] = static_cast<double>(rows);
}

// Against the plain algorithm on a plan small enough for it: 11 games, 8 of them three-way.
void BM_ReduceSmall(benchmark::State& state) {
  const TipSystem candidates = Expanded(11, 8);
  const bool plain = state.range(0) != 0;
  const int d = static_cast<int>(state.range(1));
  for (auto _ : state) {
    // The copy is made and timed in both branches, so it weighs equally on the plain and the fast
    // time.
    TipSystem system = candidates;
    NoProgress progress;
    if (plain) {
      // The plain version leaves candidates untouched and returns its result, which replaces the
      // copy.
      system = reference::ReduceToGuarantee(candidates, d, progress);
    } else {
      ReduceToGuarantee(system, d, progress);
    }
    benchmark::DoNotOptimize(system.Bytes().data());
  }
}

BENCHMARK(BM_Expand)->Arg(12)->Arg(13)->Arg(14)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReduceSmall)
    ->ArgNames({"plain", "d"})
    ->ArgsProduct({{0, 1}, {1, 2}})
    ->Unit(benchmark::kMillisecond);
// Twelve pairs of game count and d, each timed in a single iteration.
BENCHMARK(BM_Reduce)
    ->ArgNames({"games", "d"})
    ->ArgsProduct({{12, 13, 14}, {1, 2, 3, 4}})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace sorvanta

BENCHMARK_MAIN();

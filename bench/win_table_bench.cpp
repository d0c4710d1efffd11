// The win table of full three-way plans against their guarantee systems of distance 1.

#include <benchmark/benchmark.h>

#include "core/compute/expansion.h"
#include "core/compute/guarantee.h"
#include "core/compute/progress.h"
#include "core/evaluation/win_table.h"
#include "core/filters/compiled_filter.h"
#include "core/workspace/workspace.h"

namespace sorvanta {
namespace {

// Each game gets signs 1, 0 and 2 with tendencies 3, 2 and 1. The system is reset to the game
// count before the full system is expanded into it, and is then cut to the distance-1 guarantee.
Workspace GuaranteeWorkspace(int games) {
  Workspace ws;
  ws.gameCount = games;
  for (int g = 0; g < games; ++g) {
    ws.plan[static_cast<std::size_t>(g)].entries = {{{1, 3}, {0, 2}, {2, 1}}};
  }
  const CompiledFilter filter(FilterSettings{}, games, CallerKind::FullSystemPass);
  NoProgress progress;
  ws.system.Reset(games);
  ExpandFullSystem(ws.plan, games, ws.FullSystem().size, filter, ws.system, progress);
  ReduceToGuarantee(ws.system, 1, progress);
  return ws;
}

// One set of case options shared by all three benchmarks.
const CaseOptions kAllCases{false, 0, false};

void BM_WinTable(benchmark::State& state) {
  Workspace ws = GuaranteeWorkspace(static_cast<int>(state.range(0)));
  WinTableResult result;
  for (auto _ : state) {
    if (!RunWinTable(ws, kAllCases, {}, result)) state.SkipWithError("refused");
  }
  state.counters["rows"] = static_cast<double>(ws.system.Size());
  state.counters["cases"] = result.caseCount;
  state.counters["lines"] = static_cast<double>(result.lines.size());
}

void BM_SearchCases(benchmark::State& state) {
  Workspace ws = GuaranteeWorkspace(static_cast<int>(state.range(0)));
  std::vector<std::string> cases;
  for (auto _ : state) {
    // Going by the cases command's help text, the pattern asks for cases with no row fully right,
    // one row with one wrong game and two rows with two wrong games.
    if (!SearchCases(ws, kAllCases, {0, 1, 2, 0, 0}, cases)) state.SkipWithError("refused");
  }
  state.counters["found"] = static_cast<double>(cases.size());
}

void BM_EliminateFromRank(benchmark::State& state) {
  const Workspace original = GuaranteeWorkspace(static_cast<int>(state.range(0)));
  EliminationResult result;
  for (auto _ : state) {
    // EliminateFromRank removes rows from the workspace, so each iteration starts from an untimed
    // copy of the original.
    state.PauseTiming();
    Workspace ws = original;
    state.ResumeTiming();
    // The second argument is the rank W, as in the eliminate help: each row that wins in rank 1 to
    // W in some case is removed.
    if (!EliminateFromRank(ws, kAllCases, static_cast<int>(state.range(1)), result)) {
      state.SkipWithError("refused");
    }
  }
  state.counters["removed"] = static_cast<double>(result.removed);
}

BENCHMARK(BM_WinTable)->Arg(12)->Arg(13)->Arg(14)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SearchCases)->Arg(13)->Arg(14)->Iterations(1)->Unit(benchmark::kMillisecond);
// Rank 5 on 13 and on 14 games.
BENCHMARK(BM_EliminateFromRank)
    ->Args({13, 5})
    ->Args({14, 5})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace sorvanta

BENCHMARK_MAIN();

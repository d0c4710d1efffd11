// The row test over every row of a 13-game full three-way space (1,594,323 rows).

#include <benchmark/benchmark.h>

#include <array>

#include "bench/bench_settings.h"
#include "core/filters/compiled_filter.h"
#include "core/filters/row_test.h"

namespace sorvanta {
namespace {

constexpr int kGames = 13;

// Calls test(row) for every row of the full space, the last game changing fastest.
template <class Test>
long ForEveryRow(Test test) {
  std::array<std::uint8_t, kGames> row{};
  long passed = 0;
  while (true) {
    passed += test(row.data()) ? 1 : 0;
    int g = kGames - 1;
    while (g >= 0 && row[static_cast<std::size_t>(g)] == 2) row[static_cast<std::size_t>(g--)] = 0;
    if (g < 0) break;
    ++row[static_cast<std::size_t>(g)];
  }
  return passed;
}

constexpr long kRows = 1594323;

// Times test(row) over every row; makeTest(state) builds the test once per iteration.
template <class MakeTest>
void Run(benchmark::State& state, MakeTest makeTest) {
  long passed = 0;
  for (auto _ : state) {
    auto test = makeTest();
    passed = ForEveryRow(test);
    benchmark::DoNotOptimize(passed);
  }
  state.counters["rows/s"] =
      benchmark::Counter(static_cast<double>(kRows), benchmark::Counter::kIsIterationInvariantRate);
  state.counters["passed"] = static_cast<double>(passed);
}

void BM_CompiledDefault(benchmark::State& state) {
  const CompiledFilter filter(FilterSettings{}, kGames, CallerKind::FullSystemPass);
  Run(state, [&] { return [&](const std::uint8_t* row) { return filter.Passes(row); }; });
}

void BM_CompiledMixed(benchmark::State& state) {
  const CompiledFilter filter(bench::MixedSettings(kGames), kGames, CallerKind::FullSystemPass);
  CompiledFilter::Cursor cursor;
  Run(state, [&] {
    cursor = CompiledFilter::Cursor();
    return [&](const std::uint8_t* row) { return filter.Passes(row, cursor); };
  });
}

// Each row on its own, without the running sums of the row before.
void BM_CompiledMixedNoCursor(benchmark::State& state) {
  const CompiledFilter filter(bench::MixedSettings(kGames), kGames, CallerKind::FullSystemPass);
  Run(state, [&] { return [&](const std::uint8_t* row) { return filter.Passes(row); }; });
}

// The plain row test on the same rows, for the ratio.
void BM_PlainMixed(benchmark::State& state) {
  const FilterSettings settings = bench::MixedSettings(kGames);
  Run(state, [&] {
    return [&](const std::uint8_t* row) {
      return RowPassesFilters(RowView(row, kGames), settings, CallerKind::FullSystemPass);
    };
  });
}

BENCHMARK(BM_CompiledDefault)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CompiledMixed)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CompiledMixedNoCursor)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlainMixed)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace sorvanta

BENCHMARK_MAIN();

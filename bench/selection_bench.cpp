// The selections on a full three-way candidate list in expansion order: the difference system
// for every difference, the distribution by tip plan for a few counts, and the random thinning
// of a 14-game list. The "x_reference" counters say how many times longer the plain versions of
// the test tree take on 11 games.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <numeric>
#include <vector>

#include "core/compute/difference.h"
#include "core/compute/distribution.h"
#include "core/compute/given_count.h"
#include "tests/reference/selections_reference.h"
#include "tests/system_support.h"

namespace sorvanta {
namespace {

// Tendencies of a realistic evening, by sign 0, 1, 2.
constexpr int kTendencies[4][3] = {{3, 5, 2}, {4, 4, 2}, {2, 6, 3}, {3, 3, 4}};

TipPlan FullThreeWayPlan(int games) {
  TipPlan plan = DefaultTipPlan();
  for (int g = 0; g < games; ++g) {
    TGameTips& slot = plan[static_cast<std::size_t>(g)];
    SortDisplayOrder(slot);
    for (TipSign s = 0; s < 3; ++s) {
      slot.EntryOf(s).tendency = static_cast<std::int8_t>(kTendencies[g % 4][s]);
    }
    SortTendencyOrder(slot);
  }
  return plan;
}

// Steps `combo`, a sorted set of indices below n, on to the next set of the same size in
// lexicographic order; false after the last.
bool NextCombination(std::vector<int>& combo, int n) {
  const int size = static_cast<int>(combo.size());
  int k = size - 1;
  while (k >= 0 && combo[static_cast<std::size_t>(k)] == n - size + k) --k;
  if (k < 0) return false;
  ++combo[static_cast<std::size_t>(k)];
  for (int j = k + 1; j < size; ++j)
    combo[static_cast<std::size_t>(j)] = combo[static_cast<std::size_t>(j - 1)] + 1;
  return true;
}

// Every row of a full three-way plan in the order the expansion makes them: by the number of
// games off their first choice, those games in lexicographic order, each set on second choice
// followed by its subsets moved on to third choice.
TipSystem ExpandedRows(const TipPlan& plan, int games) {
  TipSystem system(games);
  std::vector<std::uint8_t> base(static_cast<std::size_t>(games));
  for (std::size_t g = 0; g < base.size(); ++g) base[g] = plan[g].entries[0].sign;
  system.Append(base);
  for (int s = 1; s <= games; ++s) {
    std::vector<int> combo(static_cast<std::size_t>(s));
    std::iota(combo.begin(), combo.end(), 0);
    do {
      std::vector<std::uint8_t> row = base;
      for (int g : combo)
        row[static_cast<std::size_t>(g)] = plan[static_cast<std::size_t>(g)].entries[1].sign;
      system.Append(row);
      for (int t = 1; t <= s; ++t) {
        std::vector<int> subset(static_cast<std::size_t>(t));
        std::iota(subset.begin(), subset.end(), 0);
        do {
          std::vector<std::uint8_t> third = row;
          for (int d : subset) {
            const auto g = static_cast<std::size_t>(combo[static_cast<std::size_t>(d)]);
            third[g] = plan[g].entries[2].sign;
          }
          system.Append(third);
        } while (NextCombination(subset, s));
      }
    } while (NextCombination(combo, games));
  }
  return system;
}

struct FullList {
  FullList(int g, bool filtered)
      : games(g), plan(FullThreeWayPlan(g)), rows(ExpandedRows(plan, g)) {
    // Something like a filter pass: two to four draws, and at most four away wins in the first
    // half, which leaves some tips scarce against their targets.
    if (!filtered) return;
    rows.RemoveIf([&](std::span<const std::uint8_t> row) {
      const auto draws = std::ranges::count(row, 0);
      const auto awayFirstHalf = std::count(row.begin(), row.begin() + games / 2, 2);
      return draws < 2 || draws > 4 || awayFirstHalf > 4;
    });
  }
  int games;
  TipPlan plan;
  TipSystem rows;
};

// Lists by game count (11 or 12) and whether they were filtered.
const FullList& Full(int games, bool filtered = false) {
  static const FullList lists[2][2] = {{FullList(11, false), FullList(11, true)},
                                       {FullList(12, false), FullList(12, true)}};
  return lists[games == 11 ? 0 : 1][filtered ? 1 : 0];
}

template <class Fn>
double SecondsOf(Fn fn) {
  const auto start = std::chrono::steady_clock::now();
  fn();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Times `fast` in the benchmark loop; with `plain`, runs it once and reports how many times
// longer it took than one fast run.
template <class Fast, class Plain>
void Measure(benchmark::State& state, Fast fast, Plain plain, bool withPlain) {
  double fastSeconds = 0;
  for (auto _ : state) fastSeconds += SecondsOf(fast);
  fastSeconds /= static_cast<double>(state.iterations());
  if (withPlain) state.counters["x_reference"] = SecondsOf(plain) / fastSeconds;
}

void BM_Difference(benchmark::State& state) {
  const FullList& list = Full(static_cast<int>(state.range(0)));
  const int difference = static_cast<int>(state.range(1));
  std::size_t chosen = 0;
  Measure(
      state,
      [&] {
        TipSystem system = list.rows;
        NoProgress progress;
        if (!BuildDifferenceSystem(system, difference, list.games, progress))
          state.SkipWithError("refused");
        chosen = system.Size();
      },
      [&] {
        TipSystem system = list.rows;
        if (!reference::BuildDifferenceSystem(system, difference, list.games))
          state.SkipWithError("refused");
        if (system.Size() != chosen) state.SkipWithError("reference differs");
      },
      list.games == 11);
  state.counters["rows"] = static_cast<double>(chosen);
}

void BM_Distribution(benchmark::State& state) {
  const FullList& list = Full(static_cast<int>(state.range(0)), state.range(2) != 0);
  const auto count = static_cast<std::int32_t>(state.range(1));
  TipSystem result;
  Measure(
      state,
      [&] {
        TipSystem system = list.rows;
        if (!DistributeByTipPlan(system, list.plan, list.games, count))
          state.SkipWithError("refused");
        result = std::move(system);
      },
      [&] {
        TipSystem system = list.rows;
        if (!reference::DistributeByTipPlan(system, list.plan, list.games, count)) {
          state.SkipWithError("refused");
        }
        if (!(system == result)) state.SkipWithError("reference differs");
      },
      list.games == 11);
  state.counters["candidates"] = static_cast<double>(list.rows.Size());
}

// 4,782,969 rows of 14 games thinned to `count`; both versions on 20,000 rows thinned in the
// same proportion, for the ratio.
void BM_GivenCount(benchmark::State& state) {
  const auto count = static_cast<std::int32_t>(state.range(0));
  static const TipSystem rows = test::NumberedRows(4782969, 14);
  std::uint32_t seed = 49512345;
  double fastSeconds = 0;
  for (auto _ : state) {
    TipSystem system = rows;
    fastSeconds += SecondsOf([&] {
      if (!SelectGivenCount(system, count, seed)) state.SkipWithError("refused");
    });
    benchmark::DoNotOptimize(system.Size());
  }
  fastSeconds /= static_cast<double>(state.iterations());
  state.counters["select_s"] = fastSeconds;

  TipSystem small(14);
  small.AppendRows(std::span(rows.Bytes()).first(20000 * 14));
  const auto smallCount = static_cast<std::int32_t>(std::int64_t{count} * 20000 / 4782969);
  TipSystem fast = small;
  TipSystem plain = small;
  const double fastSmall = SecondsOf([&] { (void)SelectGivenCount(fast, smallCount, seed); });
  const double plainSmall =
      SecondsOf([&] { (void)reference::SelectGivenCount(plain, smallCount, seed); });
  if (!(fast == plain)) state.SkipWithError("reference differs");
  state.counters["x_reference_20000"] = plainSmall / fastSmall;
}

BENCHMARK(BM_Difference)
    ->ArgsProduct({{12}, {2, 3, 4, 5}})
    ->ArgsProduct({{11}, {2, 3, 4, 5}})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);
BENCHMARK(BM_Distribution)
    ->ArgsProduct({{12}, {100, 1000, 10000}, {0, 1}})
    ->ArgsProduct({{11}, {100, 1000, 10000}, {0, 1}})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);
BENCHMARK(BM_GivenCount)
    ->Arg(10)
    ->Arg(1000)
    ->Arg(4000000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(2);

}  // namespace
}  // namespace sorvanta

BENCHMARK_MAIN();

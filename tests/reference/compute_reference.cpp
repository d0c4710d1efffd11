/*
 * Builds the reference results that faster code is checked against. ExpansionOrder lists every
 * combination of each game's selected entries and sorts them into expansion order.
 * ReduceToGuarantee greedily picks candidate rows until every candidate lies within distance d of
 * a picked row. It alternates a front scan from row 0 with a back scan from the last row, and each
 * scan runs until it adds one row; coverage is tested against every picked row, with no index.
 */
#include "tests/reference/compute_reference.h"

#include <algorithm>
#include <tuple>

namespace sorvanta::reference {

// Worked through with two games of two selected entries each: combinations come out as (0,0),
// (0,1), (1,0), (1,1), the last game moving fastest; the keys then put (1,0), whose off-game list
// is [0], before (0,1), whose list is [1].
TipSystem ExpansionOrder(const TipPlan& plan, int gameCount) {
  struct Entry {
    std::tuple<int, std::vector<int>, int, std::vector<int>> key;
    std::vector<std::uint8_t> row;
  };
  std::vector<Entry> entries;
  // Every combination of the selected entries, one entry position per game.
  std::vector<int> selected(static_cast<std::size_t>(gameCount));
  for (int g = 0; g < gameCount; ++g) {
    for (const auto& e : plan[static_cast<std::size_t>(g)].entries) {
      selected[static_cast<std::size_t>(g)] += e.Selected() ? 1 : 0;
    }
  }
  std::vector<int> choice(static_cast<std::size_t>(gameCount), 0);
  while (true) {
    Entry e;
    std::vector<int> off;
    std::vector<int> third;
    for (int g = 0; g < gameCount; ++g) {
      const int c = choice[static_cast<std::size_t>(g)];
      e.row.push_back(plan[static_cast<std::size_t>(g)].entries[static_cast<std::size_t>(c)].sign);
      if (c > 0) off.push_back(g);
      if (c == 2) third.push_back(g);
    }
    e.key = {static_cast<int>(off.size()), off, static_cast<int>(third.size()), third};
    entries.push_back(std::move(e));
    // Odometer step: games at their last selected entry roll back to 0 and carry into the game
    // before; once game 0 carries too, every combination has been emitted.
    int g = gameCount - 1;
    while (g >= 0 &&
           choice[static_cast<std::size_t>(g)] + 1 >= selected[static_cast<std::size_t>(g)]) {
      choice[static_cast<std::size_t>(g--)] = 0;
    }
    if (g < 0) break;
    ++choice[static_cast<std::size_t>(g)];
  }
  std::sort(entries.begin(), entries.end(),
            [](const Entry& a, const Entry& b) { return a.key < b.key; });
  TipSystem system(gameCount);
  for (const auto& e : entries) system.Append(e.row);
  return system;
}

namespace {

// Counting stops once the count passes stopAbove, so the result is exact only up to stopAbove;
// anything larger just means farther than stopAbove.
int Distance(std::span<const std::uint8_t> a, std::span<const std::uint8_t> b, int stopAbove) {
  int count = 0;
  for (std::size_t g = 0; g < a.size() && count <= stopAbove; ++g) count += a[g] != b[g] ? 1 : 0;
  return count;
}

bool IsCovered(int radius, std::span<const std::uint8_t> row, const TipSystem& list) {
  for (std::size_t i = 0; i < list.Size(); ++i) {
    if (Distance(list.Row(i), row, radius) <= radius) return true;
  }
  return false;
}

// Scans from f+1 to b for candidates within d of row f that are still more than 2*d+k from every
// picked row, where k grows by one with each such find. Returns the last one found, or f itself
// when none qualifies.
std::size_t FindReplacement(std::size_t f, std::size_t b, int d, const TipSystem& result,
                            const TipSystem& candidates) {
  const auto reference = candidates.Row(f);
  std::size_t current = f;
  int k = 0;
  for (std::size_t j = f + 1; j <= b && j < candidates.Size(); ++j) {
    if (Distance(candidates.Row(j), reference, d) <= d &&
        !IsCovered(2 * d + k, candidates.Row(j), result)) {
      current = j;
      ++k;
    }
  }
  return current;
}

}  // namespace

TipSystem ReduceToGuarantee(const TipSystem& candidates, int d, Progress& progress) {
  TipSystem result(candidates.RowLength());
  const long long n = static_cast<long long>(candidates.Size());
  long long f = 0;
  long long b = n - 1;
  const long long half = n / 2;
  bool frontTurn = true;
  bool frontOpen = true;
  bool backOpen = true;
  bool abort = progress.ShouldAbort();
  while (true) {
    // A step that reads the abort flag still finishes its row; the loop ends before the next one.
    while (f <= half + 1 && f < n && frontTurn && !abort) {
      abort = progress.ShouldAbort();
      if (!IsCovered(d, candidates.Row(static_cast<std::size_t>(f)), result)) {
        const std::size_t r =
            FindReplacement(static_cast<std::size_t>(f), static_cast<std::size_t>(std::max(b, f)),
                            d, result, candidates);
        result.Append(candidates.Row(r));
        if (result.Size() % 10 == 0) progress.Report(result.Size());
        frontTurn = false;
      }
      ++f;
    }
    if (f > half || f >= n) {
      frontTurn = false;
      frontOpen = false;
    }
    while (half <= b && !frontTurn && !abort) {
      abort = progress.ShouldAbort();
      if (!IsCovered(d, candidates.Row(static_cast<std::size_t>(b)), result)) {
        result.Append(candidates.Row(static_cast<std::size_t>(b)));
        if (result.Size() % 10 == 0) progress.Report(result.Size());
        frontTurn = true;
      }
      --b;
    }
    if (half > b) {
      frontTurn = true;
      backOpen = false;
    }
    abort = progress.ShouldAbort() || abort;
    if (abort) break;
    if (!frontOpen && !backOpen) break;
  }
  return result;
}

}  // namespace sorvanta::reference

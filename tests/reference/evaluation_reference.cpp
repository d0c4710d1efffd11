/*
 * Reference results for the win table, its tuning, the raise, the case search and the elimination,
 * found by comparing each case with every system row and scanning every foreign row. Cases expands
 * the plan into filtered cases, Evaluate counts system rows per distance for one case, and Tune
 * with AddRows grows ws.system from those counts. Cases rewrites the order of ws.plan on every
 * call. The win table and the raise change ws.system case by case, so later cases see rows added
 * for earlier ones.
 */
#include "tests/reference/evaluation_reference.h"

#include <algorithm>
#include <map>
#include <tuple>

#include "core/filters/row_test.h"
#include "tests/reference/compute_reference.h"

namespace sorvanta::reference {

namespace {

// The cases in expansion order, after putting the plan into tendency order.
std::vector<std::vector<std::uint8_t>> Cases(Workspace& ws, const CaseOptions& options) {
  for (int g = 0; g < ws.gameCount; ++g) {
    SortDisplayOrder(ws.plan[static_cast<std::size_t>(g)]);
    SortTendencyOrder(ws.plan[static_cast<std::size_t>(g)]);
  }
  const TipSystem all = ExpansionOrder(ws.plan, ws.gameCount);
  std::vector<std::vector<std::uint8_t>> cases;
  for (std::size_t i = 0; i < all.Size(); ++i) {
    const auto row = all.Row(i);
    if (options.firstChoice) {
      int first = 0;
      for (int g = 0; g < ws.gameCount; ++g) {
        first +=
            row[static_cast<std::size_t>(g)] == ws.plan[static_cast<std::size_t>(g)].entries[0].sign
                ? 1
                : 0;
      }
      if (first != options.k) continue;
    }
    if (options.allOptions && !RowPassesFilters(row, ws.filters, CallerKind::Other)) continue;
    cases.emplace_back(row.begin(), row.end());
  }
  return cases;
}

int Differ(std::span<const std::uint8_t> a, std::span<const std::uint8_t> b) {
  int e = 0;
  for (std::size_t g = 0; g < a.size(); ++g) e += a[g] != b[g] ? 1 : 0;
  return e;
}

// p.c[e] counts system rows that differ from the case in exactly e games, for e from 0 to 5; c[0]
// above 0 means the case is itself a system row.
WinPattern Evaluate(const TipSystem& system, std::span<const std::uint8_t> row) {
  WinPattern p;
  for (std::size_t i = 0; i < system.Size(); ++i) {
    const int e = Differ(system.Row(i), row);
    if (e < 6) ++p.c[static_cast<std::size_t>(e)];
  }
  return p;
}

// Own rows: the case row is appended and its pattern refreshed. Foreign rows: an exact match is
// appended at once. Otherwise the closest row below distance level wins, or at level when need is
// 0, the first found on ties. Failing that, up to need rows at exactly level that are not yet in
// the system are appended, fewest near neighbours first. The limit is checked once, on entry.
void AddRows(Workspace& ws, std::span<const std::uint8_t> row, WinPattern& pattern,
             bool fromForeign, int level, int need, std::size_t limit) {
  if (limit <= ws.system.Size()) return;
  if (!fromForeign) {
    ws.system.Append(row);
    pattern = Evaluate(ws.system, row);
    return;
  }
  if (ws.foreign.Empty()) return;
  int closest = -1;
  int closestEqual = -1;
  std::vector<std::pair<long, std::size_t>> scored;
  for (std::size_t i = 0; i < ws.foreign.Size(); ++i) {
    const int e = Differ(ws.foreign.Row(i), row);
    if (e == 0) {
      ws.system.Append(ws.foreign.Row(i));
      return;
    }
    if (e < level || (e == level && need == 0)) {
      if (ws.gameCount - e > closestEqual) {
        closest = static_cast<int>(i);
        closestEqual = ws.gameCount - e;
      }
    } else if (e == level && need > 0 && closest < 0) {
      const WinPattern own = Evaluate(ws.system, ws.foreign.Row(i));
      if (own.c[0] >= 1) continue;
      // Each count, capped at 9, fills one decimal digit, so scores compare rank by rank: counts
      // {0,2,0,12,1,0} give 20000+0+900+10+0 = 20910.
      const long score = 10000L * std::min(own.c[1], 9) + 1000L * std::min(own.c[2], 9) +
                         100L * std::min(own.c[3], 9) + 10L * std::min(own.c[4], 9) +
                         std::min(own.c[5], 9);
      scored.push_back({score, i});
    }
  }
  if (closest >= 0) {
    ws.system.Append(ws.foreign.Row(static_cast<std::size_t>(closest)));
    return;
  }
  std::stable_sort(scored.begin(), scored.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  for (std::size_t i = 0; i < scored.size() && static_cast<int>(i) < need; ++i) {
    ws.system.Append(ws.foreign.Row(scored[i].second));
  }
}

// Skips cases already in the system. It finds the first rank from 2 up that falls short of its
// minimum while every earlier rank meets its own exactly, and asks for the shortfall. It asks for
// need 0, the closest row, when that minimum is 1 and every earlier one is 0. Only the rank-2
// branch can add the case row itself.
void Tune(Workspace& ws, std::span<const std::uint8_t> row, WinPattern& p, const TuningSettings& s,
          std::size_t limit) {
  const auto& c = p.c;
  const int m2 = s.minimum[0], m3 = s.minimum[1], m4 = s.minimum[2], m5 = s.minimum[3];
  if (c[0] != 0) return;
  if (s.rank1) {
    AddRows(ws, row, p, s.fromForeign, 0, 0, limit);
  } else if (m2 > c[1]) {
    AddRows(ws, row, p, s.fromForeign, 1, m2 == 1 ? 0 : m2 - c[1], limit);
  } else if (c[1] == m2 && m3 > c[2]) {
    if (s.fromForeign) AddRows(ws, row, p, true, 2, (m2 == 0 && m3 == 1) ? 0 : m3 - c[2], limit);
  } else if (c[1] == m2 && c[2] == m3 && m4 > c[3]) {
    if (s.fromForeign) {
      AddRows(ws, row, p, true, 3, (m2 == 0 && m3 == 0 && m4 == 1) ? 0 : m4 - c[3], limit);
    }
  } else if (c[1] == m2 && c[2] == m3 && c[3] == m4 && m5 > c[4]) {
    if (s.fromForeign) {
      AddRows(ws, row, p, true, 3, (m2 == 0 && m3 == 0 && m4 == 0 && m5 == 1) ? 0 : m5 - c[4],
              limit);
    }
  }
}

}  // namespace

WinTableResult RunWinTable(Workspace& ws, const CaseOptions& options,
                           const TuningSettings& tuning) {
  WinTableResult result;
  const std::size_t before = ws.system.Size();
  std::vector<PatternLine> list;
  for (const auto& row : Cases(ws, options)) {
    ++result.caseCount;
    WinPattern p = Evaluate(ws.system, row);
    // The pattern counted is the one after tuning; foreign additions leave p unchanged, and only
    // appending the case row itself refreshes it.
    Tune(ws, row, p, tuning, static_cast<std::size_t>(-1));
    auto found = std::find_if(list.begin(), list.end(),
                              [&](const PatternLine& l) { return l.pattern == p; });
    if (found != list.end()) {
      ++found->cases;
    } else {
      list.push_back({p, 1});
    }
  }
  std::sort(list.begin(), list.end(),
            [](const PatternLine& a, const PatternLine& b) { return a.pattern.c > b.pattern.c; });
  // Each pattern's cases go to the first rank from 0 to 4 it reaches, so 3 system rows among 4
  // cases give percent[0] = 75; a pattern with nothing within distance 4 counts nowhere.
  for (const auto& line : list) {
    for (std::size_t r = 0; r < 5; ++r) {
      if (line.pattern.c[r] != 0) {
        result.percent[r] += line.cases;
        break;
      }
    }
  }
  if (result.caseCount > 0) {
    for (double& v : result.percent) v = v * 100 / result.caseCount;
  }
  result.lines = list;
  result.rowsAdded = ws.system.Size() - before;
  return result;
}

std::vector<std::string> SearchCases(Workspace& ws, const CaseOptions& options,
                                     const RequiredPattern& required) {
  std::vector<std::string> found;
  for (const auto& row : Cases(ws, options)) {
    const WinPattern p = Evaluate(ws.system, row);
    if (p.c[0] == required[0] && p.c[1] == required[1] && p.c[2] == required[2] &&
        p.c[3] == required[3] && p.c[4] == required[4]) {
      std::string text;
      for (auto s : row) text += static_cast<char>('0' + s);
      found.push_back(text);
    }
  }
  return found;
}

std::size_t EliminateFromRank(Workspace& ws, const CaseOptions& options, int w) {
  const std::size_t before = ws.system.Size();
  // Keeps only rows at least w games from the case; w of 0 or less removes nothing.
  for (const auto& row : Cases(ws, options)) {
    TipSystem kept(ws.system.RowLength());
    for (std::size_t i = 0; i < ws.system.Size(); ++i) {
      if (Differ(ws.system.Row(i), row) >= w) kept.Append(ws.system.Row(i));
    }
    ws.system = kept;
  }
  return before - ws.system.Size();
}

RaiseResult RaiseSystem(Workspace& ws, const CaseOptions& options, TuningSettings& tuning,
                        std::int64_t target, long abortAfter) {
  long questions = 0;
  // Each call counts one question; with abortAfter n, call n+1 returns true, so 0 stops at the
  // first call and -1 never does.
  auto ask = [&] { return abortAfter >= 0 && ++questions > abortAfter; };
  RaiseResult result;
  // Minimums of 0 make the first pass's Tune add rows only when rank1 is set.
  tuning.minimum = {0, 0, 0, 0};
  bool flagCleared = ask();
  struct Open {
    std::array<std::int32_t, 4> counts;
    std::size_t seq;
    std::vector<std::uint8_t> row;
  };
  std::vector<Open> open;
  const auto limit = static_cast<std::size_t>(std::max<std::int64_t>(target, 0));
  for (const auto& row : Cases(ws, options)) {
    ++result.caseCount;
    WinPattern p = Evaluate(ws.system, row);
    Tune(ws, row, p, tuning, limit);
    // Only cases still outside the system stay open, with their counts for distances 1 to 4 and
    // their first-pass position as tie-break.
    if (p.c[0] == 0) open.push_back({{p.c[1], p.c[2], p.c[3], p.c[4]}, open.size(), row});
  }
  result.openCases = open.size();
  while (static_cast<std::int64_t>(ws.system.Size()) < target && !flagCleared && !open.empty()) {
    std::sort(open.begin(), open.end(), [](const Open& a, const Open& b) {
      return std::tie(a.counts, a.seq) < std::tie(b.counts, b.seq);
    });
    // The weakest open case sets the bar: its counts with the distance-4 count raised by one, e.g.
    // {0,1,3,2} gives {0,1,3,3}.
    const auto bar = std::array<std::int32_t, 4>{open[0].counts[0], open[0].counts[1],
                                                 open[0].counts[2], open[0].counts[3] + 1};
    tuning.minimum = bar;
    flagCleared = ask();
    std::size_t i = 0;
    while (true) {
      const WinPattern p = Evaluate(ws.system, open[i].row);
      const std::array<std::int32_t, 4> now = {p.c[1], p.c[2], p.c[3], p.c[4]};
      // Cases below the bar join the system; the target is checked only between rounds, so a round
      // can pass it.
      if (now >= bar) {
        open[i].counts = now;
        ++i;
      } else {
        ws.system.Append(open[i].row);
        open.erase(open.begin() + static_cast<std::ptrdiff_t>(i));
      }
      if (flagCleared || i >= open.size() || open[i].counts > bar) break;
    }
  }
  result.rows = ws.system.Size();
  result.aborted = flagCleared;
  return result;
}

}  // namespace sorvanta::reference

#include "core/evaluation/win_table.h"

#include <algorithm>
#include <functional>

#include "core/compute/progress.h"
#include "core/texts.h"
#include "core/workspace/workspace.h"

namespace sorvanta {

std::string RankName(int gameCount, int rank) {
  return std::to_string(gameCount - rank + 1) + "er";
}

std::string CaseCountText(std::int32_t cases) {
  return "Insgesamt " + std::to_string(cases) + " Fälle.";
}

namespace {

using Counts = std::array<std::int32_t, 6>;

// Best first: descending (c0, .., c5). Millions of cases can each have a pattern of their own, and
// one sort of them takes a second or more without a chance to stop; so runs of them are sorted
// and then merged, and the poll hears of every bounded step. Equal patterns are alike, so the
// order is the one a single sort gives. False once the abort has been heard.
bool SortBestFirst(std::vector<Counts>& patterns, AbortPoll& poll) {
  constexpr std::size_t kRun = std::size_t{1} << 14;
  const std::size_t n = patterns.size();
  const auto at = [&](std::size_t i) { return patterns.begin() + static_cast<std::ptrdiff_t>(i); };
  for (std::size_t lo = 0; lo < n; lo += kRun) {
    const std::size_t hi = std::min(n, lo + kRun);
    std::sort(at(lo), at(hi), std::greater<>());
    // A comparison of two patterns costs about what a comparison of a case with a row does.
    if (poll.Add((hi - lo) * 14)) return false;
  }
  if (n <= kRun) return true;
  std::vector<Counts> merged(n);
  for (std::size_t width = kRun; width < n; width *= 2) {
    for (std::size_t lo = 0; lo < n; lo += 2 * width) {
      const std::size_t mid = std::min(n, lo + width);
      const std::size_t hi = std::min(n, lo + 2 * width);
      std::size_t a = lo;
      std::size_t b = mid;
      for (std::size_t out = lo; out < hi;) {
        for (const std::size_t end = std::min(hi, out + kRun); out < end; ++out) {
          const bool fromB = a == mid || (b < hi && patterns[b] > patterns[a]);
          merged[out] = fromB ? patterns[b++] : patterns[a++];
        }
        if (poll.Add(kRun)) return false;
      }
    }
    patterns.swap(merged);
  }
  return true;
}

}  // namespace

Status RunWinTable(Workspace& ws, const CaseOptions& options, const TuningSettings& tuning,
                   WinTableResult& result) {
  NoProgress progress;
  return RunWinTable(ws, options, tuning, progress, result);
}

Status RunWinTable(Workspace& ws, const CaseOptions& options, const TuningSettings& tuning,
                   Progress& progress, WinTableResult& result) {
  result = WinTableResult{};
  std::unique_ptr<CaseRun> run;
  if (Status s = CaseRun::Prepare(ws, options, tuning.fromForeign, run); !s) return s;
  if (ws.system.Empty()) ws.system.Reset(ws.gameCount);
  const std::size_t rowsBefore = ws.system.Size();
  AbortPoll poll(progress);
  poll.ShowRows(ws.system);
  PatternCounter counter(run->Space(), ws.system, run->MaxCases(), &poll);
  Tuner tuner(ws, *run, counter);

  // Nearly every case can have a pattern of its own, so they are gathered and sorted once.
  std::vector<Counts> patterns;
  result.caseCount = static_cast<std::int32_t>(run->ForEachCase(
      [&](const std::uint8_t* row) {
        WinPattern pattern = counter.Evaluate(row);
        tuner.Apply(row, pattern, tuning, std::numeric_limits<std::size_t>::max());
        patterns.push_back(pattern.c);
        counter.Settle();
      },
      &poll));

  result.rowsAdded = ws.system.Size() - rowsBefore;
  if (result.rowsAdded > 0) {
    result.message = Message{std::string(texts::kCaptionInformation),
                             std::string(texts::kRowsAddedDuringRun), MessageIcon::Information};
  }
  if (poll.Aborted() || !SortBestFirst(patterns, poll)) {
    result.aborted = true;
    return Status::Ok();
  }
  for (std::size_t i = 0; i < patterns.size();) {
    std::size_t j = i;
    while (j < patterns.size() && patterns[j] == patterns[i]) ++j;
    if (poll.Add(j - i)) {
      result.lines.clear();
      result.percent = {};
      result.aborted = true;
      return Status::Ok();
    }
    const auto cases = static_cast<std::int32_t>(j - i);
    result.lines.push_back({WinPattern{patterns[i]}, cases});
    for (std::size_t r = 0; r < 5; ++r) {
      if (patterns[i][r] != 0) {
        result.percent[r] += cases;
        break;
      }
    }
    i = j;
  }
  if (result.caseCount > 0) {
    for (double& p : result.percent) p = p * 100 / result.caseCount;
  }
  return Status::Ok();
}

std::int32_t RequiredRank1(bool rank1Ticked, std::int32_t stored) {
  if (!rank1Ticked) return 0;
  return stored < 2 ? 1 : stored;
}

Status SearchCases(Workspace& ws, const CaseOptions& options, const RequiredPattern& required,
                   std::vector<std::string>& cases) {
  NoProgress progress;
  FoundCases found;
  const Status s = SearchCases(ws, options, required, progress, found);
  cases = std::move(found.cases);
  return s;
}

Status SearchCases(Workspace& ws, const CaseOptions& options, const RequiredPattern& required,
                   Progress& progress, FoundCases& found) {
  found = FoundCases{};
  std::unique_ptr<CaseRun> run;
  if (Status s = CaseRun::Prepare(ws, options, false, run); !s) return s;
  AbortPoll poll(progress);
  poll.ShowRows(ws.system);
  PatternCounter counter(run->Space(), ws.system, run->MaxCases(), &poll);
  run->ForEachCase(
      [&](const std::uint8_t* row) {
        const WinPattern pattern = counter.Evaluate(row);
        counter.Settle();
        if (!std::equal(required.begin(), required.end(), pattern.c.begin())) return;
        std::string text;
        for (int g = 0; g < run->Games(); ++g) text += static_cast<char>('0' + row[g]);
        found.cases.push_back(std::move(text));
      },
      &poll);
  if (poll.Aborted()) {
    found.cases.clear();
    found.aborted = true;
  }
  return Status::Ok();
}

TableClick ClickOnLine(const PatternLine& line) {
  TableClick click;
  for (std::size_t r = 0; r < 4; ++r) click.minimum[r] = line.pattern.c[r + 1];
  if (line.pattern.c[0] >= 1) {
    click.rank1 = true;
    click.storedRank1 = line.pattern.c[0];
  }
  return click;
}

namespace {

// As RowSpace::SpreadDistances, with the poll hearing of every point taken from the queue: when
// the cases lie scattered, the spread reaches every point of a space of millions. False once the
// abort has been heard.
bool SpreadDistances(const RowSpace& space, std::vector<std::uint8_t>& distance,
                     std::vector<std::uint64_t>& queue, std::uint8_t cap, AbortPoll& poll) {
  const auto& axes = space.Axes();
  for (std::size_t head = 0; head < queue.size(); ++head) {
    if (poll.Add(2 * axes.size())) return false;
    const auto x = static_cast<std::uint32_t>(queue[head]);
    const auto digits = static_cast<std::uint32_t>(queue[head] >> 32);
    const auto next = static_cast<std::uint8_t>(distance[x] + 1);
    if (next >= cap) continue;
    for (std::size_t a = 0; a < axes.size(); ++a) {
      const std::uint32_t own = (digits >> (2 * a)) & 3u;
      const std::uint32_t base = x - own * axes[a].stride;
      for (std::uint32_t v = 0; v < axes[a].digits; ++v) {
        if (v == own) continue;
        const std::uint32_t y = base + v * axes[a].stride;
        if (distance[y] <= next) continue;
        distance[y] = next;
        queue.push_back(RowSpace::Queued(y, (digits & ~(3u << (2 * a))) | (v << (2 * a))));
      }
    }
  }
  queue.clear();
  return true;
}

}  // namespace

Status EliminateFromRank(Workspace& ws, const CaseOptions& options, int w,
                         EliminationResult& result) {
  NoProgress progress;
  return EliminateFromRank(ws, options, w, progress, result);
}

// Which rows go does not depend on the order of the cases: a row goes when some case lies
// within w - 1 of it. So the distance of every point to the nearest case is found in one walk
// over the space, and the rows are removed in one pass.
Status EliminateFromRank(Workspace& ws, const CaseOptions& options, int w, Progress& progress,
                         EliminationResult& result) {
  result = EliminationResult{};
  std::unique_ptr<CaseRun> run;
  if (Status s = CaseRun::Prepare(ws, options, false, run); !s) return s;
  if (ws.system.Empty() || w < 1) return Status::Ok();
  const RowSpace& space = run->Space();
  const auto cap = static_cast<std::uint8_t>(w);
  std::vector<std::uint8_t> distance(space.Size(), cap);
  std::vector<std::uint64_t> queue;
  AbortPoll poll(progress);
  poll.ShowRows(ws.system);
  run->ForEachCase(
      [&](const std::uint8_t* row) {
        const std::uint32_t code = space.Code(row);
        if (distance[code] == 0) return;
        distance[code] = 0;
        queue.push_back(RowSpace::Queued(code, space.Digits(code)));
      },
      &poll);
  if (poll.Aborted() || !SpreadDistances(space, distance, queue, cap, poll)) {
    result.aborted = true;
    return Status::Ok();
  }
  result.removed = ws.system.RemoveIf(
      [&](std::span<const std::uint8_t> row) { return distance[space.Code(row.data())] < cap; });
  if (result.removed > 0) {
    result.message = Message{std::string(texts::kCaptionInformation),
                             std::string(texts::kRowsRemovedDuringRun), MessageIcon::Information};
  }
  return Status::Ok();
}

}  // namespace sorvanta

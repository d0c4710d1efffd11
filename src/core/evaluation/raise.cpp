/*
 * Raises a system toward a target row count in two stages. A collecting run evaluates every case,
 * lets the Tuner apply the settings, and keeps each case still lacking a rank-1 row with its
 * c1..c4 counts. The open cases then go into a worst-first heap. Each pass sets a bar just above
 * the worst counts, adds the rows of cases still under it, and puts back the rest.
 */
#include "core/evaluation/raise.h"

#include <algorithm>
#include <queue>
#include <tuple>
#include <vector>

#include "core/compute/progress.h"
#include "core/evaluation/abort_poll.h"
#include "core/evaluation/pattern_counter.h"

namespace sorvanta {

namespace {

using Counts = std::array<std::int32_t, 4>;  // c1..c4

Counts CountsOf(const WinPattern& p) { return {p.c[1], p.c[2], p.c[3], p.c[4]}; }

struct OpenCase {
  Counts counts;
  std::uint32_t seq;  // case order, for equal counts
};

}  // namespace

Status RaiseSystem(Workspace& ws, const CaseOptions& options, TuningSettings& tuning,
                   std::int64_t target, Progress& progress, RaiseResult& result) {
  result = RaiseResult{};
  std::unique_ptr<CaseRun> run;
  if (Status s = CaseRun::Prepare(ws, options, tuning.fromForeign, run); !s) return s;
  if (ws.system.Empty()) ws.system.Reset(ws.gameCount);
  // With zero minimums, the collecting run's Tuner adds rows only when rank1 is set.
  tuning.minimum = {0, 0, 0, 0};
  bool aborted = progress.ShouldAbort();

  // Both the collecting run and a single pass can walk millions of cases.
  AbortPoll poll(progress);
  PatternCounter counter(run->Space(), ws.system, run->MaxCases(), &poll);
  Tuner tuner(ws, *run, counter);
  // A negative target gives a limit of 0, so the Tuner adds no row.
  const auto limit = static_cast<std::size_t>(std::max<std::int64_t>(target, 0));
  const auto n = static_cast<std::size_t>(ws.gameCount);
  std::vector<OpenCase> open;
  std::vector<std::uint8_t> rows;  // the open cases' rows, back to back
  result.caseCount = static_cast<std::int32_t>(run->ForEachCase(
      [&](const std::uint8_t* row) {
        WinPattern pattern = counter.Evaluate(row);
        tuner.Apply(row, pattern, tuning, limit);
        if (pattern.c[0] == 0) {
          open.push_back({CountsOf(pattern), static_cast<std::uint32_t>(open.size())});
          rows.insert(rows.end(), row, row + n);
        }
        counter.Settle();
      },
      &poll));
  aborted = aborted || poll.Aborted();
  result.openCases = open.size();
  progress.Report(ws.system.Size());

  // Worst first: lowest counts, then case order.
  auto worse = [&](std::uint32_t a, std::uint32_t b) {
    // The greater comparison makes the priority queue a min-heap: its top holds the lowest counts,
    // and ties go to the smaller seq.
    return std::tie(open[a].counts, open[a].seq) > std::tie(open[b].counts, open[b].seq);
  };
  std::priority_queue<std::uint32_t, std::vector<std::uint32_t>, decltype(worse)> heap(worse);
  // Queueing millions of open cases takes a while too.
  for (std::uint32_t i = 0; i < open.size() && !poll.Add(AbortPoll::kCaseWork); ++i) heap.push(i);
  aborted = aborted || poll.Aborted();
  std::vector<std::uint32_t> kept;
  while (static_cast<std::int64_t>(ws.system.Size()) < target && !aborted && !heap.empty()) {
    const Counts first = open[heap.top()].counts;
    // Only c4 is raised; e.g. worst (0,1,3,2) gives bar (0,1,3,3), so cases now at (0,1,3,2) or
    // (0,1,2,9) get their row added.
    const Counts bar = {first[0], first[1], first[2], first[3] + 1};
    tuning.minimum = bar;
    poll.Ask();
    kept.clear();
    while (true) {
      const std::uint32_t i = heap.top();
      heap.pop();
      const std::uint8_t* row = &rows[static_cast<std::size_t>(i) * n];
      // Counts are taken again, since rows added earlier in this pass may have covered this case.
      const Counts now = CountsOf(counter.Evaluate(row));
      if (now >= bar) {
        open[i].counts = now;
        kept.push_back(i);
      } else {
        ws.system.Append({row, n});
        counter.Add({row, n});
      }
      counter.Settle();
      // Kept cases return to the heap only after the loop, so none is popped twice in one pass.
      if (poll.Add(AbortPoll::kCaseWork) || heap.empty() || open[heap.top()].counts > bar) break;
    }
    for (std::size_t k = 0; k < kept.size() && !poll.Add(AbortPoll::kCaseWork); ++k) {
      heap.push(kept[k]);
    }
    aborted = poll.Aborted();
    progress.Report(ws.system.Size());
  }
  result.rows = ws.system.Size();
  result.aborted = aborted;
  return Status::Ok();
}

}  // namespace sorvanta

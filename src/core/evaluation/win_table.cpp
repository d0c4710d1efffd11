#include "core/evaluation/win_table.h"

#include <algorithm>

#include "core/texts.h"
#include "core/workspace/workspace.h"

namespace sorvanta {

std::string RankName(int gameCount, int rank) {
  return std::to_string(gameCount - rank + 1) + "er";
}

std::string CaseCountText(std::int32_t cases) {
  return "Insgesamt " + std::to_string(cases) + " Fälle.";
}

Status RunWinTable(Workspace& ws, const CaseOptions& options, const TuningSettings& tuning,
                   WinTableResult& result) {
  result = WinTableResult{};
  std::unique_ptr<CaseRun> run;
  if (Status s = CaseRun::Prepare(ws, options, tuning.fromForeign, run); !s) return s;
  if (ws.system.Empty()) ws.system.Reset(ws.gameCount);
  const std::size_t rowsBefore = ws.system.Size();
  PatternCounter counter(run->Space(), ws.system, run->MaxCases());
  Tuner tuner(ws, *run, counter);

  // Nearly every case can have a pattern of its own, so they are gathered and sorted once.
  std::vector<std::array<std::int32_t, 6>> patterns;
  result.caseCount = static_cast<std::int32_t>(run->ForEachCase([&](const std::uint8_t* row) {
    WinPattern pattern = counter.Evaluate(row);
    tuner.Apply(row, pattern, tuning, std::numeric_limits<std::size_t>::max());
    patterns.push_back(pattern.c);
    counter.Settle();
  }));

  // Best first: descending (c0, .., c5).
  std::sort(patterns.begin(), patterns.end(), std::greater<>());
  for (std::size_t i = 0; i < patterns.size();) {
    std::size_t j = i;
    while (j < patterns.size() && patterns[j] == patterns[i]) ++j;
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
  result.rowsAdded = ws.system.Size() - rowsBefore;
  if (result.rowsAdded > 0) {
    result.message = Message{std::string(texts::kCaptionInformation),
                             std::string(texts::kRowsAddedDuringRun), MessageIcon::Information};
  }
  return Status::Ok();
}

std::int32_t RequiredRank1(bool rank1Ticked, std::int32_t stored) {
  if (!rank1Ticked) return 0;
  return stored < 2 ? 1 : stored;
}

Status SearchCases(Workspace& ws, const CaseOptions& options, const RequiredPattern& required,
                   std::vector<std::string>& cases) {
  cases.clear();
  std::unique_ptr<CaseRun> run;
  if (Status s = CaseRun::Prepare(ws, options, false, run); !s) return s;
  PatternCounter counter(run->Space(), ws.system, run->MaxCases());
  run->ForEachCase([&](const std::uint8_t* row) {
    const WinPattern pattern = counter.Evaluate(row);
    counter.Settle();
    if (!std::equal(required.begin(), required.end(), pattern.c.begin())) return;
    std::string text;
    for (int g = 0; g < run->Games(); ++g) text += static_cast<char>('0' + row[g]);
    cases.push_back(std::move(text));
  });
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

// Which rows go does not depend on the order of the cases: a row goes when some case lies
// within w - 1 of it. So the distance of every point to the nearest case is found in one walk
// over the space, and the rows are removed in one pass.
Status EliminateFromRank(Workspace& ws, const CaseOptions& options, int w,
                         EliminationResult& result) {
  result = EliminationResult{};
  std::unique_ptr<CaseRun> run;
  if (Status s = CaseRun::Prepare(ws, options, false, run); !s) return s;
  if (ws.system.Empty() || w < 1) return Status::Ok();
  const RowSpace& space = run->Space();
  const auto cap = static_cast<std::uint8_t>(w);
  std::vector<std::uint8_t> distance(space.Size(), cap);
  std::vector<std::uint64_t> queue;
  run->ForEachCase([&](const std::uint8_t* row) {
    const std::uint32_t code = space.Code(row);
    if (distance[code] == 0) return;
    distance[code] = 0;
    queue.push_back(RowSpace::Queued(code, space.Digits(code)));
  });
  space.SpreadDistances(distance, queue, cap);
  result.removed = ws.system.RemoveIf(
      [&](std::span<const std::uint8_t> row) { return distance[space.Code(row.data())] < cap; });
  if (result.removed > 0) {
    result.message = Message{std::string(texts::kCaptionInformation),
                             std::string(texts::kRowsRemovedDuringRun), MessageIcon::Information};
  }
  return Status::Ok();
}

}  // namespace sorvanta

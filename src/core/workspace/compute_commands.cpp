#include "core/workspace/compute_commands.h"

#include <functional>
#include <vector>

#include "core/compute/difference.h"
#include "core/compute/distribution.h"
#include "core/compute/expansion.h"
#include "core/compute/given_count.h"
#include "core/compute/guarantee.h"
#include "core/compute/progress.h"
#include "core/compute/smallest.h"
#include "core/files/system_file.h"
#include "core/filters/compiled_filter.h"
#include "core/filters/sign_change.h"
#include "core/texts.h"
#include "core/workspace/workspace.h"

namespace sorvanta {

namespace {

void IntoTendencyOrder(Workspace& ws) {
  for (int g = 0; g < ws.gameCount; ++g) SortTendencyOrder(ws.plan[static_cast<std::size_t>(g)]);
}

// The end of every computation: display order, then tendency order.
void RestoreOrder(Workspace& ws) {
  for (int g = 0; g < ws.gameCount; ++g) {
    SortDisplayOrder(ws.plan[static_cast<std::size_t>(g)]);
    SortTendencyOrder(ws.plan[static_cast<std::size_t>(g)]);
  }
}

bool Expand(Workspace& ws, Progress& progress) {
  RecomputeSignChangeMode(ws.filters, ws.gameCount);
  ws.ClearSystem();
  const CompiledFilter filter(ws.filters, ws.gameCount, CallerKind::FullSystemPass);
  return ExpandFullSystem(ws.plan, ws.gameCount, ws.FullSystem().size, filter, ws.system, progress)
      .aborted;
}

void PresenceCheck(Workspace& ws, ComputeOutcome& outcome) {
  MissingTips missing = CheckMissingTips(ws.plan, ws.gameCount, ws.system, ws.presence);
  if (missing.AnyMissing()) outcome.missing = std::move(missing);
}

// The reduction of guarantee mode: it replaces the filtered full system by rows that cover it
// within d games and notes an abort in the outcome.
using Reduction = std::function<void(Workspace&, int d, Progress&, ComputeOutcome&)>;

void ReduceGuarantee(Workspace& ws, int d, Progress& progress, ComputeOutcome& outcome) {
  outcome.aborted = ReduceToGuarantee(ws.system, d, progress) || outcome.aborted;
}

// The reduction or selection that follows the filters in "Start" and "Filtern".
void Limit(Workspace& ws, const ComputeSettings& settings, std::int32_t count, Progress& progress,
           const Reduction& reduce, ComputeOutcome& outcome) {
  if (settings.limitation == Limitation::GivenCount) {
    const Status s = SelectGivenCount(ws.system, count, settings.seed.value_or(ClockSeed()));
    if (!s) outcome.message = s.message();
  } else if (settings.wrongGames > 0) {
    reduce(ws, settings.wrongGames, progress, outcome);
  }
}

// The given count and the guarantee are read before anything changes; a text that is no count,
// or a guarantee outside the five the main window offers, stops the command.
bool ReadCount(const ComputeSettings& settings, std::int32_t& count, ComputeOutcome& outcome) {
  if (settings.limitation != Limitation::GivenCount) {
    if (settings.wrongGames >= 0 && settings.wrongGames <= kMostWrongGames) return true;
    outcome.message = Message{std::string(texts::kCaptionProblem),
                              std::string(texts::kGuaranteeOutOfRange), MessageIcon::Error};
    return false;
  }
  if (Status s = ReadGivenCount(settings.countText, count); !s) {
    outcome.message = s.message();
    return false;
  }
  return true;
}

// The smallest system in place of the guarantee reduction.
Reduction SmallestReduction(const SmallestBudget& budget) {
  return [&budget](Workspace& ws, int d, Progress& progress, ComputeOutcome& outcome) {
    // What a cut-short expansion found covers no filtered full system: nothing stays, as with
    // the guarantee reduction.
    if (outcome.aborted) {
      ws.system.Clear();
      return;
    }
    // The expansion reports in tens; the search starts from exactly this many rows.
    progress.Report(ws.system.Size());
    if (auto* search = dynamic_cast<SmallestSearchProgress*>(&progress)) {
      search->SearchBegins(budget);
    }
    const std::vector<std::uint8_t> favourite = FirstChoiceRow(ws.plan, ws.gameCount);
    const SmallestOutcome smallest = ReduceToSmallest(ws.system, d, budget, progress, favourite);
    if (!smallest.status) outcome.message = smallest.status.message();
    outcome.aborted = smallest.aborted || outcome.aborted;
  };
}

// "Start" in either mode, with the reduction guarantee mode uses.
ComputeOutcome Start(Workspace& ws, const ComputeSettings& settings, Progress& progress,
                     const Reduction& reduce) {
  ComputeOutcome outcome;
  std::int32_t count = 0;
  if (!ReadCount(settings, count, outcome)) return outcome;
  if (ws.FullSystem().complete) {
    IntoTendencyOrder(ws);
    outcome.aborted = Expand(ws, progress);
    Limit(ws, settings, count, progress, reduce, outcome);
    outcome.computed = true;
  }
  PresenceCheck(ws, outcome);
  RestoreOrder(ws);
  return outcome;
}

}  // namespace

ComputeOutcome RunStart(Workspace& ws, const ComputeSettings& settings, Progress& progress) {
  return Start(ws, settings, progress, ReduceGuarantee);
}

ComputeOutcome RunSmallest(Workspace& ws, int wrongGames, const SmallestBudget& budget,
                           Progress& progress) {
  ComputeSettings settings;
  settings.wrongGames = wrongGames;
  return Start(ws, settings, progress, SmallestReduction(budget));
}

ComputeOutcome RunFilter(Workspace& ws, const ComputeSettings& settings) {
  ComputeOutcome outcome;
  std::int32_t count = 0;
  if (!ReadCount(settings, count, outcome)) return outcome;
  if (!ws.system.Empty() && ws.system.RowLength() != ws.gameCount) {
    outcome.message = GameCountMismatchMessage();
    return outcome;
  }
  const CompiledFilter filter(ws.filters, ws.gameCount, CallerKind::FilterPass);
  if (!filter.AlwaysPasses()) {
    CompiledFilter::Cursor cursor;
    ws.system.RemoveIf(
        [&](std::span<const std::uint8_t> row) { return !filter.Passes(row.data(), cursor); });
  }
  NoProgress hidden;
  Limit(ws, settings, count, hidden, ReduceGuarantee, outcome);
  outcome.computed = true;
  return outcome;
}

ComputeOutcome RunDifference(Workspace& ws, int difference, Progress& progress) {
  ComputeOutcome outcome;
  if (ws.FullSystem().complete) {
    IntoTendencyOrder(ws);
    outcome.aborted = Expand(ws, progress);
    if (Status s = BuildDifferenceSystem(ws.system, difference, ws.gameCount, progress); !s) {
      outcome.message = s.message();
    }
    outcome.computed = true;
  }
  PresenceCheck(ws, outcome);
  RestoreOrder(ws);
  return outcome;
}

ComputeOutcome RunDistribution(Workspace& ws, const std::string& countText, Progress& progress) {
  ComputeOutcome outcome;
  if (!ws.FullSystem().complete) return outcome;
  std::int32_t count = 0;
  if (Status s = ReadGivenCount(countText, count); !s) {
    outcome.message = s.message();
    return outcome;
  }
  // The targets are taken with the entries in sign order, and the expansion starts from there.
  for (int g = 0; g < ws.gameCount; ++g) {
    SortSignOrder(ws.plan[static_cast<std::size_t>(g)]);
    SortTendencyOrder(ws.plan[static_cast<std::size_t>(g)]);
  }
  outcome.aborted = Expand(ws, progress);
  if (Status s = DistributeByTipPlan(ws.system, ws.plan, ws.gameCount, count); !s) {
    outcome.message = s.message();
  }
  outcome.computed = true;
  PresenceCheck(ws, outcome);
  RestoreOrder(ws);
  return outcome;
}

}  // namespace sorvanta

/*
 * Wraps the win table window's runs as workspace commands that say whether the system's rows
 * changed. The table and the elimination judge this from the result's counters after a successful
 * Status, the raise from the row count before and after, and the case search never touches the
 * system.
 */
#include "core/workspace/evaluation_commands.h"

#include <string>

#include "core/texts.h"
#include "core/workspace/workspace.h"

namespace sorvanta {

namespace {

Touched SystemIf(bool changed) { return changed ? Touched::System : Touched::None; }

}  // namespace

Outcome RunTable(Workspace& ws, const CaseOptions& options, const TuningSettings& tuning,
                 Progress& progress, WinTableResult& result) {
  const Status s = RunWinTable(ws, options, tuning, progress, result);
  if (!s) return Outcome::Of(Touched::None, s);
  return Outcome{SystemIf(result.rowsAdded > 0), result.message};
}

Outcome SearchForCases(Workspace& ws, const CaseOptions& options, const RequiredPattern& required,
                       Progress& progress, FoundCases& found) {
  return Outcome::Of(Touched::None, SearchCases(ws, options, required, progress, found));
}

Outcome RaiseToTarget(Workspace& ws, const CaseOptions& options, TuningSettings& tuning,
                      std::int64_t target, Progress& progress, RaiseResult& result) {
  // Comparing sizes marks the system touched even when the raise fails or is aborted after adding
  // rows.
  const std::size_t before = ws.system.Size();
  const Status s = RaiseSystem(ws, options, tuning, target, progress, result);
  return Outcome::Of(SystemIf(ws.system.Size() != before), s);
}

Outcome EliminateRankRows(Workspace& ws, const CaseOptions& options, int w, Progress& progress,
                          EliminationResult& result) {
  const Status s = EliminateFromRank(ws, options, w, progress, result);
  if (!s) return Outcome::Of(Touched::None, s);
  // An abort reports no change and replaces the result's message with the information note.
  if (result.aborted) {
    return Outcome{Touched::None,
                   Message{std::string(texts::kCaptionInformation),
                           std::string(kEliminationAborted), MessageIcon::Information}};
  }
  return Outcome{SystemIf(result.removed > 0), result.message};
}

}  // namespace sorvanta

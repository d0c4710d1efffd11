#pragma once

#include <cstdint>
#include <string_view>

#include "core/evaluation/raise.h"
#include "core/evaluation/win_table.h"
#include "core/workspace/outcome.h"

namespace sorvanta {

struct Workspace;
class Progress;

// The runs of the win table window ("Systemtuning / Gewinngarantietabelle") as commands on the
// workspace. Each reports Touched::System when rows were added or removed, so the main window's
// "Systemgröße:" and its row grid follow, and hands on the message the window shows. A refused
// run ("Spielezahlen stimmen nicht überein") changes nothing and carries its message.

// "OK": the table with the tuning rules. The rows-added message when the rules added rows.
Outcome RunTable(Workspace& ws, const CaseOptions& options, const TuningSettings& tuning,
                 Progress& progress, WinTableResult& result);

// "Fall suchen": the cases with the required pattern; the system stays as it is.
Outcome SearchForCases(Workspace& ws, const CaseOptions& options, const RequiredPattern& required,
                       Progress& progress, FoundCases& found);

// "Hochfahren auf": the system raised towards the target row count. The rank minimums end as
// the last pass set them. No message: an abort keeps the rows added so far.
Outcome RaiseToTarget(Workspace& ws, const CaseOptions& options, TuningSettings& tuning,
                      std::int64_t target, Progress& progress, RaiseResult& result);

// "Eliminieren ab Rang" with the limit w (1 to 5): the rows-removed message when rows went, and a
// note that nothing was removed when the run was aborted.
Outcome EliminateRankRows(Workspace& ws, const CaseOptions& options, int w, Progress& progress,
                          EliminationResult& result);

// What an aborted elimination tells the user.
inline constexpr std::string_view kEliminationAborted =
    "Abgebrochen: es wurden keine Reihen entfernt.";

}  // namespace sorvanta

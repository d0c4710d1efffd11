#pragma once

// The win table, its tuning, the raise, the case search and the elimination written plainly:
// every case compared with every row, every foreign row scanned. Slow on purpose.

#include <string>
#include <vector>

#include "core/evaluation/raise.h"
#include "core/evaluation/win_table.h"
#include "core/workspace/workspace.h"

namespace sorvanta::reference {

WinTableResult RunWinTable(Workspace& ws, const CaseOptions& options, const TuningSettings& tuning);
std::vector<std::string> SearchCases(Workspace& ws, const CaseOptions& options,
                                     const RequiredPattern& required);
std::size_t EliminateFromRank(Workspace& ws, const CaseOptions& options, int w);
// Aborts after the given number of questions (-1: never).
RaiseResult RaiseSystem(Workspace& ws, const CaseOptions& options, TuningSettings& tuning,
                        std::int64_t target, long abortAfter);

}  // namespace sorvanta::reference

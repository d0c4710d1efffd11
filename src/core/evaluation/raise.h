#pragma once

#include <array>
#include <cstdint>

#include "core/evaluation/case_run.h"
#include "core/evaluation/tuning.h"
#include "core/result.h"

namespace sorvanta {

class Progress;

struct RaiseResult {
  std::int32_t caseCount = 0;  // of the collecting run
  std::size_t openCases = 0;   // cases without a rank-1 row after it
  std::size_t rows = 0;        // rows of the system at the end
  bool aborted = false;
};

// "Hochfahren auf": collects the cases without a rank-1 row, then, pass after pass while the
// system has fewer rows than the target, adds the cases that are covered worst. The rank
// minimums of the tuning settings end as the last pass set them. progress.ShouldAbort() is the
// "Abbruch" button, asked before the collecting run (the run still completes, then no pass
// follows), at the start of every pass, and every few milliseconds of work during the collecting
// run and the passes; an abort stops the run or the pass after the case at hand, and the rows
// added so far stay. Report gets the row count after every pass. Open cases that are covered
// equally are taken in case order.
Status RaiseSystem(Workspace& ws, const CaseOptions& options, TuningSettings& tuning,
                   std::int64_t target, Progress& progress, RaiseResult& result);

}  // namespace sorvanta

#pragma once

#include <array>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "core/evaluation/case_run.h"
#include "core/evaluation/pattern_counter.h"
#include "core/evaluation/tuning.h"
#include "core/result.h"

namespace sorvanta {

struct Workspace;
class Progress;

struct PatternLine {
  WinPattern pattern;
  std::int32_t cases = 0;
  friend bool operator==(const PatternLine&, const PatternLine&) = default;
};

struct WinTableResult {
  std::int32_t caseCount = 0;       // cases walked, all of them unless aborted
  std::vector<PatternLine> lines;   // best pattern first
  std::array<double, 5> percent{};  // best win at rank 1..5, in percent of the cases
  std::size_t rowsAdded = 0;        // by the tuning rules
  std::optional<Message> message;   // "Während des Durchlaufes wurden Reihen zugefügt. …"
  // Stopped by "Abbruch": a table of some of the cases would read as the whole, so there are no
  // lines and no percentages. Rows the tuning rules added so far stay, with their message.
  bool aborted = false;
};

// The table run ("OK"): every case against the system, with the tuning rules.
Status RunWinTable(Workspace& ws, const CaseOptions& options, const TuningSettings& tuning,
                   WinTableResult& result);
// The same with "Abbruch": progress.ShouldAbort() is asked every few milliseconds of work, during
// the walk over the cases and while the patterns are sorted; Advance tells how many candidates
// of the full system are walked, Report the rows of the system.
Status RunWinTable(Workspace& ws, const CaseOptions& options, const TuningSettings& tuning,
                   Progress& progress, WinTableResult& result);

// The rank names of the table: "11er" .. for game count 11.
std::string RankName(int gameCount, int rank);
// "Insgesamt 1234 Fälle."
std::string CaseCountText(std::int32_t cases);

// The pattern "Fall suchen" looks for: r0 (rank 1) .. r4 (rank 5); c5 is not compared.
using RequiredPattern = std::array<std::int32_t, 5>;
// r0 from the rank-1 box and the stored rank-1 requirement.
std::int32_t RequiredRank1(bool rank1Ticked, std::int32_t stored);
// "Fall suchen": the cases with the required pattern, as digit strings in case order.
Status SearchCases(Workspace& ws, const CaseOptions& options, const RequiredPattern& required,
                   std::vector<std::string>& cases);
struct FoundCases {
  std::vector<std::string> cases;
  bool aborted = false;  // stopped by "Abbruch": no cases, the list would be a part only
};
// The same with "Abbruch", asked every few milliseconds of the walk.
Status SearchCases(Workspace& ws, const CaseOptions& options, const RequiredPattern& required,
                   Progress& progress, FoundCases& found);

// A click on a line of the table: the line becomes the required pattern.
struct TableClick {
  std::array<std::int32_t, 4> minimum{};  // rank-2 .. rank-5 spin edits
  bool rank1 = false;
  std::optional<std::int32_t> storedRank1;  // set when column 0 is at least 1
};
TableClick ClickOnLine(const PatternLine& line);

// "Eliminieren ab Rang": removes every row that wins at rank 1..w in some case.
struct EliminationResult {
  std::size_t removed = 0;
  std::optional<Message> message;  // "Es wurden Reihen entfernt. …"
  bool aborted = false;            // stopped by "Abbruch": the system is as it was
};
Status EliminateFromRank(Workspace& ws, const CaseOptions& options, int w,
                         EliminationResult& result);
// The same with "Abbruch", asked every few milliseconds of the walk over the cases and of the
// search for the rows near them. Rows go only once every case has been seen, so an aborted
// elimination removes nothing.
Status EliminateFromRank(Workspace& ws, const CaseOptions& options, int w, Progress& progress,
                         EliminationResult& result);

}  // namespace sorvanta

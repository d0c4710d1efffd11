/*
 * Runs the evaluation commands (win table, case search, raise to a target, rank elimination) on
 * small workspaces and checks the Outcome each returns. Each check covers which part it reports
 * touched, how many rows the system holds afterwards, and the text of any message. Each case
 * starts from a fresh NineCases workspace with its own RecordingProgress, so no run sees another's
 * rows. Separate tests cover an elimination aborted at its first progress question and rows whose
 * game count differs from the plan's.
 */
#include "core/workspace/evaluation_commands.h"

#include <gtest/gtest.h>

#include "core/compute/progress.h"
#include "core/workspace/workspace.h"
#include "tests/core/compute/compute_test_support.h"

namespace sorvanta {
namespace {

// The one set of case options passed to every command call in this file.
constexpr CaseOptions kAllCases{false, 0, false};

// Two games with three tips, nine cases; the system holds the base row and a row outside the
// plan.
Workspace NineCases() {
  // Games 1 and 2 get "531" and the other nine get "100", so the plan has 3 × 3 × 1⁹ = 9 cases.
  std::vector<std::string> tendencies = {"531", "531"};
  tendencies.resize(11, "100");
  Workspace ws;
  ws.plan = test::PlanFromTendencies(tendencies);
  ws.system.Append(std::vector<std::uint8_t>(11, 1));
  ws.system.Append(std::vector<std::uint8_t>(11, 2));
  return ws;
}

// Each run says it touched the system exactly when rows came or went, and hands on its message.
TEST(EvaluationCommands, TouchTheSystemOnlyWhenRowsChange) {
  // rows is the expected system size afterwards; message is the expected text, or nullptr when no
  // message may come.
  struct Case {
    const char* name;
    std::function<Outcome(Workspace&, Progress&)> run;
    Touched touched;
    std::size_t rows;
    const char* message;
    bool atLeast = false;  // a pass of the raise may add more rows than the target asks
  };
  // With the rank-1 rule, the table run grows the two rows to ten and asks for a repeat. Raising
  // to 1 asks for fewer rows than the two present, so nothing changes. Eliminating from rank 1
  // leaves one row.
  const Case cases[] = {
      {"table",
       [](Workspace& ws, Progress& p) {
         WinTableResult r;
         return RunTable(ws, kAllCases, {}, p, r);
       },
       Touched::None, 2, nullptr},
      {"table with the rank-1 rule",
       [](Workspace& ws, Progress& p) {
         WinTableResult r;
         TuningSettings tuning;
         tuning.rank1 = true;
         return RunTable(ws, kAllCases, tuning, p, r);
       },
       Touched::System, 10,
       "Während des Durchlaufes wurden Reihen zugefügt. Um Gewinntabelle zu aktualisieren, "
       "Vorgang bitte wiederholen."},
      {"search",
       [](Workspace& ws, Progress& p) {
         FoundCases found;
         return SearchForCases(ws, kAllCases, {1, 0, 0, 0, 0}, p, found);
       },
       Touched::None, 2, nullptr},
      {"raise to 5",
       [](Workspace& ws, Progress& p) {
         TuningSettings tuning;
         RaiseResult r;
         return RaiseToTarget(ws, kAllCases, tuning, 5, p, r);
       },
       Touched::System, 5, nullptr, true},
      {"raise to fewer rows than there are",
       [](Workspace& ws, Progress& p) {
         TuningSettings tuning;
         RaiseResult r;
         return RaiseToTarget(ws, kAllCases, tuning, 1, p, r);
       },
       Touched::None, 2, nullptr},
      {"eliminate from rank 1",
       [](Workspace& ws, Progress& p) {
         EliminationResult r;
         return EliminateRankRows(ws, kAllCases, 1, p, r);
       },
       Touched::System, 1,
       "Es wurden Reihen entfernt. Um Gewinntabelle zu aktualisieren, Vorgang bitte wiederholen."},
      {"eliminate, no row near a case",
       [](Workspace& ws, Progress& p) {
         // Reset(11) empties the system for eleven games, leaving only the row of 2s. A rank-2
         // elimination then finds no row to remove.
         ws.system.Reset(11);
         ws.system.Append(std::vector<std::uint8_t>(11, 2));
         EliminationResult r;
         return EliminateRankRows(ws, kAllCases, 2, p, r);
       },
       Touched::None, 1, nullptr},
  };
  for (const Case& c : cases) {
    // Labels every failure below with the case name, since the cases share one loop.
    SCOPED_TRACE(c.name);
    Workspace ws = NineCases();
    test::RecordingProgress progress;
    const Outcome outcome = c.run(ws, progress);
    EXPECT_EQ(outcome.touched, c.touched);
    if (c.atLeast) {
      EXPECT_GE(ws.system.Size(), c.rows);
    } else {
      EXPECT_EQ(ws.system.Size(), c.rows);
    }
    // When no message is expected, the optional must be empty; otherwise it must exist before its
    // text is read.
    if (c.message == nullptr) {
      EXPECT_FALSE(outcome.message);
    } else {
      ASSERT_TRUE(outcome.message);
      EXPECT_EQ(outcome.message->text, c.message);
    }
    EXPECT_FALSE(ws.modified);  // rows are not the tip plan or its filters
  }
}

TEST(EvaluationCommands, AnAbortedEliminationSaysNothingWasRemoved) {
  // Eleven three-way games: enough cases for the run to be asked.
  Workspace ws;
  // Eleven games with three tips each give 3¹¹ = 177147 cases.
  ws.plan = test::PlanFromTendencies(std::vector<std::string>(11, "531"));
  ws.system.Append(std::vector<std::uint8_t>(11, 1));
  test::RecordingProgress progress(0);  // "Abbruch" at the first question
  EliminationResult result;
  const Outcome outcome = EliminateRankRows(ws, kAllCases, 1, progress, result);
  // An aborted run removes nothing: the row stays and the message says so.
  EXPECT_EQ(outcome.touched, Touched::None);
  EXPECT_EQ(ws.system.Size(), 1u);
  ASSERT_TRUE(outcome.message);
  EXPECT_EQ(outcome.message->text, "Abgebrochen: es wurden keine Reihen entfernt.");
}

TEST(EvaluationCommands, RowsOfAnotherGameCountAreRefusedWithTheirMessage) {
  Workspace ws = NineCases();
  // The system is reset to twelve games while the plan keeps eleven, which both commands must
  // refuse.
  ws.system.Reset(12);
  ws.system.Append(std::vector<std::uint8_t>(12, 1));
  test::RecordingProgress progress;
  WinTableResult table;
  EliminationResult eliminated;
  // Both commands run, in this order, before the loop checks their outcomes. Neither may touch the
  // system, and the single twelve-game row must survive both.
  for (const Outcome& outcome : {RunTable(ws, kAllCases, {}, progress, table),
                                 EliminateRankRows(ws, kAllCases, 1, progress, eliminated)}) {
    EXPECT_EQ(outcome.touched, Touched::None);
    ASSERT_TRUE(outcome.message);
    EXPECT_EQ(outcome.message->text, "Spielezahlen stimmen nicht überein");
  }
  EXPECT_EQ(ws.system.Size(), 1u);
}

}  // namespace
}  // namespace sorvanta

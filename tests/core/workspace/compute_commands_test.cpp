#include "core/workspace/compute_commands.h"

#include <gtest/gtest.h>

#include "core/workspace/workspace.h"
#include "tests/core/compute/compute_test_support.h"
#include "tests/system_support.h"

namespace sorvanta {
namespace {

// The evening of the overview: 11 games, two of them with two tips.
Workspace Evening() {
  Workspace ws;
  NewPlan(ws);
  for (int g = 0; g < 11; ++g) ws.plan[static_cast<std::size_t>(g)].EntryOf(1).tendency = 3;
  ws.plan[0].EntryOf(0).tendency = 2;
  ws.plan[5].EntryOf(2).tendency = 1;
  return ws;
}

TEST(Commands, StartReducesAndRestoresTheOrder) {
  Workspace ws = Evening();
  EXPECT_EQ(ws.StatusLine(), "VOLLSYSTEM: 4 Reihen");
  ComputeSettings settings;
  settings.wrongGames = 1;  // 10 right
  test::RecordingProgress progress;
  const ComputeOutcome outcome = RunStart(ws, settings, progress);
  EXPECT_TRUE(outcome.computed);
  EXPECT_FALSE(outcome.missing);
  EXPECT_EQ(ws.system.Size(), 2u);  // two rows cover the four within one game
  for (int g = 0; g < 11; ++g) {
    EXPECT_EQ(ws.plan[static_cast<std::size_t>(g)].entries[0].sign, 1) << g;  // highest first
  }

  settings.wrongGames = 0;
  RunStart(ws, settings, progress);
  EXPECT_EQ(ws.system.Size(), 4u);
}

TEST(Commands, AGuaranteeOutsideTheFiveIsRefusedBeforeAnythingChanges) {
  for (const int wrong : {-1, 5, 11}) {
    Workspace ws = Evening();
    ws.system = test::NumberedRows(3, 11);
    ComputeSettings settings;
    settings.wrongGames = wrong;
    test::RecordingProgress progress;
    for (const ComputeOutcome& outcome :
         {RunStart(ws, settings, progress), RunFilter(ws, settings)}) {
      EXPECT_FALSE(outcome.computed) << wrong;
      ASSERT_TRUE(outcome.message) << wrong;
      EXPECT_EQ(outcome.message->caption, "Problem");
    }
    EXPECT_EQ(ws.system.Size(), 3u);  // never silently "no reduction"
  }
}

TEST(Commands, GivenCountIsReadBeforeAnythingChanges) {
  Workspace ws = Evening();
  ComputeSettings settings;
  settings.limitation = Limitation::GivenCount;
  settings.countText = "";
  test::RecordingProgress progress;
  ComputeOutcome outcome = RunStart(ws, settings, progress);
  ASSERT_TRUE(outcome.message);
  EXPECT_FALSE(outcome.computed);
  EXPECT_EQ(progress.questions, 0);

  settings.countText = "4";
  outcome = RunStart(ws, settings, progress);
  ASSERT_TRUE(outcome.message);
  EXPECT_EQ(outcome.message->text,
            "Vorgegebene Zahl ist größer als Vollsystem nach Filterdurchlauf");
  EXPECT_EQ(ws.system.Size(), 4u);

  settings.countText = "3";
  settings.seed = 42;
  outcome = RunStart(ws, settings, progress);
  EXPECT_FALSE(outcome.message);
  EXPECT_EQ(ws.system.Size(), 3u);
}

TEST(Commands, IncompletePlanRunsOnlyThePresenceCheck) {
  Workspace ws;
  NewPlan(ws);
  ws.plan[0].EntryOf(1).tendency = 1;
  test::RecordingProgress progress;
  const ComputeOutcome outcome = RunStart(ws, {}, progress);
  EXPECT_FALSE(outcome.computed);
  ASSERT_TRUE(outcome.missing);  // the empty system lacks the one selected tip
  ASSERT_EQ(outcome.missing->games.size(), 11u);
  EXPECT_EQ(outcome.missing->games[0].tips, (std::vector<ShownTip>{{1, true}}));

  const ComputeOutcome distribution = RunDistribution(ws, "10", progress);
  EXPECT_FALSE(distribution.computed);
  EXPECT_FALSE(distribution.missing);  // no presence check here
}

TEST(Commands, AbortedExpansionLeavesAnEmptyGuaranteeSystem) {
  Workspace ws = Evening();
  for (int g = 0; g < 11; ++g) ws.plan[static_cast<std::size_t>(g)].EntryOf(2).tendency = 1;
  ComputeSettings settings;
  settings.wrongGames = 2;
  test::RecordingProgress progress(2);
  const ComputeOutcome outcome = RunStart(ws, settings, progress);
  EXPECT_TRUE(outcome.aborted);
  EXPECT_TRUE(ws.system.Empty());

  settings.wrongGames = 0;  // the rows found so far stay
  test::RecordingProgress again(2);
  RunStart(ws, settings, again);
  EXPECT_FALSE(ws.system.Empty());
}

TEST(Commands, FilterDifferenceAndDistribution) {
  Workspace ws = Evening();
  test::RecordingProgress progress;
  RunStart(ws, {}, progress);
  ws.filters.signChange = {0, 0, 0, 10, 0};  // only rows without any change pass
  ComputeOutcome filtered = RunFilter(ws, {});
  EXPECT_TRUE(filtered.computed);
  EXPECT_EQ(ws.system.Size(), 1u);

  ws.filters.signChange = {0, 10, 0, 10, 0};
  const ComputeOutcome difference = RunDifference(ws, 2, progress);
  EXPECT_TRUE(difference.computed);
  EXPECT_EQ(ws.system.Size(), 2u);  // the first row and the one two games away

  const ComputeOutcome distributed = RunDistribution(ws, "2", progress);
  EXPECT_TRUE(distributed.computed);
  EXPECT_EQ(ws.system.Size(), 2u);

  ws.system.Reset(12);
  ws.system.Append(std::vector<std::uint8_t>(12, 1));
  const ComputeOutcome refused = RunFilter(ws, {});
  ASSERT_TRUE(refused.message);
  EXPECT_EQ(refused.message->text, "Spielezahlen stimmen nicht überein");
}

}  // namespace
}  // namespace sorvanta

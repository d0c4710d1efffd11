#include "core/workspace/compute_commands.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "core/compute/smallest.h"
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
         {RunStart(ws, settings, progress), RunFilter(ws, settings),
          RunSmallest(ws, wrong, SmallestBudget{1, 10, 1}, progress)}) {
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

// 11 games: the first `wide` with all three tips, the next `two` with two, the rest with one;
// the first choices 1 1 2 2 1 1 2 2 1 1 2 change sign five times.
Workspace Wide(int wide, int two) {
  Workspace ws;
  NewPlan(ws);
  for (int g = 0; g < 11; ++g) {
    auto& slot = ws.plan[static_cast<std::size_t>(g)];
    const int first = (g / 2) % 2 == 0 ? 1 : 2;
    slot.EntryOf(first).tendency = 5;
    if (g < wide + two) slot.EntryOf(0).tendency = 3;
    if (g < wide) slot.EntryOf(first == 1 ? 2 : 1).tendency = 1;
  }
  return ws;
}

// The filtered full system: what both reductions must cover.
TipSystem Candidates(Workspace ws) {
  test::RecordingProgress progress;
  ComputeSettings all;
  RunStart(ws, all, progress);
  return ws.system;
}

bool HasRow(const TipSystem& system, const std::vector<std::uint8_t>& row) {
  for (std::size_t i = 0; i < system.Size(); ++i) {
    if (std::ranges::equal(system.Row(i), row)) return true;
  }
  return false;
}

TEST(Commands, SmallestCoversEveryCandidateWithNoMoreRowsThanStart) {
  struct Case {
    const char* name;
    int wide, two;
    int wrong;
    bool signChange;  // 4 to 6 changes of sign along the row: no whole product
  };
  const Case cases[] = {
      {"whole product, 1 wrong", 5, 0, 1, false}, {"whole product, 2 wrong", 4, 3, 2, false},
      {"filtered, 1 wrong", 4, 3, 1, true},       {"filtered, 2 wrong", 5, 2, 2, true},
      {"filtered, 3 wrong", 5, 2, 3, true},       {"no reduction", 3, 1, 0, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Workspace plan = Wide(c.wide, c.two);
    if (c.signChange) plan.filters.signChange = {4, 6, 0, 10, 0};
    const TipSystem candidates = Candidates(plan);
    ASSERT_GT(candidates.Size(), 1u);

    Workspace guarantee = plan;
    ComputeSettings settings;
    settings.wrongGames = c.wrong;
    test::RecordingProgress progress;
    RunStart(guarantee, settings, progress);

    Workspace ws = plan;
    const ComputeOutcome outcome = RunSmallest(ws, c.wrong, SmallestBudget{60, 50, 7}, progress);
    EXPECT_TRUE(outcome.computed);
    EXPECT_FALSE(outcome.aborted);
    EXPECT_FALSE(outcome.message);
    EXPECT_TRUE(VerifyCover(candidates, ws.system, c.wrong));
    EXPECT_LE(ws.system.Size(), guarantee.system.Size());
    if (c.wrong == 0) {
      EXPECT_EQ(ws.system, candidates);
    } else {
      EXPECT_LT(ws.system.Size(), candidates.Size());
    }
    const std::vector<std::uint8_t> favourite = FirstChoiceRow(plan.plan, plan.gameCount);
    ASSERT_TRUE(HasRow(candidates, favourite));
    EXPECT_TRUE(HasRow(ws.system, favourite));
    // The entries back in display, then tendency order, as after "Start".
    for (int g = 0; g < 11; ++g) {
      EXPECT_EQ(ws.plan[static_cast<std::size_t>(g)].entries,
                guarantee.plan[static_cast<std::size_t>(g)].entries)
          << g;
    }

    // The same steps and seed give the same rows.
    Workspace again = plan;
    RunSmallest(again, c.wrong, SmallestBudget{60, 50, 7}, progress);
    EXPECT_EQ(again.system, ws.system);
  }
}

TEST(Commands, SmallestChecksTheMissingTipsAsStartDoes) {
  // Only rows without a change of sign pass: the 0 of game 1 and the 2 of game 6 never occur.
  Workspace plan = Evening();
  plan.filters.signChange = {0, 0, 0, 10, 0};
  Workspace start = plan;
  ComputeSettings settings;
  settings.wrongGames = 1;
  test::RecordingProgress progress;
  const ComputeOutcome expected = RunStart(start, settings, progress);
  ASSERT_TRUE(expected.missing);
  const ComputeOutcome outcome = RunSmallest(plan, 1, SmallestBudget{1, 10, 1}, progress);
  ASSERT_TRUE(outcome.missing);
  EXPECT_EQ(outcome.missing->games, expected.missing->games);
  EXPECT_EQ(plan.system, start.system);

  // An incomplete plan: nothing is computed, the check runs on the system as it stands.
  Workspace incomplete;
  NewPlan(incomplete);
  incomplete.plan[0].EntryOf(1).tendency = 1;
  incomplete.system = test::System({"00000000000", "22222222222"});
  const ComputeOutcome skipped = RunSmallest(incomplete, 1, SmallestBudget{1, 10, 1}, progress);
  EXPECT_FALSE(skipped.computed);
  EXPECT_TRUE(skipped.missing);
  EXPECT_EQ(skipped.AsOutcome().touched, Touched::None);
  EXPECT_EQ(incomplete.system.Size(), 2u);
}

// Hears when the search begins and presses "Abbruch" after a number of questions from then on
// (or during the expansion when `inExpansion` is set).
class SearchAbort final : public SmallestSearchProgress {
 public:
  SearchAbort(long after, bool inExpansion) : after_(after), inExpansion_(inExpansion) {}
  void SearchBegins(const SmallestBudget& budget) override {
    ++searches;
    seconds = budget.seconds;
  }
  void Report(std::size_t count) override { (searches > 0 ? best : expanded).push_back(count); }
  bool ShouldAbort() override {
    if (searches == 0 && !inExpansion_) return false;
    return ++questions_ > after_;
  }
  int searches = 0;
  double seconds = 0;
  std::vector<std::size_t> expanded;
  std::vector<std::size_t> best;

 private:
  long after_;
  bool inExpansion_;
  long questions_ = 0;
};

TEST(Commands, AnAbortedSmallestSystemIsStillACover) {
  Workspace plan = Wide(5, 3);
  plan.filters.signChange = {4, 6, 0, 10, 0};
  const TipSystem candidates = Candidates(plan);
  for (const long after : {0L, 1L, 3L, 20L, 200L}) {
    SCOPED_TRACE(after);
    Workspace ws = plan;
    SearchAbort progress(after, false);
    // Far more time than the test takes: only "Abbruch" ends the search.
    const ComputeOutcome outcome = RunSmallest(ws, 1, SmallestBudget{3600, 0, 1}, progress);
    EXPECT_TRUE(outcome.aborted);
    EXPECT_TRUE(outcome.computed);
    EXPECT_EQ(progress.searches, 1);
    EXPECT_EQ(progress.seconds, 3600);
    ASSERT_FALSE(progress.expanded.empty());
    EXPECT_EQ(progress.expanded.back(), candidates.Size());  // the search starts from all of them
    EXPECT_TRUE(VerifyCover(candidates, ws.system, 1));
    if (after == 0) {
      EXPECT_EQ(ws.system, candidates);  // stopped before the first cover
    } else {
      ASSERT_FALSE(progress.best.empty());
      EXPECT_EQ(progress.best.back(), ws.system.Size());
      EXPECT_LT(ws.system.Size(), candidates.Size());
    }
    EXPECT_EQ(outcome.AsOutcome().touched, Touched::System);
  }

  // Stopped while the full system is still being built: nothing covers it yet, and the system
  // stays empty as after "Garantiesystem".
  Workspace ws = plan;
  SearchAbort early(0, true);
  const ComputeOutcome outcome = RunSmallest(ws, 1, SmallestBudget{3600, 0, 1}, early);
  EXPECT_TRUE(outcome.aborted);
  EXPECT_EQ(early.searches, 0);
  EXPECT_TRUE(ws.system.Empty());
  EXPECT_TRUE(outcome.missing);
}

}  // namespace
}  // namespace sorvanta

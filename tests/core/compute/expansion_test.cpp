#include "core/compute/expansion.h"

#include <gtest/gtest.h>

#include "tests/core/compute/compute_test_support.h"
#include "tests/reference/compute_reference.h"

namespace sorvanta {
namespace {

TipSystem Expand(const TipPlan& plan, int games, Progress& progress, const FilterSettings& f = {}) {
  TipSystem system(games);
  const CompiledFilter filter(f, games, CallerKind::FullSystemPass);
  ExpandFullSystem(plan, games, CountFullSystem(plan, games).size, filter, system, progress);
  return system;
}

TEST(ExpandFullSystem, OrderOfThreeVariableGames) {
  // Games 1..3 vary: A = game 1 (1 before 0), B = game 2 (1, 0, 2), C = game 3 (2 before 1);
  // the other games have one tip.
  std::vector<std::string> t = {"210", "321", "102"};
  for (int g = 3; g < 11; ++g) t.push_back("100");
  TipPlan plan = test::PlanFromTendencies(t);
  test::IntoTendencyOrder(plan, 11);
  test::RecordingProgress progress;
  const TipSystem system = Expand(plan, 11, progress);
  // A1 B1 C1; A2 B1 C1; A1 B2 C1; A1 B3 C1; A1 B1 C2; A2 B2 C1; A2 B3 C1; A2 B1 C2; A1 B2 C2;
  // A1 B3 C2; A2 B2 C2; A2 B3 C2.
  const char* firstThree[] = {"112", "012", "102", "122", "111", "002",
                              "022", "011", "101", "121", "001", "021"};
  ASSERT_EQ(system.Size(), 12u);
  for (std::size_t i = 0; i < 12; ++i) {
    std::string head;
    for (int g = 0; g < 3; ++g) head += static_cast<char>('0' + system.Row(i)[g]);
    EXPECT_EQ(head, firstThree[i]) << "row " << i;
  }
  EXPECT_EQ(progress.reports, (std::vector<std::size_t>{10}));
}

TEST(ExpandFullSystem, OneTipPerGameGivesTheBaseRowOnly) {
  TipPlan plan = test::PlanFromTendencies(std::vector<std::string>(13, "010"));
  test::IntoTendencyOrder(plan, 13);
  test::RecordingProgress progress;
  EXPECT_EQ(test::Rows(Expand(plan, 13, progress)), "0000000000000");
  EXPECT_EQ(progress.questions, 0);
}

TEST(ExpandFullSystem, AgreesWithTheOrderByPlaceOnRandomPlans) {
  std::mt19937 random(31);
  for (int trial = 0; trial < 300; ++trial) {
    const int games = 11 + trial % 4;
    const TipPlan plan = test::RandomPlan(random, games, static_cast<int>(random() % 8),
                                          static_cast<int>(random() % 4));
    test::RecordingProgress progress;
    const TipSystem system = Expand(plan, games, progress);
    EXPECT_EQ(system, reference::ExpansionOrder(plan, games)) << "trial " << trial;
    EXPECT_EQ(system.Size(), static_cast<std::size_t>(CountFullSystem(plan, games).size));
  }
}

TEST(ExpandFullSystem, FiltersAndStopsBetweenMainCombinations) {
  TipPlan plan = test::PlanFromTendencies(std::vector<std::string>(11, "111"));
  test::IntoTendencyOrder(plan, 11);
  FilterSettings onlyOnes;
  TBlockRecord block;
  for (int g = 1; g <= 11; ++g) block.SetMark(g, 1, true);
  block.minHits = 10;
  block.maxHits = 11;
  block.maxRun = 11;
  block.active = 1;
  onlyOnes.groups[0].blocks = {block};
  onlyOnes.groups[0].minHitBlocks = onlyOnes.groups[0].maxHitBlocks = 1;
  test::RecordingProgress progress;
  const TipSystem kept = Expand(plan, 11, progress, onlyOnes);
  EXPECT_EQ(kept.Size(), 1u + 11 * 2);  // all ones, and one game off in two ways

  test::RecordingProgress stopping(5);
  TipSystem partial(11);
  const CompiledFilter none(FilterSettings{}, 11, CallerKind::FullSystemPass);
  const auto result =
      ExpandFullSystem(plan, 11, CountFullSystem(plan, 11).size, none, partial, stopping);
  EXPECT_TRUE(result.aborted);
  // The base row and five main combinations of one game, each with its third-choice variant.
  EXPECT_EQ(partial.Size(), 1u + 5 * 2);
  EXPECT_EQ(result.generated, partial.Size());
}

}  // namespace
}  // namespace sorvanta

#include "core/compute/distribution.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/texts.h"
#include "tests/core/compute/random_candidates.h"
#include "tests/reference/selections_reference.h"

namespace sorvanta {
namespace {

constexpr int kGames = 11;

// Tendencies of one game by sign: {sign 0, sign 1, sign 2}, put into the slot in display order.
TGameTips Tendencies(std::array<int, 3> bySign) {
  TGameTips slot;
  SortDisplayOrder(slot);
  for (TipSign s = 0; s < 3; ++s) slot.EntryOf(s).tendency = static_cast<std::int8_t>(bySign[s]);
  return slot;
}

// Games 1, 2, ... take the given tendencies; the rest of the 11 games the last ones given.
TipPlan PlanOf(std::vector<std::array<int, 3>> games) {
  TipPlan plan = DefaultTipPlan();
  for (std::size_t g = 0; g < kGames; ++g)
    plan[g] = Tendencies(games[std::min(g, games.size() - 1)]);
  return plan;
}

// Rows given by their first games; the other games are 1.
TipSystem RowsOf(std::vector<std::vector<std::uint8_t>> starts) {
  TipSystem system(kGames);
  for (auto row : starts) {
    row.resize(kGames, 1);
    system.Append(row);
  }
  return system;
}

// Runs the fast and the plain distribution and expects both to take these rows in this order.
void ExpectTaken(const TipSystem& candidates, const TipPlan& plan, std::int32_t count,
                 const std::vector<std::size_t>& taken) {
  TipSystem expected(kGames);
  for (std::size_t i : taken) expected.Append(candidates.Row(i));
  TipSystem fast = candidates;
  TipSystem plain = candidates;
  ASSERT_TRUE(DistributeByTipPlan(fast, plan, kGames, count));
  ASSERT_TRUE(reference::DistributeByTipPlan(plain, plan, kGames, count));
  EXPECT_EQ(fast, expected);
  EXPECT_EQ(plain, expected);
}

TEST(DistributionTargets, ShareOfTheCountRoundedUpToAWholeMultiple) {
  const struct {
    std::array<int, 3> bySign;
    std::int32_t count;
    std::array<std::int64_t, 3> targets;
  } cases[] = {
      {{1, 3, 0}, 100, {25, 75, 0}},  {{1, 3, 0}, 101, {26, 78, 0}},  // 101 div 4 + 1 = 26
      {{2, 2, 2}, 0, {0, 0, 0}},      {{0, 5, 0}, 7, {0, 10, 0}},
      {{-2, 3, 1}, 10, {-10, 15, 5}},  // an unselected tip below 0 keeps its share below 0
      {{-1, 1, 0}, 10, {0, 0, 0}},     // no proportions: the sum is 0
      {{-5, 2, 1}, 10, {0, 0, 0}},
  };
  for (const auto& c : cases) {
    TipPlan plan = DefaultTipPlan();
    plan[3] = Tendencies(c.bySign);
    const TipTable targets = DistributionTargets(plan, kGames, c.count);
    EXPECT_EQ(targets[3], c.targets) << c.bySign[0] << " " << c.bySign[1] << " " << c.bySign[2];
    SortTendencyOrder(plan[3]);  // the order of the entries does not matter
    EXPECT_EQ(DistributionTargets(plan, kGames, c.count)[3], c.targets);
  }
}

TEST(DistributeByTipPlan, CountNotBelowTheCandidatesWarnsAndKeepsThem) {
  const TipSystem candidates = RowsOf({{1}, {0}, {2}});
  const TipPlan plan = PlanOf({{1, 1, 1}});
  for (std::int32_t count : {3, 4}) {
    TipSystem fast = candidates;
    TipSystem plain = candidates;
    const Status status = DistributeByTipPlan(fast, plan, kGames, count);
    ASSERT_FALSE(status.ok());
    EXPECT_EQ(status.message().text, texts::kGivenCountNotBelowRows);
    EXPECT_EQ(status.message().icon, MessageIcon::Warning);
    EXPECT_EQ(fast, candidates);
    EXPECT_FALSE(reference::DistributeByTipPlan(plain, plan, kGames, count).ok());
    EXPECT_EQ(plain, candidates);
  }
  TipSystem fast = candidates;
  ASSERT_TRUE(DistributeByTipPlan(fast, plan, kGames, 0));
  EXPECT_TRUE(fast.Empty());
}

TEST(DistributeByTipPlan, RefusesRowsOfAnotherLengthOrWithoutTipSigns) {
  const TipPlan plan = PlanOf({{1, 1, 1}});
  TipSystem shorter = RowsOf({{1}, {0}, {2}});
  const TipSystem before = shorter;
  Status status = DistributeByTipPlan(shorter, plan, 12, 1);
  ASSERT_FALSE(status.ok());
  EXPECT_EQ(status.message().text, texts::kGameCountMismatch);
  EXPECT_EQ(shorter, before);

  TipSystem damaged = RowsOf({{1}, {0}, {1, 7}});
  const TipSystem damagedBefore = damaged;
  status = DistributeByTipPlan(damaged, plan, kGames, 1);
  ASSERT_FALSE(status.ok());
  EXPECT_EQ(status.message().text, texts::kInvalidTipSign);
  EXPECT_EQ(damaged, damagedBefore);
}

// Game 1 wants sign 2 as often as sign 1, and only rows 3 and 7 carry it: they come first.
TEST(DistributeByTipPlan, ScarceTipsAreTakenFirst) {
  std::vector<std::vector<std::uint8_t>> starts;
  for (std::uint8_t r = 0; r < 8; ++r) {
    starts.push_back({1, static_cast<std::uint8_t>(r & 1u), static_cast<std::uint8_t>(r >> 1 & 1u),
                      static_cast<std::uint8_t>(r >> 2 & 1u)});
  }
  starts.insert(starts.begin() + 3, {2, 1, 1, 1});
  starts.insert(starts.begin() + 7, {2, 0, 0, 0});
  const TipPlan plan = PlanOf({{0, 1, 1}, {1, 1, 0}, {1, 1, 0}, {1, 1, 0}, {0, 1, 0}});
  ExpectTaken(RowsOf(starts), plan, 4, {3, 7, 0, 1});
}

// Game 1 selects sign 2, which no row carries. Its target would make it the critical tip for
// ever; it wants nothing instead, and the tips of games 2 to 4 lead.
TEST(DistributeByTipPlan, SelectedTipNoRowCarriesWantsNothing) {
  std::vector<std::vector<std::uint8_t>> starts;
  for (std::uint8_t r = 0; r < 8; ++r) {
    starts.push_back({1, static_cast<std::uint8_t>(r & 1u), static_cast<std::uint8_t>(r >> 1 & 1u),
                      static_cast<std::uint8_t>(r >> 2 & 1u)});
  }
  const TipPlan plan = PlanOf({{0, 1, 1}, {1, 1, 0}, {1, 1, 0}, {1, 1, 0}, {0, 1, 0}});
  ExpectTaken(RowsOf(starts), plan, 4, {0, 1, 2, 4});
}

// Game 1 has no proportions (its tendencies add up to 0), and every other game wants one row of
// a tip that all rows carry: no tip is behind, so no critical tip holds rows back.
TEST(DistributeByTipPlan, WithoutCriticalTipOnlyTheThresholdCounts) {
  const TipPlan plan = PlanOf({{1, 2, -3}, {9, 1, 0}});
  ExpectTaken(RowsOf({{1}, {0}, {2}}), plan, 2, {0, 1});
}

// Game 1 wants one row with sign 0 and one with sign 1 (sign 2 is selected, but no row carries
// it). Once both are served no target is left, and the last critical tip, sign 1 of game 1,
// stays critical until its rows are gone; then the threshold alone decides.
TEST(DistributeByTipPlan, CriticalTipWithoutRowsHoldsNobodyBack) {
  const TipPlan plan = PlanOf({{1, 1, 3}, {1, 1, -2}, {1, 1, -2}, {1, -1, 0}});
  const TipSystem candidates =
      RowsOf({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 1, 0}, {0, 2, 0}, {1, 2, 0}});
  ExpectTaken(candidates, plan, 5, {0, 1, 3, 5, 2});
}

struct RandomCase {
  const char* name;
  unsigned seed;
  int trials;
  int maxRows;
  double threeWay;
  double anySign;  // share of games whose rows take unselected signs too
  double dropTip;  // chance that no row carries some selected tip
};

void PrintTo(const RandomCase& c, std::ostream* os) { *os << c.name; }

class DistributionAgrees : public testing::TestWithParam<RandomCase> {};

TEST_P(DistributionAgrees, WithThePlainDistribution) {
  const RandomCase& c = GetParam();
  test::RandomCandidates random(c.seed);
  for (int trial = 0; trial < c.trials; ++trial) {
    const int games = 11 + trial % 4;
    const TipPlan plan = random.Plan(games, c.threeWay);
    TipSystem candidates = random.Candidates(plan, games, random.Int(2, c.maxRows), c.anySign);
    if (random.Chance(c.dropTip)) {
      const int g = random.Int(0, games - 1);
      const auto sign = static_cast<std::uint8_t>(random.Int(0, 2));
      candidates.RemoveIf([&](auto row) { return row[static_cast<std::size_t>(g)] == sign; });
    }
    const int size = static_cast<int>(candidates.Size());
    const std::int32_t count = random.Chance(0.05) ? size : random.Int(0, std::max(0, size - 1));
    TipSystem fast = candidates;
    TipSystem plain = candidates;
    const Status fastStatus = DistributeByTipPlan(fast, plan, games, count);
    const Status plainStatus = reference::DistributeByTipPlan(plain, plan, games, count);
    ASSERT_EQ(fastStatus.ok(), plainStatus.ok()) << "trial " << trial;
    ASSERT_EQ(fast, plain) << "trial " << trial << " rows " << size << " count " << count;
    if (fastStatus.ok()) {
      ASSERT_EQ(fast.Size(), static_cast<std::size_t>(count));
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Lists, DistributionAgrees,
                         testing::Values(RandomCase{"Expanded", 5505, 300, 1200, 0.4, 0.0, 0.3},
                                         RandomCase{"ThreeWay", 6606, 150, 1500, 0.9, 0.0, 0.3},
                                         RandomCase{"ByHand", 7707, 150, 300, 0.5, 0.3, 0.2}),
                         [](const testing::TestParamInfo<RandomCase>& info) {
                           return std::string(info.param.name);
                         });

}  // namespace
}  // namespace sorvanta

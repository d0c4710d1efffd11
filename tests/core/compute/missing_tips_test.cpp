#include "core/compute/missing_tips.h"

#include <gtest/gtest.h>

#include <vector>

namespace sorvanta {
namespace {

TGameTips Slot(std::array<int, 3> signs, std::array<int, 3> tendencies) {
  TGameTips slot;
  for (std::size_t i = 0; i < 3; ++i) {
    slot.entries[i] = {static_cast<std::uint8_t>(signs[i]),
                       static_cast<std::int8_t>(tendencies[i])};
  }
  return slot;
}

std::array<int, 3> Signs(const TGameTips& slot) {
  return {slot.entries[0].sign, slot.entries[1].sign, slot.entries[2].sign};
}

TipPlan OneTipEach(int games) {
  TipPlan plan = DefaultTipPlan();
  for (int g = 0; g < games; ++g) plan[static_cast<std::size_t>(g)] = Slot({1, 0, 2}, {1, 0, 0});
  return plan;
}

TEST(RefreshTipPresence, FlagsEverySignOfEveryRowAndClearsTheRest) {
  TipSystem system(12);
  std::vector<std::uint8_t> row(12, 1);
  system.Append(row);
  row[0] = 0;
  row[11] = 2;
  system.Append(row);
  TipPresence presence;
  presence.flags[13][0] = 1;  // left over from an earlier system
  RefreshTipPresence(presence, system, 12);
  EXPECT_TRUE(presence.Has(1, 0) && presence.Has(1, 1) && !presence.Has(1, 2));
  EXPECT_TRUE(presence.Has(12, 2) && presence.Has(12, 1) && !presence.Has(12, 0));
  EXPECT_TRUE(presence.Has(5, 1) && !presence.Has(5, 0));
  EXPECT_FALSE(presence.Has(14, 0));

  // Rows of 12 games under a game count of 14: games 13 and 14 carry nothing, and nothing is
  // read past the rows.
  RefreshTipPresence(presence, system, 14);
  EXPECT_TRUE(presence.Has(12, 2));
  EXPECT_FALSE(presence.Has(13, 1) || presence.Has(14, 1));
}

TEST(CheckMissingTips, ReportsSelectedTipsNoRowCarries) {
  TipPlan plan = OneTipEach(11);
  plan[0] = Slot({1, 0, 2}, {3, 0, 5});  // game 1: signs 2 and 1
  plan[4] = Slot({1, 0, 2}, {1, 1, 1});  // game 5: all three
  TipSystem system(11);
  std::vector<std::uint8_t> row(11, 1);
  system.Append(row);
  row[4] = 0;
  system.Append(row);
  TipPresence presence;
  const MissingTips report = CheckMissingTips(plan, 11, system, presence);
  ASSERT_EQ(report.games.size(), 11u);
  EXPECT_TRUE(report.AnyMissing());
  EXPECT_EQ(report.games[0].tips, (std::vector<ShownTip>{{2, true}, {1, false}}));
  // From sign order the exchange sort of three equal tendencies keeps 0, 1, 2.
  EXPECT_EQ(report.games[4].tips, (std::vector<ShownTip>{{0, false}, {1, false}, {2, true}}));
  EXPECT_EQ(report.games[1].tips, (std::vector<ShownTip>{{1, false}}));
  EXPECT_FALSE(report.games[1].AnyMissing());

  // Every selected tip carried: nothing to warn about.
  row[0] = 2;
  row[4] = 2;
  system.Append(row);
  EXPECT_FALSE(CheckMissingTips(plan, 11, system, presence).AnyMissing());
}

TEST(CheckMissingTips, EmptySystemMissesEverySelectedTip) {
  TipPlan plan = OneTipEach(13);
  plan[12] = Slot({2, 1, 0}, {4, 4, 0});
  TipPresence presence;
  const MissingTips report = CheckMissingTips(plan, 13, TipSystem(13), presence);
  ASSERT_EQ(report.games.size(), 13u);
  for (const TipLine& line : report.games) {
    ASSERT_FALSE(line.tips.empty());
    for (const ShownTip& tip : line.tips) EXPECT_TRUE(tip.missing);
  }
  EXPECT_EQ(report.games[12].tips.size(), 2u);
}

// The check leaves the slots in sign order; the window's refresh then sorts them by tendency,
// and because that sort is not stable, the order it starts from shows in the result.
TEST(CheckMissingTips, LeavesSignOrderAndTheWindowLeavesTendencyOrder) {
  TipPlan plan = OneTipEach(11);
  plan[0] = Slot({1, 0, 2}, {1, 1, 2});
  plan[11] = Slot({2, 0, 1}, {1, 0, 0});  // beyond the game count: untouched
  TipSystem system(11);
  system.Append(std::vector<std::uint8_t>(11, 1));
  TipPresence presence;
  const MissingTips report = CheckMissingTips(plan, 11, system, presence);
  EXPECT_EQ(Signs(plan[0]), (std::array<int, 3>{0, 1, 2}));
  EXPECT_EQ(Signs(plan[1]), (std::array<int, 3>{0, 1, 2}));
  EXPECT_EQ(Signs(plan[11]), (std::array<int, 3>{2, 0, 1}));
  // Sorted from sign order: 2, 1, 0 (from display order it would have been 2, 0, 1).
  EXPECT_EQ(report.games[0].tips, (std::vector<ShownTip>{{2, true}, {1, false}, {0, true}}));

  const MissingTips shown = ShowMissingTips(plan, 11, presence);
  EXPECT_EQ(shown, report);
  EXPECT_EQ(Signs(plan[0]), (std::array<int, 3>{2, 1, 0}));
  EXPECT_EQ(Signs(plan[1]), (std::array<int, 3>{1, 0, 2}));
  EXPECT_EQ(Signs(plan[11]), (std::array<int, 3>{2, 0, 1}));
}

}  // namespace
}  // namespace sorvanta

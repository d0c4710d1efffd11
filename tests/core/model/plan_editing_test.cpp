/*
 * Tests editing the tip plan: the keys a tendency cell takes, setting and toggling tendencies with
 * their labels, and changing the game count. That change resizes the record stream, pulls the
 * sign-change bounds into range and, only while the central target is on, writes the game count
 * into the blocks.
 */
#include "core/model/plan_editing.h"

#include <gtest/gtest.h>

#include "core/workspace/filter_commands.h"
#include "core/workspace/plan_commands.h"
#include "core/workspace/workspace.h"

namespace sorvanta {
namespace {

TEST(PlanEditing, KeysInATendencyCell) {
  struct Case {
    char key;
    const char* cell;
    std::optional<char> result;
  };
  // A digit replaces the cell. 'x' and backspace clear it to '0', and the print keys keep the
  // cell, or give '0' for an empty one. Tab is left to the caller (no result).
  const Case cases[] = {{'5', "0", '5'}, {'9', "3", '9'},          {'0', "3", '0'},
                        {'x', "3", '0'}, {'\b', "3", '0'},         {'d', "7", '7'},
                        {'D', "", '0'},  {'\t', "3", std::nullopt}};
  for (const auto& c : cases) EXPECT_EQ(TendencyKeyResult(c.key, c.cell), c.result) << c.key;
  EXPECT_TRUE(IsPrintKey('d'));
  EXPECT_FALSE(IsPrintKey('x'));
}

TEST(PlanEditing, CellsButtonsAndLabels) {
  TGameTips slot;
  SetTendencyFromText(slot, 0, "5");  // sign 1
  SetTendencyFromText(slot, 2, "7");  // sign 2
  EXPECT_EQ(TipLabels(slot), (std::array<std::string, 3>{"2", "1", ""}));
  // Text that is not a digit leaves the stored tendency untouched instead of clearing it.
  SetTendencyFromText(slot, 2, "x");  // not a digit: the tendency stays
  EXPECT_EQ(slot.EntryOf(2).tendency, 7);

  TGameTips game3;
  // A cell at 0 takes the given value, and a cell with any other value is cleared to 0.
  ToggleTip(game3, 0, 3);
  EXPECT_EQ(game3.EntryOf(0).tendency, 3);
  EXPECT_EQ(TipLabels(game3), (std::array<std::string, 3>{"0", "", ""}));
  ToggleTip(game3, 0, 3);
  EXPECT_EQ(game3.EntryOf(0).tendency, 0);
  // 200 does not fit the signed byte and is stored as -56, which gets no label.
  ToggleTip(game3, 1, 200);  // the signed byte wraps: not selected
  EXPECT_EQ(game3.EntryOf(1).tendency, -56);
  EXPECT_EQ(TipLabels(game3), (std::array<std::string, 3>{"", "", ""}));
  ToggleTip(game3, 1, 3);  // a cell that is not 0 is cleared
  EXPECT_EQ(game3.EntryOf(1).tendency, 0);
}

TEST(PlanEditing, GameCountChangeKeepsSlotsAndFitsBounds) {
  Workspace ws;
  NewPlan(ws);
  ws.plan[12].EntryOf(2).tendency = 4;
  // At 14 games max1 becomes 13, one less than the game count. At 11 games all four bounds end up
  // at 10, one less than the game count, while the plan slot of game 13 keeps its tip.
  ws.filters.signChange = {12, 10, 11, 10, 0};
  ChooseGameCount(ws, 14);
  EXPECT_EQ(ws.gameCount, 14);
  EXPECT_EQ(ws.planStream.size(), 14u);
  EXPECT_EQ(ws.filters.signChange.max1, 13);
  EXPECT_EQ(ws.centralMax, 14);
  ChooseGameCount(ws, 11);
  EXPECT_EQ(ws.planStream.size(), 11u);
  EXPECT_EQ(ws.filters.signChange, (TSignChangeSettings{10, 10, 10, 10, 0}));
  EXPECT_EQ(ws.plan[12].EntryOf(2).tendency, 4);  // game 13 keeps its tips
  EXPECT_EQ(GuaranteeCaptions(13), (std::array<std::string, 5>{"13", "12", "11", "10", "9"}));

  // The central target writes into the blocks only while it is switched on.
  ws.filters.groups[0].blocks.resize(2);
  ws.filters.groups[0].blocks[0].maxHits = 5;
  // The central target is off here, so the block keeps its 5. After switching it on, every block
  // gets the game count 13.
  ChooseGameCount(ws, 12);
  EXPECT_EQ(ws.filters.groups[0].blocks[0].maxHits, 5);
  SetCentralTargetOn(ws, true);
  ChooseGameCount(ws, 13);
  EXPECT_EQ(ws.filters.groups[0].blocks[0].maxHits, 13);
  EXPECT_EQ(ws.filters.groups[0].blocks[1].maxHits, 13);
}

}  // namespace
}  // namespace sorvanta

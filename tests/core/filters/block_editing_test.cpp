/*
 * Checks block editing on the current filter group of a Workspace. It covers the list text of a
 * block, the editor's start buffer, the add, change, delete and check commands and how they move
 * the group's hit-block bounds, the tip buttons, central targets, group transfer, the group tab
 * setters, marking aids and the run spin logic. Commands return an Outcome; Changed tells whether
 * the filters were touched. Several tests clear ws.modified first to show that a command with
 * nothing to do leaves it false.
 */
#include "core/filters/block_editing.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "core/filters/group_lists.h"
#include "core/workspace/filter_commands.h"
#include "core/workspace/plan_commands.h"
#include "core/workspace/workspace.h"

namespace sorvanta {
namespace {

// The command changed the filter settings (and so set the modified flag).
bool Changed(const Outcome& outcome) { return Concerns(outcome.touched, Touched::Filters); }

// A reset 11-game buffer with only the or-link and the active byte chosen.
TBlockRecord Block(std::uint8_t orLink = 0, std::uint8_t active = 1) {
  TBlockRecord block = ResetBlockBuffer(11);
  block.orLink = orLink;
  block.active = active;
  return block;
}

struct Bounds {
  int min;
  int max;
  friend bool operator==(const Bounds&, const Bounds&) = default;
};

// The current group's hit-block bounds as one comparable pair.
Bounds HitBlocks(const Workspace& ws) {
  const TTippfiltertyp& g = CurrentGroup(ws.filters);
  return {g.minHitBlocks, g.maxHitBlocks};
}

// Each game shows three characters in display order. Game 1 with tip 1 gives "1__" and game 3 with
// tip 2 gives "__2". After the runs comes " oder" for an or-linked block, and also for an
// unchecked one.
TEST(BlockItemText, ShowsMarksBoundsRunsAndOder) {
  TBlockRecord block = Block();
  block.minHits = 2;
  block.maxHits = 3;
  block.SetMark(1, 1, true);
  block.SetMark(2, 1, true);
  block.SetMark(3, 2, true);
  const std::string line =
      "1.  Min.:2  Max.:3   1__,1__,__2,___,___,___,___,___,___,___,___  zusammenhängend "
      "mindest. 1 höchst. 11";
  EXPECT_EQ(BlockItemText(block, 1, 11), line);
  EXPECT_EQ(BlockItemText(Block(1), 2, 11).substr(0, 2), "2.");
  EXPECT_TRUE(BlockItemText(Block(1), 2, 11).ends_with("höchst. 11 oder"));
  EXPECT_TRUE(BlockItemText(Block(0, 0), 2, 11).ends_with("höchst. 11 oder"));  // unchecked

  TBlockRecord all = Block();
  all.marks.fill(1);
  std::string games;
  for (int g = 1; g <= 14; ++g) games += g < 14 ? "102," : "102  ";
  const std::string text = BlockItemText(all, 1, 14);
  EXPECT_NE(text.find("   " + games + "zusammenhängend"), std::string::npos);
  // A game count of 99 gives the same text as 14, because the marks hold only 14 games.
  EXPECT_EQ(BlockItemText(all, 1, 99), text);  // never beyond the 14 games of the marks
}

TEST(BlockEditor, BufferAndStartValues) {
  // For 13 games the reset buffer has no marks, hits 0 to 13, no or-link, maximum run 13, minimum
  // run 1, and is active.
  const TBlockRecord buffer = ResetBlockBuffer(13);
  EXPECT_EQ(buffer.marks, (std::array<std::uint8_t, 42>{}));
  EXPECT_EQ((std::array<int, 6>{buffer.minHits, buffer.maxHits, buffer.orLink, buffer.maxRun,
                                buffer.minRun, buffer.active}),
            (std::array<int, 6>{0, 13, 0, 13, 1, 1}));

  TTippfiltertyp group;
  group.blocks.push_back(Block(1, 0));
  EXPECT_EQ(BlockEditorStart(group, 0, 13), group.blocks[0]);
  TBlockRecord fresh = buffer;
  fresh.minRun = 0;  // the minimum 0 leaves no run requirement
  // An index past the last block opens the reset buffer with minimum run 0 instead of 1.
  EXPECT_EQ(BlockEditorStart(group, 1, 13), fresh);
}

// Each unlinked block added raises both bounds by one, so three blocks give {3, 3}. Linking block
// 0 lowers the limit to 2 and clamps the bounds to it.
TEST(BlockCommands, NewBlocksRaiseTheBoundsAndALinkIsClampedByTheRebuild) {
  Workspace ws;
  for (int i = 0; i < 3; ++i) AddBlock(ws, Block());
  EXPECT_EQ(HitBlocks(ws), (Bounds{3, 3}));
  EXPECT_TRUE(ws.modified);

  TBlockRecord linked = Block(1);
  ASSERT_TRUE(Changed(ChangeBlock(ws, 0, linked)));
  EXPECT_EQ(HitBlocks(ws), (Bounds{2, 2}));
  EXPECT_EQ(HitBlockLimit(CurrentGroup(ws.filters)), 2);

  AddBlock(ws, Block(1));  // linked: no raise
  EXPECT_EQ(HitBlocks(ws), (Bounds{2, 2}));
  EXPECT_EQ(CurrentGroup(ws.filters).blocks.size(), 4u);
}

// ChangeBlock keeps the stored active byte (0, although the edit has 1) and the mark of game 13,
// which is hidden with 11 games. The other fields come from the edit.
TEST(BlockCommands, ChangeKeepsTheActiveByteAndTheMarksOfUnusedGames) {
  Workspace ws;
  TTippfiltertyp& group = CurrentGroup(ws.filters);
  TBlockRecord stored = Block(0, 0);
  stored.SetMark(13, 2, true);  // game 13 is not shown with 11 games
  group.blocks.push_back(stored);

  TBlockRecord edited = Block(0, 1);
  edited.SetMark(4, 0, true);
  edited.minHits = 1;
  ASSERT_TRUE(Changed(ChangeBlock(ws, 0, edited)));
  const TBlockRecord& now = group.blocks[0];
  EXPECT_EQ(now.active, 0);
  EXPECT_TRUE(now.Marked(13, 2));
  EXPECT_TRUE(now.Marked(4, 0));
  EXPECT_EQ(now.minHits, 1);
  EXPECT_TRUE(ws.modified);

  ws.modified = false;
  // Index 1 does not exist, so nothing changes and modified stays false.
  EXPECT_FALSE(Changed(ChangeBlock(ws, 1, edited)));
  EXPECT_FALSE(ws.modified);
}

// Deleting lowers the maximum to the remaining limit (3 to 2) but does not raise the minimum.
// Deleting a missing index reports no change.
TEST(BlockCommands, DeletingOnlyClamps) {
  Workspace ws;
  for (int i = 0; i < 3; ++i) AddBlock(ws, Block());
  TTippfiltertyp& group = CurrentGroup(ws.filters);
  group.minHitBlocks = 1;
  group.maxHitBlocks = 3;
  ws.modified = false;
  ASSERT_TRUE(Changed(DeleteBlock(ws, 2)));
  EXPECT_EQ(HitBlocks(ws), (Bounds{1, 2}));
  EXPECT_TRUE(ws.modified);
  EXPECT_FALSE(Changed(DeleteBlock(ws, 2)));

  group.blocks[0].SetMark(1, 1, true);
  ASSERT_TRUE(Changed(DeleteBlock(ws, 0)));  // later blocks move up
  ASSERT_EQ(group.blocks.size(), 1u);
  EXPECT_FALSE(group.blocks[0].Marked(1, 1));

  DeleteAllBlocks(ws);
  EXPECT_TRUE(group.blocks.empty());
  EXPECT_EQ(HitBlocks(ws), (Bounds{0, 0}));
}

// In these cases the limit counts active, unlinked blocks. Unchecking block 0 takes it from 2 to 1
// and clamps both bounds to 1.
TEST(BlockCommands, CheckMarkRaisesOrLowersUnlinkedBlocksOnly) {
  Workspace ws;
  TTippfiltertyp& group = CurrentGroup(ws.filters);
  group.blocks = {Block(), Block(1), Block()};
  group.minHitBlocks = 2;
  group.maxHitBlocks = 2;

  SetBlockActive(ws, 0, false);
  EXPECT_EQ(HitBlockLimit(group), 1);
  EXPECT_EQ(HitBlocks(ws), (Bounds{1, 1}));
  EXPECT_EQ(group.blocks[0].active, 0);
  EXPECT_TRUE(ws.modified);
  SetBlockActive(ws, 1, false);  // linked: bounds stay
  EXPECT_EQ(HitBlockLimit(group), 1);
  EXPECT_EQ(HitBlocks(ws), (Bounds{1, 1}));
  SetBlockActive(ws, 0, false);  // already unchecked: nothing moves
  EXPECT_EQ(HitBlockLimit(group), 1);
  EXPECT_EQ(HitBlocks(ws), (Bounds{1, 1}));

  group.minHitBlocks = 0;
  // Unchecking lowers both bounds by one but not below 0. Checking again raises both to 1.
  SetBlockActive(ws, 2, false);
  EXPECT_EQ(HitBlockLimit(group), 0);
  EXPECT_EQ(HitBlocks(ws), (Bounds{0, 0}));  // never below 0
  SetBlockActive(ws, 2, true);
  EXPECT_EQ(HitBlockLimit(group), 1);
  EXPECT_EQ(HitBlocks(ws), (Bounds{1, 1}));
  SetBlockActive(ws, 9, true);  // no such block
  EXPECT_EQ(HitBlockLimit(group), 1);
}

// Games 1 to 14 and signs 0 to 2 are accepted, and inactive blocks are changed too. Game 0, game
// 15 or sign 3 change nothing and leave modified false.
TEST(BlockCommands, TipButtonsActOnOneGameOfEveryBlock) {
  Workspace ws;
  TTippfiltertyp& group = CurrentGroup(ws.filters);
  group.blocks = {Block(), Block(0, 0)};
  group.blocks[0].SetMark(5, 0, true);
  group.blocks[0].SetMark(5, 2, true);
  group.blocks[0].SetMark(6, 1, true);

  ASSERT_TRUE(Changed(MarkTipInAllBlocks(ws, 5, 1)));
  EXPECT_TRUE(ws.modified);
  for (const auto& block : group.blocks) EXPECT_TRUE(block.Marked(5, 1));
  EXPECT_TRUE(group.blocks[0].Marked(5, 0));

  ASSERT_TRUE(Changed(ClearGameInAllBlocks(ws, 5)));
  for (const auto& block : group.blocks) {
    for (TipSign t = 0; t < 3; ++t) EXPECT_FALSE(block.Marked(5, t));
  }
  EXPECT_TRUE(group.blocks[0].Marked(6, 1));

  ASSERT_TRUE(Changed(MarkTipInAllBlocks(ws, 14, 2)));
  const auto before = group.blocks;
  ws.modified = false;
  EXPECT_FALSE(Changed(MarkTipInAllBlocks(ws, 0, 1)));
  EXPECT_FALSE(Changed(MarkTipInAllBlocks(ws, 15, 1)));
  EXPECT_FALSE(Changed(MarkTipInAllBlocks(ws, 3, 3)));
  EXPECT_FALSE(Changed(ClearGameInAllBlocks(ws, 15)));
  EXPECT_EQ(group.blocks, before);
  EXPECT_FALSE(ws.modified);
}

// Only the current group is changed: groups[0] keeps minHits 0. Every block is set, including
// inactive and linked ones, and the value is kept in ws.centralMin.
TEST(BlockCommands, CentralTargetSetsEveryBlockOfTheCurrentGroup) {
  Workspace ws;
  AddFilterGroup(ws.filters);
  TTippfiltertyp& group = CurrentGroup(ws.filters);
  group.blocks = {Block(), Block(0, 0), Block(1)};
  group.blocks[1].SetMark(2, 2, true);
  ws.filters.groups[0].blocks = {Block()};

  SetCentralTargetOn(ws, true);
  SetCentralTarget(ws, Bound::Minimum, 2);
  for (const auto& block : group.blocks) EXPECT_EQ(block.minHits, 2);
  EXPECT_EQ(group.blocks[1].maxHits, 11);
  EXPECT_TRUE(group.blocks[1].Marked(2, 2));
  EXPECT_EQ(ws.filters.groups[0].blocks[0].minHits, 0);
  EXPECT_EQ(ws.centralMin, 2);
  SetCentralTarget(ws, Bound::Maximum, 7);
  for (const auto& block : group.blocks) EXPECT_EQ(block.maxHits, 7);

  Workspace empty;
  SetCentralTargetOn(empty, true);
  SetCentralTarget(empty, Bound::Maximum, 5);
  EXPECT_TRUE(CurrentGroup(empty.filters).blocks.empty());
  EXPECT_FALSE(empty.modified);  // nothing changed
}

// The current group is the last one added, index 2. Transfer appends the source's blocks after the
// target's own and copies the hit bounds and percent bounds, but not orLink or blocksOn. The
// target's linked block plus three unlinked ones keep the limit at 3, so the bounds 1 to 3 stay.
// Index 3 does not exist.
TEST(BlockCommands, TransferAppendsTheSourceBlocksAndCopiesItsBounds) {
  Workspace ws;
  TTippfiltertyp& source = ws.filters.groups[0];
  source.blocks = {Block(), Block(), Block()};
  source.blocks[0].SetMark(1, 1, true);
  source.minHitBlocks = 1;
  source.maxHitBlocks = 3;
  source.minHitPercent = 2;
  source.maxHitPercent = 4;
  source.percentBounds[3] = {Real48::FromDouble(40.0), Real48::FromDouble(60.0)};
  source.orLink = 1;
  source.blocksOn = 0;
  AddFilterGroup(ws.filters);
  AddFilterGroup(ws.filters);
  ws.filters.groups[2].blocks = {Block(1)};  // the target's own linked block: limit stays 3

  ASSERT_TRUE(Changed(TransferFilterGroup(ws, 0)));
  const TTippfiltertyp& target = ws.filters.groups[2];
  ASSERT_EQ(target.blocks.size(), 4u);
  EXPECT_TRUE(target.blocks[1].Marked(1, 1));
  EXPECT_EQ((Bounds{target.minHitBlocks, target.maxHitBlocks}), (Bounds{1, 3}));
  EXPECT_EQ((Bounds{target.minHitPercent, target.maxHitPercent}), (Bounds{2, 4}));
  EXPECT_EQ(target.percentBounds, ws.filters.groups[0].percentBounds);
  EXPECT_EQ(target.orLink, 0);
  EXPECT_EQ(target.blocksOn, 1);
  EXPECT_FALSE(Changed(TransferFilterGroup(ws, 3)));
}

// The blocks are copied before appending, so two blocks become four rather than growing without
// end. The bounds stay {1, 2} because the new limit of 4 does not clamp them.
TEST(BlockCommands, TransferOfAGroupOntoItselfDoublesItsBlocksOnce) {
  Workspace ws;
  TTippfiltertyp& group = CurrentGroup(ws.filters);
  group.blocks = {Block(), Block()};
  group.blocks[1].SetMark(3, 0, true);
  group.minHitBlocks = 1;
  group.maxHitBlocks = 2;
  ASSERT_TRUE(Changed(TransferFilterGroup(ws, 0)));
  ASSERT_EQ(group.blocks.size(), 4u);
  EXPECT_EQ(group.blocks[2], group.blocks[0]);
  EXPECT_EQ(group.blocks[3], group.blocks[1]);
  EXPECT_EQ(HitBlocks(ws), (Bounds{1, 2}));
}

// The maximum is clamped to the limit (5 becomes 2 with two blocks), the minimum to 0, and the
// percent maximum to 5. Setting a value already stored leaves modified false.
TEST(GroupTab, SpinAndOrLinkValuesAreStoredWithinTheirRanges) {
  Workspace ws;
  TTippfiltertyp& group = CurrentGroup(ws.filters);
  group.blocks = {Block(), Block()};
  SetHitBlocks(ws, Bound::Maximum, 5);
  EXPECT_EQ(group.maxHitBlocks, 2);
  EXPECT_TRUE(ws.modified);
  SetHitBlocks(ws, Bound::Minimum, -1);
  EXPECT_EQ(group.minHitBlocks, 0);
  SetHitPercentFilters(ws, Bound::Minimum, 3);
  SetHitPercentFilters(ws, Bound::Maximum, 9);
  EXPECT_EQ((Bounds{group.minHitPercent, group.maxHitPercent}), (Bounds{3, 5}));
  SetGroupOrLink(ws, true);
  EXPECT_EQ(group.orLink, 1);

  ws.modified = false;
  SetHitBlocks(ws, Bound::Maximum, 2);  // the value shown again after a rebuild
  SetGroupOrLink(ws, true);
  EXPECT_FALSE(ws.modified);
}

// A comma is the decimal separator. Bad text returns the quoted message and keeps the old value.
// Empty text and filter number 6 (outside 1 to 5) are accepted without a change.
TEST(GroupTab, PercentBoundTextIsReadWithACommaAndRefusedWhenNotANumber) {
  Workspace ws;
  const auto& bounds = CurrentGroup(ws.filters).percentBounds;
  ASSERT_TRUE(SetGroupPercentBound(ws, 2, Bound::Minimum, "12,5").ok());
  EXPECT_EQ(bounds[1].lower.ToDouble(), 12.5);
  ASSERT_TRUE(SetGroupPercentBound(ws, 5, Bound::Maximum, "80").ok());
  EXPECT_EQ(bounds[4].upper.ToDouble(), 80.0);
  EXPECT_TRUE(ws.modified);

  ws.modified = false;
  const Status bad = SetGroupPercentBound(ws, 2, Bound::Minimum, "12,,5");
  ASSERT_FALSE(bad.ok());
  EXPECT_EQ(bad.message().text, "„12,,5“ ist kein gültiger Gleitkommawert.");
  EXPECT_EQ(bounds[1].lower.ToDouble(), 12.5);
  EXPECT_TRUE(SetGroupPercentBound(ws, 2, Bound::Minimum, "").ok());  // still typing
  EXPECT_TRUE(SetGroupPercentBound(ws, 6, Bound::Minimum, "1").ok());
  EXPECT_EQ(bounds[1].lower.ToDouble(), 12.5);
  EXPECT_FALSE(ws.modified);
}

// Sets each listed game's three slots to the display-order signs, with the given tendencies.
TipPlan PlanFromTendencies(const std::vector<std::array<int, 3>>& byDisplayOrder) {
  TipPlan plan = DefaultTipPlan();
  for (std::size_t g = 0; g < byDisplayOrder.size(); ++g) {
    for (int c = 0; c < 3; ++c) {
      plan[g].entries[c] = {kDisplayOrder[c], static_cast<std::int8_t>(byDisplayOrder[g][c])};
    }
  }
  return plan;
}

// Marked tips per game in display order, e.g. "1_2".
std::string Marks(const TBlockRecord& block, int game) {
  std::string s;
  for (TipSign sign : kDisplayOrder) s += block.Marked(game, sign) ? char('0' + sign) : '_';
  return s;
}

// Ones, Draws and Twos mark a tip whose tendency is non-zero. Tendency marks tips whose tendency
// equals the value exactly: 2 marks game 2's "10". FirstChoice marks the highest tendency, takes
// the earlier slot on a tie, and marks nothing when all are 0. The aid also rewrites the slots of
// games 1 to 11 into display order.
TEST(MarkingAids, AddMarksFromThePlanAndLeaveTheSlotsInDisplayOrder) {
  struct Case {
    MarkingAid aid;
    int tendency;
    std::array<std::string, 4> marks;  // games 1..4
  };
  // Games: 1 tendencies 3,0,1; 2 ties 2,2,0; 3 nothing selected; 4 all three 1.
  const Case cases[] = {
      {MarkingAid::Ones, 1, {"1__", "1__", "___", "1__"}},
      {MarkingAid::Draws, 1, {"___", "_0_", "___", "_0_"}},
      {MarkingAid::Twos, 1, {"__2", "___", "___", "__2"}},
      {MarkingAid::FirstChoice, 1, {"1__", "1__", "___", "1__"}},
      {MarkingAid::Tendency, 2, {"___", "10_", "___", "___"}},
      {MarkingAid::Tendency, 0, {"_0_", "__2", "102", "___"}},
  };
  for (const auto& c : cases) {
    Workspace ws;
    ws.plan = PlanFromTendencies({{3, 0, 1}, {2, 2, 0}, {0, 0, 0}, {1, 1, 1}});
    TBlockRecord edited = ResetBlockBuffer(11);
    edited.SetMark(11, 0, true);  // an earlier mark stays
    ApplyMarkingAid(ws, c.aid, edited, c.tendency);
    for (int g = 1; g <= 4; ++g) EXPECT_EQ(Marks(edited, g), c.marks[g - 1]) << g;
    EXPECT_TRUE(edited.Marked(11, 0));
    for (int g = 1; g <= kMaxGames; ++g) {
      const auto& e = ws.plan[static_cast<std::size_t>(g - 1)].entries;
      // Games beyond the game count are left as they were (the default sign order).
      const std::array<int, 3> order = g <= 11 ? std::array{1, 0, 2} : std::array{0, 1, 2};
      EXPECT_EQ((std::array<int, 3>{e[0].sign, e[1].sign, e[2].sign}), order) << g;
    }
  }
}

// The first call finds tip 2 in front and picks it, then leaves the slots in display order. The
// second call therefore meets tip 0 first.
TEST(MarkingAids, FirstChoiceOfATieDependsOnTheOrderTheSlotIsIn) {
  Workspace ws;
  // Tendency 2 for tips 0 and 2, stored with tip 2 in front (as a computation leaves it).
  ws.plan[0].entries = {{{2, 2}, {0, 2}, {1, 0}}};
  TBlockRecord edited;
  ApplyMarkingAid(ws, MarkingAid::FirstChoice, edited);
  EXPECT_EQ(Marks(edited, 1), "__2");
  // Now in display order, the same plan picks tip 0.
  TBlockRecord again;
  ApplyMarkingAid(ws, MarkingAid::FirstChoice, again);
  EXPECT_EQ(Marks(again, 1), "_0_");
}

TEST(RunControls, MinimumAndMaximumHitsSteerTheMinimumRun) {
  // Fields are compared by position. From {4, 1, 11, true}, a new minimum of 2 gives {2, 1, 2,
  // true}. A minimum of 0 or 1 clears the flag, and a maximum change never touches the flag, as
  // the last line shows.
  const RunSpinState start{4, 1, 11, true};
  struct Case {
    bool minimum;  // which spin edit changed
    int hits;
    RunSpinState expected;
  };
  const Case cases[] = {
      {true, 0, {0, 0, 11, false}}, {true, 1, {1, 1, 11, false}},
      {true, 2, {2, 1, 2, true}},  // a larger run is lowered to the minimum
      {true, 6, {4, 1, 6, true}},   {false, 0, {0, 0, 11, true}},
      {false, 5, {1, 1, 11, true}},  // any maximum above 0 resets the run to 1
  };
  for (const auto& c : cases) {
    const RunSpinState got =
        c.minimum ? RunAfterMinimumChange(start, c.hits) : RunAfterMaximumChange(start, c.hits);
    EXPECT_EQ(got, c.expected) << c.minimum << " " << c.hits;
  }
  EXPECT_EQ(RunAfterMaximumChange({0, 0, 11, false}, 3), (RunSpinState{1, 1, 11, false}));
}

}  // namespace
}  // namespace sorvanta

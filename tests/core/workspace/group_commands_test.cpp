// The filter group commands of the main window: new, delete and the tab in front, and what
// "Neu" leaves of the groups.

#include "core/workspace/group_commands.h"

#include <gtest/gtest.h>

#include "core/filters/group_lists.h"
#include "core/workspace/filter_commands.h"
#include "core/workspace/workspace.h"

namespace sorvanta {
namespace {

// Groups told apart by their hit percent bound: group i (from 0) has minimum i + 1.
Workspace WithGroups(std::size_t count) {
  Workspace ws;
  ws.filters.groups.resize(count);
  for (std::size_t i = 0; i < count; ++i) {
    ws.filters.groups[i].minHitPercent = static_cast<std::int32_t>(i + 1);
  }
  ws.filters.currentGroup = 0;
  ws.modified = false;
  return ws;
}

std::vector<int> Marks(const Workspace& ws) {
  std::vector<int> marks;
  for (const auto& group : ws.filters.groups) marks.push_back(group.minHitPercent);
  return marks;
}

TEST(GroupCommands, NewGroupComesLastWithDefaultsAndIsCurrent) {
  Workspace ws = WithGroups(2);
  const Outcome outcome = AddFilterGroup(ws);
  ASSERT_EQ(ws.filters.groups.size(), 3u);
  EXPECT_EQ(ws.filters.currentGroup, 2u);
  EXPECT_EQ(ws.filters.groups[2], TTippfiltertyp{});
  EXPECT_TRUE(ws.modified);
  EXPECT_EQ(outcome.touched, Touched::Filters);
  EXPECT_TRUE(outcome.ok());
}

TEST(GroupCommands, DeleteDropsTheCurrentGroupAndTheFirstComesToTheFront) {
  struct Case {
    std::size_t groups;
    std::size_t current;
    std::vector<int> left;
    bool deleted;
  };
  const Case cases[] = {
      {3, 1, {1, 3}, true},  // the former third group is number 2 now
      {3, 2, {1, 2}, true}, {3, 0, {2, 3}, true},
      {2, 1, {1}, true},    {1, 0, {1}, false},  // the one group stays
  };
  for (const Case& c : cases) {
    Workspace ws = WithGroups(c.groups);
    ws.filters.currentGroup = c.current;
    const Outcome outcome = DeleteFilterGroup(ws);
    EXPECT_EQ(Marks(ws), c.left) << c.groups << " " << c.current;
    EXPECT_EQ(ws.filters.currentGroup, 0u);
    EXPECT_EQ(ws.modified, c.deleted);
    EXPECT_EQ(outcome.touched, c.deleted ? Touched::Filters : Touched::None);
  }
}

TEST(GroupCommands, SelectingATabMakesItsGroupCurrentWithoutAChange) {
  Workspace ws = WithGroups(3);
  Outcome outcome = SelectFilterGroup(ws, 2);
  EXPECT_EQ(ws.filters.currentGroup, 2u);
  EXPECT_EQ(outcome.touched, Touched::Filters);  // the filter display follows the tab
  EXPECT_FALSE(ws.modified);

  outcome = SelectFilterGroup(ws, 2);
  EXPECT_EQ(outcome.touched, Touched::None);
  outcome = SelectFilterGroup(ws, 3);  // no such tab
  EXPECT_EQ(outcome.touched, Touched::None);
  EXPECT_EQ(ws.filters.currentGroup, 2u);
}

// The tab in front decides which group the commands of the main window change, the central
// target among them.
TEST(GroupCommands, CommandsActOnTheSelectedGroup) {
  Workspace ws = WithGroups(2);
  for (auto& group : ws.filters.groups) group.blocks.resize(1);
  SelectFilterGroup(ws, 1);
  SetCentralTargetOn(ws, true);
  SetCentralTarget(ws, Bound::Maximum, 4);
  EXPECT_EQ(ws.filters.groups[1].blocks[0].maxHits, 4);
  EXPECT_EQ(ws.filters.groups[0].blocks[0].maxHits, 0);

  SelectFilterGroup(ws, 0);
  MarkTipInAllBlocks(ws, 5, 1);
  EXPECT_TRUE(ws.filters.groups[0].blocks[0].Marked(5, 1));
  EXPECT_FALSE(ws.filters.groups[1].blocks[0].Marked(5, 1));
}

// "Neu" keeps the former last group and the former last sequence group, whatever tab is in
// front: without blocks and with percent bounds 0 and 100, the rest as it was.
TEST(GroupCommands, NewPlanKeepsTheFormerLastGroupsWhateverTabIsInFront) {
  for (std::size_t current = 0; current < 3; ++current) {
    Workspace ws = WithGroups(3);
    for (auto& group : ws.filters.groups) {
      group.blocks.resize(2);
      group.percentBounds[1].upper = Real48::FromDouble(40.0);
    }
    ws.filters.groups[2].orLink = 1;
    ws.filters.currentGroup = current;
    ws.filters.sequenceGroups.resize(3);
    ws.filters.sequenceGroups[2].minHitSequences = 0;
    ws.filters.sequenceGroups[2].orLink = 1;
    ws.filters.currentSequenceGroup = 2 - current;

    NewPlan(ws);
    ASSERT_EQ(ws.filters.groups.size(), 1u);
    const TTippfiltertyp& left = ws.filters.groups[0];
    EXPECT_EQ(left.minHitPercent, 3) << current;
    EXPECT_EQ(left.orLink, 1);
    EXPECT_TRUE(left.blocks.empty());
    EXPECT_EQ(left.percentBounds, TTippfiltertyp::DefaultPercentBounds());
    EXPECT_EQ(ws.filters.currentGroup, 0u);
    ASSERT_EQ(ws.filters.sequenceGroups.size(), 1u);
    EXPECT_EQ(ws.filters.sequenceGroups[0].orLink, 1) << current;
    EXPECT_EQ(ws.filters.currentSequenceGroup, 0u);
  }
}

}  // namespace
}  // namespace sorvanta

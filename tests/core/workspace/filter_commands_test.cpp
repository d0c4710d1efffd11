// The settings of the main window itself: every change goes through a command that holds the
// value within its range and remembers the change for the closing question.

#include "core/workspace/filter_commands.h"

#include <gtest/gtest.h>

#include "core/filters/group_lists.h"
#include "core/workspace/plan_commands.h"
#include "core/workspace/workspace.h"

namespace sorvanta {
namespace {

TEST(MainWindowSettings, SignChangeSpinsAreHeldWithinTheGameCount) {
  struct Case {
    SignChangeBound which;
    int games;
    int value;
    int stored;
  };
  const Case cases[] = {
      {SignChangeBound::Min1, 11, 4, 4},   {SignChangeBound::Min1, 11, -3, 0},
      {SignChangeBound::Min1, 11, 11, 10}, {SignChangeBound::Max1, 11, 0, 1},
      {SignChangeBound::Max1, 14, 13, 13}, {SignChangeBound::Max1, 12, 20, 11},
      {SignChangeBound::Min2, 13, 7, 7},   {SignChangeBound::Max2, 11, 5, 5},
  };
  for (const Case& c : cases) {
    Workspace ws;
    ChooseGameCount(ws, c.games);
    ws.modified = false;
    const Outcome outcome = SetSignChangeBound(ws, c.which, c.value);
    const TSignChangeSettings& t = ws.filters.signChange;
    const int fields[] = {t.min1, t.max1, t.min2, t.max2};
    EXPECT_EQ(fields[static_cast<int>(c.which)], c.stored) << c.value;
    // A stored bound lives in the plan set's files: closing must offer to save it.
    const int before[] = {0, c.games - 1, 0, 10};
    const bool changed = c.stored != before[static_cast<int>(c.which)];
    EXPECT_EQ(ws.modified, changed) << c.value;
    EXPECT_EQ(Concerns(outcome.touched, Touched::Filters), changed) << c.value;
  }
}

// A smaller game count holds every bound within it, as its spin edits do.
TEST(MainWindowSettings, AGameCountChangeFitsEverySignChangeBound) {
  Workspace ws;
  ChooseGameCount(ws, 14);
  for (const auto which : {SignChangeBound::Min1, SignChangeBound::Max1, SignChangeBound::Min2,
                           SignChangeBound::Max2}) {
    SetSignChangeBound(ws, which, 13);
  }
  ChooseGameCount(ws, 11);
  EXPECT_EQ(ws.filters.signChange, (TSignChangeSettings{10, 10, 10, 10, 0}));
}

TEST(MainWindowSettings, PercentMinimumIsHeldWithinTheActiveFilters) {
  Workspace ws;
  SetPercentActive(ws, 2, true);
  SetPercentActive(ws, 4, true);
  ws.modified = false;
  SetGlobalPercentMinimum(ws, 1);
  EXPECT_EQ(ws.filters.globalPercentMinimum, 1);
  EXPECT_TRUE(ws.modified);
  SetGlobalPercentMinimum(ws, 5);
  EXPECT_EQ(ws.filters.globalPercentMinimum, 2);  // "aus 2"
  SetGlobalPercentMinimum(ws, -1);
  EXPECT_EQ(ws.filters.globalPercentMinimum, 0);
  ws.modified = false;
  SetGlobalPercentMinimum(ws, 0);
  EXPECT_FALSE(ws.modified);
}

TEST(MainWindowSettings, CentralTargetWritesIntoTheBlocksOnlyWhileOn) {
  Workspace ws;
  CurrentGroup(ws.filters).blocks.resize(2);
  CurrentGroup(ws.filters).blocks[1].minHits = 3;

  SetCentralTarget(ws, Bound::Minimum, 2);  // off: only the spin's value is kept
  EXPECT_EQ(ws.centralMin, 2);
  EXPECT_EQ(CurrentGroup(ws.filters).blocks[1].minHits, 3);
  EXPECT_FALSE(ws.modified);

  SetCentralTargetOn(ws, true);
  EXPECT_TRUE(ws.centralOn);
  SetCentralTarget(ws, Bound::Minimum, 5);
  for (const auto& block : CurrentGroup(ws.filters).blocks) EXPECT_EQ(block.minHits, 5);
  EXPECT_TRUE(ws.modified);
  SetCentralTarget(ws, Bound::Maximum, 40);  // held within the game count
  EXPECT_EQ(ws.centralMax, 11);
  for (const auto& block : CurrentGroup(ws.filters).blocks) EXPECT_EQ(block.maxHits, 11);

  // The game count buttons consult the workspace's state, not a window's check box.
  ChooseGameCount(ws, 13);
  EXPECT_EQ(ws.centralMax, 13);
  for (const auto& block : CurrentGroup(ws.filters).blocks) EXPECT_EQ(block.maxHits, 13);
  SetCentralTargetOn(ws, false);
  ChooseGameCount(ws, 12);
  for (const auto& block : CurrentGroup(ws.filters).blocks) EXPECT_EQ(block.maxHits, 13);
}

}  // namespace
}  // namespace sorvanta

/*
 * Tests the sign-change filter's "oder" switch and the mode chosen at the start of a guarantee
 * computation from the two change windows and the game count.
 */
#include "core/filters/sign_change.h"

#include <gtest/gtest.h>

#include "core/workspace/filter_commands.h"
#include "core/workspace/plan_commands.h"
#include "core/workspace/workspace.h"

namespace sorvanta {
namespace {

TEST(SignChange, OderClickSetsModeOneOrZero) {
  Workspace ws;
  // Switching "oder" sets the mode to 1 when on and 0 when off, overwriting a mode 2 left behind.
  SetSignChangeOr(ws, true);
  EXPECT_TRUE(ws.filters.signChangeOr);
  EXPECT_EQ(ws.filters.signChange.mode, 1);
  EXPECT_TRUE(ws.modified);
  ws.filters.signChange.mode = 2;  // as a guarantee computation leaves it
  SetSignChangeOr(ws, false);
  EXPECT_FALSE(ws.filters.signChangeOr);
  EXPECT_EQ(ws.filters.signChange.mode, 0);
}

TEST(SignChange, ModeAtTheStartOfAGuaranteeComputation) {
  struct Case {
    bool oder;
    TSignChangeSettings bounds;  // mode ignored
    int games;
    int mode;
  };
  // Without "oder", mode 1 means window 1 excludes some count between 0 and games less one, and
  // window 2 is ignored. With "oder", only window 2 decides, so 3..4 with 0..13 in 14 games gives
  // 0.
  const Case cases[] = {
      {false, {0, 10, 0, 10, 0}, 11, 0},  // window 1 lets every row through
      {false, {3, 6, 0, 10, 0}, 11, 1},  {false, {1, 10, 0, 10, 0}, 11, 1},
      {false, {0, 9, 0, 10, 0}, 11, 1},  {false, {0, 10, 0, 10, 0}, 12, 1},  // 11 changes now
      {false, {0, 10, 5, 5, 0}, 11, 0},  // window 2 plays no part without "oder"
      {true, {3, 4, 8, 10, 0}, 11, 2},   {true, {3, 4, 0, 10, 0}, 11, 0},
      {true, {0, 10, 0, 9, 0}, 11, 2},   {true, {3, 4, 0, 13, 0}, 14, 0},
  };
  for (const auto& c : cases) {
    FilterSettings filters;
    filters.signChangeOr = c.oder;
    filters.signChange = c.bounds;
    // Preset to 7 so that each case proves the mode is overwritten.
    filters.signChange.mode = 7;
    RecomputeSignChangeMode(filters, c.games);
    EXPECT_EQ(filters.signChange.mode, c.mode)
        << c.oder << " " << int(c.bounds.min1) << ".." << int(c.bounds.max1) << " "
        << int(c.bounds.min2) << ".." << int(c.bounds.max2) << " in " << c.games;
  }
}

}  // namespace
}  // namespace sorvanta

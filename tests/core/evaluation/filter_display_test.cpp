/*
 * Tests LayOutFilterDisplay, which turns a filter group into a window size and positioned texts:
 * one label per game, then, for each block, a heading, its marked signs on their games' lines, and
 * its hit bounds.
 */
#include "core/evaluation/filter_display.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace sorvanta {
namespace {

TEST(FilterDisplay, GroupWithoutBlocksShowsTheGameLabelsOnly) {
  const FilterDisplayLayout layout = LayOutFilterDisplay(TTippfiltertyp{}, 14);
  EXPECT_EQ(layout.windowWidth, 80);
  // Each game adds 25 to the height, so 14 games give 350 plus 85.
  EXPECT_EQ(layout.windowHeight, 14 * 25 + 85);
  EXPECT_EQ(layout.paintWidth, 70);
  EXPECT_EQ(layout.paintHeight, 350);
  EXPECT_EQ(layout.buttonTop, 350);
  ASSERT_EQ(layout.texts.size(), 14u);
  EXPECT_EQ(layout.texts[0], (DisplayText{1, 25, "Sp. 1"}));
  EXPECT_EQ(layout.texts[8], (DisplayText{1, 185, "Sp. 9"}));
  // From game 10 on, the blank drops out of the label to make room for the second digit.
  EXPECT_EQ(layout.texts[9], (DisplayText{1, 205, "Sp.10"}));
  EXPECT_EQ(layout.texts[13], (DisplayText{1, 285, "Sp.14"}));
}

TEST(FilterDisplay, EveryBlockIsAColumnOfItsSignsWithItsBounds) {
  TTippfiltertyp group;
  TBlockRecord first;
  first.SetMark(3, 1, true);
  first.SetMark(3, 2, true);
  first.minHits = 0;
  first.maxHits = 11;
  first.active = 0;  // drawn like an active one
  TBlockRecord second;
  second.SetMark(1, 0, true);
  second.SetMark(11, 2, true);
  second.SetMark(12, 1, true);  // beyond the game count
  second.minHits = 1;
  second.maxHits = 2;
  second.orLink = 1;
  group.blocks = {first, second};

  const FilterDisplayLayout layout = LayOutFilterDisplay(group, 11);
  // Each block adds 45 to the width.
  EXPECT_EQ(layout.windowWidth, 2 * 45 + 80);
  EXPECT_EQ(layout.paintWidth, 2 * 45 + 70);
  EXPECT_EQ(layout.windowHeight, 11 * 25 + 85);
  const std::vector<DisplayText> blocks(layout.texts.begin() + 11, layout.texts.end());
  // Game g sits at y = 25 + 20·(g−1), so game 3 is at 65. Signs 1, 0 and 2 sit 0, 10 and 20 right
  // of the block's base x. The game-12 mark is not drawn, and the or-linked block's heading gains
  // "or".
  const std::vector<DisplayText> expected = {
      {60, 1, "1."},      {55, 65, "1"},  {75, 65, "2"},   {55, 245, "0-11"},
      {105, 1, "2. or "}, {110, 25, "0"}, {120, 225, "2"}, {100, 245, "1-2"},
  };
  EXPECT_EQ(blocks, expected);
}

}  // namespace
}  // namespace sorvanta

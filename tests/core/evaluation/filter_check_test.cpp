/*
 * Tests for checking a result row against the blocks of the filter groups. BlockSatisfiedByResult
 * tests a block's hit and run bounds against the result. CheckFilters collects the failing blocks
 * into one page per group, together with a verdict text. Each failed block lists the result's sign
 * per game, which games were hits, and its limits as caption and value pairs.
 */
#include "core/evaluation/filter_check.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/filters/row_test.h"
#include "tests/system_support.h"

namespace sorvanta {
namespace {

using test::Row;

// Marks the given tip in each listed game.
TBlockRecord Block(std::initializer_list<int> games, TipSign tip, int minHits, int maxHits,
                   int minRun, int maxRun, int active = 1) {
  // Games are 1-based as SetMark takes them, and each bound is narrowed to one byte.
  TBlockRecord b;
  for (int g : games) b.SetMark(g, tip, true);
  b.minHits = static_cast<std::uint8_t>(minHits);
  b.maxHits = static_cast<std::uint8_t>(maxHits);
  b.minRun = static_cast<std::uint8_t>(minRun);
  b.maxRun = static_cast<std::uint8_t>(maxRun);
  b.active = static_cast<std::uint8_t>(active);
  return b;
}

// With sign 1 marked in every game, the hits fall on games 1, 2, 4, 5, 7, 9, 10 and 11, in runs of
// 2, 2, 1 and 3.
const std::vector<std::uint8_t> kResult = Row("11011010111");

TEST(FilterCheck, BlockTestOfTheResult) {
  const auto all = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
  struct Case {
    const char* what;
    TBlockRecord block;
    bool satisfied;
  };
  const Case cases[] = {
      {"open bounds never fail", Block(all, 1, 0, 11, 0, 11), true},
      {"no tip of the result, minimum 0", Block(all, 2, 0, 11, 1, 11), true},
      {"no tip of the result, minimum 1", Block(all, 2, 1, 11, 1, 11), false},
      {"hits within bounds", Block({1, 2, 3}, 1, 2, 2, 1, 11), true},
      {"too many hits", Block({1, 2, 4, 5}, 1, 0, 3, 1, 11), false},
      {"run longer than the maximum", Block({1, 2}, 1, 0, 11, 0, 1), false},
      // Hits 1,2 4,5 7 9,10,11: the run of three at the end is long enough.
      {"long run at the end", Block(all, 1, 0, 11, 3, 11), true},
      // Five hits, no three in a row, though 5 lies within the bounds.
      {"no long enough run", Block({1, 2, 4, 5, 7}, 1, 0, 11, 3, 11), false},
      // No hit needs no run here; the row test of the filters asks for one all the same.
      {"no hit and a minimum run", Block({3}, 1, 0, 11, 3, 11), true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(BlockSatisfiedByResult(kResult, c.block), c.satisfied) << c.what;
  }
  // For the block whose only game, game 3, holds a 0 in the result, BlockHolds fails while
  // BlockSatisfiedByResult passes.
  EXPECT_FALSE(BlockHolds(kResult, Block({3}, 1, 0, 11, 3, 11)));
}

TEST(FilterCheck, NoBlocksMeansEveryFilterIsOk) {
  // Groups without blocks produce no pages and the all-OK verdict.
  const FilterCheckReport report = CheckFilters(kResult, {TTippfiltertyp{}, TTippfiltertyp{}});
  EXPECT_TRUE(report.pages.empty());
  EXPECT_EQ(report.verdict, "Alle Filter sind OK");
}

TEST(FilterCheck, FailingBlocksAreListedByGroup) {
  std::vector<TTippfiltertyp> groups(3);
  groups[0].blocks = {Block({1}, 1, 0, 11, 0, 11)};
  groups[0].orLink = 1;  // or-links play no part
  // Block 2 fails with two hits against a minimum of 3. Block 3 has no hit, since game 3 is 0, and
  // a minimum of 0, so it passes. Block 4 fails because its run of two exceeds a maximum run of 1.
  // Blocks 1 and 3 pass.
  groups[1].blocks = {Block({1}, 1, 0, 11, 0, 11),
                      Block({1, 2, 3}, 1, 3, 3, 1, 11, /*active=*/0),  // checked all the same
                      Block({3}, 2, 0, 11, 0, 11), Block({1, 2}, 1, 0, 11, 1, 1)};
  groups[2].blocks = {Block({3}, 2, 0, 11, 0, 11)};
  const FilterCheckReport report = CheckFilters(kResult, groups);
  EXPECT_EQ(report.verdict, "Folgende Filter sind nicht erfüllt!");
  ASSERT_EQ(report.pages.size(), 1u);
  const FilterCheckPage& page = report.pages[0];
  // Page names count groups from 1, so the second group is number 2.
  EXPECT_EQ(page.name, "Filtergruppe2");
  EXPECT_EQ(page.labelName, "lab_2");
  EXPECT_EQ(page.labelText, "2 falsche Blöcke");
  ASSERT_EQ(page.blocks.size(), 2u);
  EXPECT_EQ(page.blocks[0].heading, "Filter: 2");
  EXPECT_EQ(page.blocks[1].heading, "Filter: 4");

  const FailedBlock& second = page.blocks[0];
  // Every one of the 11 games gets a line, not only the block's marked games.
  ASSERT_EQ(second.games.size(), 11u);
  std::string texts;
  std::string hits;
  for (const auto& line : second.games) {
    texts += line.text;
    hits += line.hit ? 'r' : '.';
  }
  EXPECT_EQ(texts, "11011010111");
  // Game 3 is marked in the block but holds 0 in the result, so only games 1 and 2 are hits.
  EXPECT_EQ(hits, "rr.........");
  using Limits = std::array<std::array<std::string, 2>, 4>;
  // The limits are caption and value pairs: minimum hits 3 and minimum run 1, then maximum hits 3
  // and maximum run 11.
  EXPECT_EQ(second.limits,
            (Limits{{{"Min", "Min. z."}, {"3", "1"}, {"Max", "Max. z."}, {"3", "11"}}}));
}

}  // namespace
}  // namespace sorvanta

/*
 * Tests CountTips, which counts per game how many rows carry each sign, and TipCountTable, which
 * turns those counts into a header line plus one text line per game with the columns game, 1, 0
 * and 2.
 */
#include "core/evaluation/tip_distribution.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/system_support.h"

namespace sorvanta {
namespace {

using test::System;

TEST(TipDistribution, CountsEachSignPerGameInDisplayOrder) {
  const TipSystem system = System({"10211020120", "10000000000", "22000000001", "11100000002"});
  TipCounts counts;
  ASSERT_TRUE(CountTips(system, 11, counts));
  const auto table = TipCountTable(counts, 11);
  ASSERT_EQ(table.size(), 12u);
  // The header leaves the game column blank.
  EXPECT_EQ(table[0], (std::array<std::string, 4>{"", "1", "0", "2"}));
  // Game 1: three rows with 1, one with 2; columns 1, 0, 2.
  EXPECT_EQ(table[1], (std::array<std::string, 4>{"1", "3", "0", "1"}));
  // Game 2 holds 0, 0, 2 and 1 across the rows: one 1, two 0s and one 2.
  EXPECT_EQ(table[2], (std::array<std::string, 4>{"2", "1", "2", "1"}));
  EXPECT_EQ(table[11], (std::array<std::string, 4>{"11", "1", "2", "1"}));
  for (int g = 0; g < 11; ++g) {
    const auto& c = counts[static_cast<std::size_t>(g)];
    // Each game's three counts must add up to the four rows.
    EXPECT_EQ(c[0] + c[1] + c[2], 4) << "game " << g + 1;
  }
  // Slots beyond the game count stay zero.
  EXPECT_EQ(counts[11], (std::array<std::int32_t, 3>{0, 0, 0}));  // beyond the game count
}

TEST(TipDistribution, EmptySystemAndOtherGameCounts) {
  TipCounts counts;
  // An empty system is accepted at 14 games, while a non-empty 11-game system is refused at 12.
  ASSERT_TRUE(CountTips(TipSystem(11), 14, counts));
  const auto table = TipCountTable(counts, 14);
  ASSERT_EQ(table.size(), 15u);
  for (std::size_t g = 1; g < table.size(); ++g) {
    EXPECT_EQ(table[g], (std::array<std::string, 4>{std::to_string(g), "0", "0", "0"}));
  }
  const Status s = CountTips(System({"10211020120"}), 12, counts);
  ASSERT_FALSE(s);
  EXPECT_EQ(s.message().text, "Spielezahlen stimmen nicht überein");
}

}  // namespace
}  // namespace sorvanta

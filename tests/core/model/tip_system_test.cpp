/*
 * Tests TipSystem, which holds rows of one fixed length back to back in a byte buffer. The tests
 * cover removal by mask or predicate keeping the order of the rest, append, row distance and
 * reset.
 */
#include "core/model/tip_system.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/system_support.h"

namespace sorvanta {
namespace {

TEST(TipSystem, RemovalKeepsTheOrderOfTheRest) {
  const TipSystem original = test::NumberedRows(27, 12);
  TipSystem system = original;
  std::vector<bool> remove(27);
  // Indices 0, 4, ..., 24 are marked: 7 rows, leaving 20.
  for (int i = 0; i < 27; i += 4) remove[static_cast<std::size_t>(i)] = true;
  EXPECT_EQ(system.RemoveMarked(remove), 7u);
  ASSERT_EQ(system.Size(), 20u);
  std::size_t out = 0;
  for (std::size_t i = 0; i < 27; ++i) {
    if (remove[i]) continue;
    // The survivors must match the originals in their original order.
    EXPECT_TRUE(std::ranges::equal(system.Row(out), original.Row(i)));
    ++out;
  }

  TipSystem byRow = original;
  EXPECT_EQ(byRow.RemoveIf([](auto row) { return row[0] == 2; }), 9u);
  for (std::size_t i = 0; i < byRow.Size(); ++i) EXPECT_NE(byRow.Row(i)[0], 2);

  TipSystem all = original;
  EXPECT_EQ(all.RemoveIf([](auto) { return true; }), 27u);
  EXPECT_TRUE(all.Empty());
}

TEST(TipSystem, RowsKeepTheirLengthAndDistanceCountsDifferingGames) {
  TipSystem system(13);
  const std::vector<std::uint8_t> a(13, 1);
  std::vector<std::uint8_t> b(13, 1);
  b[0] = 0;
  b[12] = 2;
  system.Append(a);
  system.Append(b);
  EXPECT_EQ(system.RowLength(), 13);
  EXPECT_EQ(system.Size(), 2u);
  // The rows lie back to back: 2 × 13 = 26 bytes.
  EXPECT_EQ(system.Bytes().size(), 26u);
  // The rows differ in games 1 and 13, so the distance is 2.
  EXPECT_EQ(RowDistance(system.Row(0), system.Row(1)), 2);
  // Reset empties the system and sets the new row length.
  system.Reset(14);
  EXPECT_TRUE(system.Empty());
  EXPECT_EQ(system.RowLength(), 14);
}

}  // namespace
}  // namespace sorvanta

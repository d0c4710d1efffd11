/*
 * Tests for taking rows out of the workspace system. EliminateRowsInFile drops every copy of each
 * row listed in a system file. EliminateRowsMeetingOptions drops the rows that RowMeetsOptions
 * accepts under the workspace filters. LoadSystemIntoGroup turns file rows into blocks of the
 * current filter group. When game counts differ or the file can't be read, the system, the blocks
 * and the remembered file name stay unchanged. On success the picked file becomes the workspace's
 * system file.
 */
#include "core/editing/foreign_system.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/files/system_file.h"
#include "core/filters/row_test.h"
#include "core/workspace/workspace.h"
#include "tests/core/filters/random_filters.h"
#include "tests/system_support.h"
#include "tests/test_support.h"

namespace sorvanta {
namespace {

using test::Row;
using test::Rows;
using test::System;

// Rows of 11 games, one sign per game. kA and kB appear several times in the system below, so
// removal of every copy can be seen.
const char* const kA = "11111111111";
const char* const kB = "10210210210";
const char* const kC = "22222222222";
const char* const kD = "00000000000";

TEST(ForeignSystem, RowsOfTheFileLeaveTheSystemEveryCopy) {
  test::TempDir dir;
  ASSERT_TRUE(WriteSystemFile(dir.File("other.prd"), System({kC, kA, kD})));
  Workspace ws;
  ws.files.system = dir.File("mine.prd");
  // kA is present three times and kC once. The file also holds kD, which the system lacks, so only
  // the two kB rows may remain.
  ws.system = System({kA, kB, kA, kC, kB, kA});
  ASSERT_TRUE(EliminateRowsInFile(ws, dir.File("other.prd")));
  EXPECT_EQ(Rows(ws.system), std::string(kB) + " " + kB);
  // As with "System anhängen", the picked file is where "System speichern" writes next.
  EXPECT_EQ(ws.files.system, dir.File("other.prd"));

  // A file row the system lacks removes nothing and keeps the order.
  ws.system = System({kB, kA, kC});
  ASSERT_TRUE(WriteSystemFile(dir.File("d.prd"), System({kD})));
  ASSERT_TRUE(EliminateRowsInFile(ws, dir.File("d.prd")));
  EXPECT_EQ(Rows(ws.system), std::string(kB) + " " + kA + " " + kC);

  // An emptied 11-game system still accepts the file and simply stays empty.
  ws.system.Reset(11);
  ASSERT_TRUE(EliminateRowsInFile(ws, dir.File("other.prd")));
  EXPECT_TRUE(ws.system.Empty());
}

TEST(ForeignSystem, AFileThatDoesNotFitRemovesNothing) {
  test::TempDir dir;
  // Raw bytes that don't form rows of the 11-game system are refused with the game-count message,
  // and the system keeps both rows.
  test::WriteAll(dir.File("thirteen.prd"), std::vector<std::uint8_t>(26, 1));
  Workspace ws;
  ws.files.system = dir.File("mine.prd");
  ws.system = System({kA, kB});
  Status s = EliminateRowsInFile(ws, dir.File("thirteen.prd"));
  ASSERT_FALSE(s);
  EXPECT_EQ(s.message().text, "Spielezahlen stimmen nicht überein");
  EXPECT_EQ(ws.system.Size(), 2u);

  // A missing file also fails, and its message names the file.
  s = EliminateRowsInFile(ws, dir.File("missing.prd"));
  ASSERT_FALSE(s);
  EXPECT_NE(s.message().text.find("missing.prd"), std::string::npos);
  EXPECT_EQ(ws.system.Size(), 2u);
  // A refused file never becomes the name "System speichern" writes to.
  EXPECT_EQ(ws.files.system, dir.File("mine.prd"));

  // The system's own rows of another game count are not read past their end.
  ASSERT_TRUE(WriteSystemFile(dir.File("twelve.prd"), System({"111111111111"}, 12)));
  // The game count says 12 while the system rows are 11 long, so both the file route and the
  // options route refuse.
  ws.gameCount = 12;
  s = EliminateRowsInFile(ws, dir.File("twelve.prd"));
  ASSERT_FALSE(s);
  EXPECT_EQ(s.message().text, "Spielezahlen stimmen nicht überein");
  s = EliminateRowsMeetingOptions(ws);
  ASSERT_FALSE(s);
  EXPECT_EQ(ws.system.Size(), 2u);
}

// The reference is a copy of the system with RemoveIf over RowMeetsOptions. Over 300 random filter
// settings it must equal what EliminateRowsMeetingOptions leaves.
TEST(ForeignSystem, RowsMeetingTheOptionsAreExactlyThoseTheFilterPassKeeps) {
  test::RandomFilters random(4711);
  long removed = 0;
  long kept = 0;
  for (int trial = 0; trial < 300; ++trial) {
    // trial % 4 cycles the game count through 11, 12, 13 and 14.
    const int games = 11 + trial % 4;
    FilterSettings f = random.Make(games);
    Workspace ws;
    ws.gameCount = games;
    ws.system.Reset(games);
    for (int r = 0; r < 200; ++r) ws.system.Append(random.Row(games));
    ws.filters = f;
    TipSystem expected = ws.system;
    expected.RemoveIf([&](auto row) { return RowMeetsOptions(row, f); });
    ASSERT_TRUE(EliminateRowsMeetingOptions(ws));
    ASSERT_EQ(ws.system, expected) << "trial " << trial;
    // The totals are checked after the loop: at 200 rows per trial, both sides must pass 2000 so
    // that the comparison isn't trivial.
    removed += static_cast<long>(200 - expected.Size());
    kept += static_cast<long>(expected.Size());

    // Without ratio conditions and with another count than 13 it is the filter pass turned
    // round.
    if (games != 13) {
      f.ratioConditions.clear();
      for (int r = 0; r < 50; ++r) {
        const auto row = random.Row(games);
        // For 50 fresh rows per trial, the two predicates must agree, so elimination removes
        // exactly the rows a filter pass would keep.
        ASSERT_EQ(RowMeetsOptions(row, f), RowPassesFilters(row, f, CallerKind::FilterPass));
      }
    }
  }
  EXPECT_GT(removed, 2000);
  EXPECT_GT(kept, 2000);
}

TEST(ForeignSystem, WithThirteenGamesPercentFilterOneKeepsRowsOutsideItsRange) {
  Workspace ws;
  ws.gameCount = 13;
  ws.system = System({"1111111111111", "0000000000000"}, 13);
  TPercentRecord& first = ws.filters.percent[0];
  // Only sign 1 gets a value, 60 in every game. The all-ones row and the all-zeros row therefore
  // land on different sides of the 50 to 100 range, and only the all-ones row is removed.
  for (int g = 1; g <= kMaxGames; ++g) first.Value(g, 1) = 60.0;
  first.lower = 50.0;
  first.upper = 100.0;
  first.active = 1;
  // A global minimum of 0 matters in the 12-game part below, where it makes every row meet the
  // options.
  ws.filters.globalPercentMinimum = 0;
  ASSERT_TRUE(EliminateRowsMeetingOptions(ws));
  EXPECT_EQ(Rows(ws.system), "0000000000000");

  // With 12 games the same filter is only part of the global count, which asks for none.
  ws.gameCount = 12;
  ws.system = System({"111111111111", "000000000000"}, 12);
  ASSERT_TRUE(EliminateRowsMeetingOptions(ws));
  EXPECT_TRUE(ws.system.Empty());
}

// Group 1 already has two blocks. Group 0 is present to show that only the current group is
// touched.
TEST(ForeignSystem, FileRowsBecomeBlocksOfTheCurrentGroup) {
  test::TempDir dir;
  ASSERT_TRUE(WriteSystemFile(dir.File("rows.prd"), System({kA, kB, kC, kD, kA})));
  Workspace ws;
  ws.filters.groups.resize(2);
  ws.filters.currentGroup = 1;
  TTippfiltertyp& group = ws.filters.groups[1];
  group.blocks.resize(2);
  for (auto& b : group.blocks) {
    b.active = 1;
    b.maxHits = 11;
  }
  group.minHitBlocks = 2;
  group.maxHitBlocks = 2;
  ws.modified = false;

  ASSERT_TRUE(LoadSystemIntoGroup(ws, dir.File("rows.prd")));
  EXPECT_EQ(ws.files.system, dir.File("rows.prd"));
  // Two existing blocks plus one per file row make 7; the repeated kA row gets its own block.
  ASSERT_EQ(group.blocks.size(), 7u);
  // Only the upper bound moves, from 2 to 5; the minimum number of hit blocks stays 2.
  EXPECT_EQ(group.maxHitBlocks, 5);
  EXPECT_EQ(group.minHitBlocks, 2);
  EXPECT_TRUE(ws.modified);
  EXPECT_TRUE(ws.filters.groups[0].blocks.empty());
  // Index 2 is the first new block, made from kA, so index 3 comes from kB.
  const TBlockRecord& b = group.blocks[3];  // row kB
  TBlockRecord expected;
  const auto row = Row(kB);
  // The block marks exactly the row's sign in each game, allows 0 to 11 hits and runs of 1 to 11,
  // has no or-link and is active, so it describes the row itself.
  for (int g = 1; g <= 11; ++g) expected.SetMark(g, row[static_cast<std::size_t>(g - 1)], true);
  expected.minHits = 0;
  expected.maxHits = 11;
  expected.orLink = 0;
  expected.maxRun = 11;
  expected.minRun = 1;
  expected.active = 1;
  EXPECT_EQ(b, expected);
  EXPECT_TRUE(BlockHolds(row, b));

  test::WriteAll(dir.File("bad.prd"), std::vector<std::uint8_t>(12, 1));
  // Twelve bytes are refused; the block count and the remembered file name stay as they were.
  ASSERT_FALSE(LoadSystemIntoGroup(ws, dir.File("bad.prd")));
  EXPECT_EQ(group.blocks.size(), 7u);
  EXPECT_EQ(ws.files.system, dir.File("rows.prd"));
}

}  // namespace
}  // namespace sorvanta

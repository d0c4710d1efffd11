// The editing commands on the whole workspace: what each touches, which messages it passes on,
// and which file becomes the system file name.

#include "core/workspace/editing_commands.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/files/system_file.h"
#include "core/workspace/workspace.h"
#include "tests/system_support.h"
#include "tests/test_support.h"

namespace sorvanta {
namespace {

using test::Rows;
using test::System;

// Three eleven-sign rows: kA and kC each hold a single sign throughout, while kB mixes 1, 0 and 2.
// A swap of games therefore shows only in kB.
const char* const kA = "11111111111";
const char* const kB = "10210210210";
const char* const kC = "22222222222";

// Builds a workspace whose system holds the given rows and whose system file name is systemFile.
// It clears modified so each test sees whether the command under test sets it.
Workspace WithSystem(const std::vector<std::string>& rows, const std::string& systemFile) {
  Workspace ws;
  ws.system = System(rows);
  ws.files.system = systemFile;
  ws.modified = false;
  return ws;
}

// Turns each character into a one-character cell, except '_', which becomes an empty cell. For
// example, "1_2" gives {"1", "", "2"}.
std::vector<std::string> Cells(const std::string& digits) {
  std::vector<std::string> cells;
  for (char c : digits) cells.push_back(c == '_' ? "" : std::string(1, c));
  return cells;
}

TEST(EditingCommands, ManualEntryReplacesTheSystemAndHandsOnOneMessagePerDroppedColumn) {
  Workspace ws = WithSystem({kC}, "mine.prd");
  // Of the four columns, only the first and third are complete. The second has one blank cell and
  // the fourth is all blanks, so two columns are dropped and two messages are expected.
  const RowColumns columns = {Cells(kA), Cells("1021_210210"), Cells(kB), Cells("___________")};
  std::vector<Message> dropped;
  const Outcome outcome = AcceptManualEntry(ws, columns, dropped);
  EXPECT_EQ(outcome.touched, Touched::System);
  EXPECT_TRUE(outcome.ok());
  EXPECT_EQ(Rows(ws.system), std::string(kA) + " " + kB);
  // Only the second of the two messages has its text and caption checked.
  ASSERT_EQ(dropped.size(), 2u);
  EXPECT_EQ(dropped[1].text, "Eine Reihe war unvollständig und wird nicht mit übernommen");
  EXPECT_EQ(dropped[1].caption, "Problem");
  // The rows are no part of the plan set: nothing to ask about at closing.
  EXPECT_FALSE(ws.modified);
}

TEST(EditingCommands, ADragTouchesTheSystemOnlyWhenItCanChangeARow) {
  // Cells read as {row, game}: row 0 or game 0 is outside the rows, and -1 lies outside the table.
  // The rows field holds the expected three rows joined by spaces.
  struct Case {
    const char* what;
    ConversionMode mode;
    TableCell press;
    TableCell release;
    const char* rows;  // nullptr: unchanged and nothing touched
  };
  // Trace for the first case: game 2 of kA is 1 and game 2 of kB is 0. Swapping them gives
  // 10111111111 and 11210210210. In the move case, row 3's sign at game 11 becomes the 1 found in
  // row 1, and row 1 stays. Swapping games 1 and 2 changes only kB, since kA and kC read the same
  // either way.
  const Case cases[] = {
      {"swap 1 and 0 at game 2",
       ConversionMode::SwapTips,
       {1, 2},
       {2, 2},
       "10111111111 11210210210 22222222222"},
      {"move 2 to 1 at game 11",
       ConversionMode::MoveTip,
       {3, 11},
       {1, 11},
       "11111111111 10210210210 22222222221"},
      {"swap games 1 and 2",
       ConversionMode::SwapGames,
       {1, 1},
       {3, 2},
       "11111111111 01210210210 22222222222"},
      {"one sign onto itself", ConversionMode::SwapTips, {2, 4}, {2, 4}, nullptr},
      {"a game onto itself", ConversionMode::SwapGames, {1, 4}, {3, 4}, nullptr},
      {"tips across two lines", ConversionMode::MoveTip, {1, 4}, {2, 5}, nullptr},
      {"from the header", ConversionMode::SwapGames, {1, 0}, {1, 5}, nullptr},
      {"outside the table", ConversionMode::SwapGames, {-1, -1}, {1, 5}, nullptr},
  };
  for (const Case& c : cases) {
    Workspace ws = WithSystem({kA, kB, kC}, "mine.prd");
    const std::string before = Rows(ws.system);
    const Outcome outcome = ConvertByDrag(ws, c.mode, c.press, c.release);
    EXPECT_TRUE(outcome.ok()) << c.what;
    // Every drag here succeeds. It reports the system touched only when a row is expected to
    // differ, and row edits never set modified.
    EXPECT_EQ(outcome.touched, c.rows ? Touched::System : Touched::None) << c.what;
    EXPECT_EQ(Rows(ws.system), c.rows ? c.rows : before) << c.what;
    EXPECT_FALSE(ws.modified) << c.what;
  }

  // A workspace without rows has nothing a drag could change.
  Workspace empty;
  EXPECT_EQ(ConvertByDrag(empty, ConversionMode::SwapGames, {1, 1}, {1, 2}).touched, Touched::None);

  // With twelve games set against rows of eleven signs, the drag is refused with the game count
  // message and nothing is touched.
  Workspace twelve = WithSystem({kA}, "mine.prd");
  twelve.gameCount = 12;
  const Outcome refused = ConvertByDrag(twelve, ConversionMode::SwapGames, {1, 1}, {1, 2});
  EXPECT_EQ(refused.touched, Touched::None);
  ASSERT_FALSE(refused.ok());
  EXPECT_EQ(refused.message->text, "Spielezahlen stimmen nicht überein");
}

TEST(EditingCommands, TakingOverTheRebuildPassesItsMessageOn) {
  Workspace ws = WithSystem({kA, kB}, "mine.prd");
  // The rebuild is sized for eleven games and filled with the current two rows before it is taken
  // over.
  SystemRebuild rebuild(11);
  ASSERT_TRUE(CopyCurrentSystem(rebuild, ws.system));
  Outcome outcome = AcceptSystemRebuild(ws, rebuild);
  EXPECT_EQ(outcome.touched, Touched::System);
  EXPECT_TRUE(outcome.ok());
  EXPECT_EQ(Rows(ws.system), std::string(kA) + " " + kB);

  // Taking over the same rebuild a second time leaves the system empty and reports an incomplete
  // row. The report still counts as a system change.
  outcome = AcceptSystemRebuild(ws, rebuild);
  EXPECT_EQ(outcome.touched, Touched::System);
  ASSERT_FALSE(outcome.ok());
  EXPECT_EQ(outcome.message->text, "Eine Reihe war unvollständig und wird nicht mit übernommen");
  EXPECT_TRUE(ws.system.Empty());
}

TEST(EditingCommands, EliminatingTheRowsOfAFileNamesItOnlyWhenItWasRead) {
  test::TempDir dir;
  // other.prd holds only kB, so eliminating its rows removes both kB copies from the four-row
  // system.
  ASSERT_TRUE(WriteSystemFile(dir.File("other.prd"), System({kB})));
  // Twelve bytes of 1 are not a readable system file; the loop below expects this file to be
  // refused.
  test::WriteAll(dir.File("short.prd"), std::vector<std::uint8_t>(12, 1));

  Workspace ws = WithSystem({kA, kB, kC, kB}, dir.File("mine.prd"));
  Outcome outcome = EliminateFileRows(ws, dir.File("other.prd"));
  EXPECT_TRUE(outcome.ok());
  // A successful elimination changes both the rows and the remembered system file name, which now
  // names the file that was read.
  EXPECT_EQ(outcome.touched, Touched::System | Touched::Files);
  EXPECT_EQ(Rows(ws.system), std::string(kA) + " " + kC);
  EXPECT_EQ(ws.files.system, dir.File("other.prd"));

  // Neither an unreadable file nor a missing one changes the rows or the name, and neither reports
  // anything touched.
  for (const char* refused : {"short.prd", "missing.prd"}) {
    ws = WithSystem({kA, kB}, dir.File("mine.prd"));
    outcome = EliminateFileRows(ws, dir.File(refused));
    EXPECT_FALSE(outcome.ok()) << refused;
    EXPECT_EQ(outcome.touched, Touched::None) << refused;
    EXPECT_EQ(ws.system.Size(), 2u) << refused;
    EXPECT_EQ(ws.files.system, dir.File("mine.prd")) << refused;
  }
}

TEST(EditingCommands, EliminatingTheRowsMeetingTheOptions) {
  // No filter is set, so every row meets the options.
  Workspace ws = WithSystem({kA, kB}, "mine.prd");
  // A percent minimum of 0 lets every row pass, so both rows are eliminated.
  ws.filters.globalPercentMinimum = 0;
  Outcome outcome = EliminateOptionRows(ws);
  EXPECT_TRUE(outcome.ok());
  EXPECT_EQ(outcome.touched, Touched::System);
  EXPECT_TRUE(ws.system.Empty());

  ws = WithSystem({kA, kB}, "mine.prd");
  // A game count that disagrees with the rows refuses the elimination and keeps both rows.
  ws.gameCount = 12;
  outcome = EliminateOptionRows(ws);
  EXPECT_FALSE(outcome.ok());
  EXPECT_EQ(outcome.touched, Touched::None);
  EXPECT_EQ(ws.system.Size(), 2u);
}

TEST(EditingCommands, LoadingASystemIntoTheGroupTouchesTheFiltersAndIsRemembered) {
  test::TempDir dir;
  ASSERT_TRUE(WriteSystemFile(dir.File("rows.prd"), System({kA, kB, kC})));
  test::WriteAll(dir.File("short.prd"), std::vector<std::uint8_t>(12, 1));

  Workspace ws = WithSystem({kA}, dir.File("mine.prd"));
  // The failed load leaves the group, the system file name and modified exactly as they were.
  Outcome outcome = LoadSystemFileIntoGroup(ws, dir.File("short.prd"));
  EXPECT_FALSE(outcome.ok());
  EXPECT_EQ(outcome.touched, Touched::None);
  EXPECT_EQ(ws.files.system, dir.File("mine.prd"));
  EXPECT_TRUE(ws.filters.groups[0].blocks.empty());
  EXPECT_FALSE(ws.modified);

  // Each of the three rows becomes a block of group 0 and the hit bound for blocks becomes 3.
  // Because filters belong to the plan set, modified is set, while the workspace's own system
  // keeps its single row.
  outcome = LoadSystemFileIntoGroup(ws, dir.File("rows.prd"));
  EXPECT_TRUE(outcome.ok());
  EXPECT_EQ(outcome.touched, Touched::Filters | Touched::Files);
  EXPECT_EQ(ws.filters.groups[0].blocks.size(), 3u);
  EXPECT_EQ(ws.filters.groups[0].maxHitBlocks, 3);
  EXPECT_EQ(ws.files.system, dir.File("rows.prd"));
  EXPECT_TRUE(ws.modified);
  EXPECT_EQ(Rows(ws.system), kA);
}

}  // namespace
}  // namespace sorvanta

/*
 * Tests for the manual-entry grid, where each column holds one system row as strings, one cell per
 * game. OpenManualEntry fills the grid from the system. TakeOverManualEntry writes complete
 * columns back as the new system and returns one message per incomplete column. ResizeColumns sets
 * the column count. IsTipKey and CursorAfterSign decide which keys are typed and where the cursor
 * goes next.
 */
#include "core/editing/manual_entry.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/workspace/workspace.h"
#include "tests/system_support.h"

namespace sorvanta {
namespace {

// '_' stands for an empty cell, so "1_0" gives {"1", "", "0"}.
std::vector<std::string> Column(const std::string& digits) {
  std::vector<std::string> cells;
  for (char c : digits) cells.push_back(c == '_' ? "" : std::string(1, c));
  return cells;
}

using test::Rows;

TEST(ManualEntry, OpensWithTheSystemOrOneEmptyColumn) {
  Workspace ws;
  RowColumns columns;
  // An empty system opens as one column of eleven empty cells, so there is always a column to type
  // into.
  ASSERT_TRUE(OpenManualEntry(ws, columns));
  ASSERT_EQ(columns.size(), 1u);
  EXPECT_EQ(columns[0], std::vector<std::string>(11));

  ws.system.Append(std::vector<std::uint8_t>{1, 0, 2, 1, 1, 1, 1, 1, 1, 1, 2});
  ws.system.Append(std::vector<std::uint8_t>(11, 0));
  // Each system row becomes one column, in system order.
  ASSERT_TRUE(OpenManualEntry(ws, columns));
  ASSERT_EQ(columns.size(), 2u);
  EXPECT_EQ(columns[0], Column("10211111112"));
  EXPECT_EQ(columns[1], Column("00000000000"));

  // The rows are 11 long but the game count is 12, so opening is refused.
  ws.gameCount = 12;
  const Status s = OpenManualEntry(ws, columns);
  ASSERT_FALSE(s);
  EXPECT_EQ(s.message().text, "Spielezahlen stimmen nicht überein");
}

TEST(ManualEntry, CompleteColumnsReplaceTheSystemAndEachIncompleteOneIsReported) {
  Workspace ws;
  ws.system.Append(std::vector<std::uint8_t>(11, 2));
  RowColumns columns = {Column("11111111111"), Column("10210210210"), Column("___________"),
                        Column("00000000000"), Column("22222222222")};
  // The empty third column is dropped and reported, and the complete columns keep their order and
  // replace the old single row of 2s.
  std::vector<Message> messages = TakeOverManualEntry(ws, columns);
  EXPECT_EQ(Rows(ws.system), "11111111111 10210210210 00000000000 22222222222");
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].text, "Eine Reihe war unvollständig und wird nicht mit übernommen");
  EXPECT_EQ(messages[0].caption, "Problem");
  EXPECT_EQ(messages[0].icon, MessageIcon::Error);

  // A gap, a cell of two signs, a sign that is none and a short column are all incomplete.
  columns = {Column("1111_111111"),
             {"11", "1", "1", "1", "1", "1", "1", "1", "1", "1", "1"},
             Column("11111311111"),
             Column("1111111111"),
             Column("01201201201")};
  // Four of the five columns are incomplete, giving four messages, and only the last column
  // becomes the system.
  messages = TakeOverManualEntry(ws, columns);
  EXPECT_EQ(messages.size(), 4u);
  EXPECT_EQ(Rows(ws.system), "01201201201");

  // Fewer columns drop the rows on the right.
  columns.assign(10, Column("12121212121"));
  // Going from ten columns to four drops every column after the fourth.
  ResizeColumns(columns, 4, 11);
  messages = TakeOverManualEntry(ws, columns);
  EXPECT_TRUE(messages.empty());
  EXPECT_EQ(ws.system.Size(), 4u);
  // Zero columns still leaves one, and growing to three pads with empty columns.
  ResizeColumns(columns, 0, 11);
  EXPECT_EQ(columns.size(), 1u);
  ResizeColumns(columns, 3, 11);
  EXPECT_EQ(columns[2], std::vector<std::string>(11));

  // All-empty columns give an empty system that keeps its row length of 11.
  messages = TakeOverManualEntry(ws, {Column("___________"), Column("___________")});
  EXPECT_EQ(messages.size(), 2u);
  EXPECT_TRUE(ws.system.Empty());
  EXPECT_EQ(ws.system.RowLength(), 11);
}

TEST(ManualEntry, OnlyTipKeysAreTyped) {
  for (char key : {'0', '1', '2'}) EXPECT_TRUE(IsTipKey(key));
  // Only 0, 1 and 2 count as tips; other digits, letters, blank, backspace and delete are refused.
  for (char key : {'3', '9', 'a', ' ', '\b', '\x7f'}) EXPECT_FALSE(IsTipKey(key));
}

TEST(ManualEntry, CursorAfterATypedSign) {
  struct Case {
    const char* what;
    GridCursor at;
    std::size_t columns;
    bool horizontal;
    bool cellEmpty;
    GridCursor expected;
  };
  // lines is the number of games, the cells in each column.
  const std::size_t lines = 11;
  // Cursors give the column, then the line. Vertical mode moves down, then to the top of the next
  // column, and past the last column a true third field asks for a new column. Horizontal mode
  // moves right, wraps to the first column of the next line, and stays put on the last cell. An
  // empty cell never moves the cursor.
  const Case cases[] = {
      {"vertical: down", {0, 3}, 1, false, false, {0, 4}},
      {"vertical: next column", {0, 10}, 3, false, false, {1, 0}},
      {"vertical: a new column", {2, 10}, 3, false, false, {3, 0, true}},
      {"horizontal: right", {0, 3}, 3, true, false, {1, 3}},
      {"horizontal: next line", {2, 3}, 3, true, false, {0, 4}},
      {"horizontal: the end stays", {2, 10}, 3, true, false, {2, 10}},
      {"horizontal: one column", {0, 5}, 1, true, false, {0, 6}},
      {"empty cell: no move", {1, 3}, 3, false, true, {1, 3}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CursorAfterSign(c.at, c.columns, lines, c.horizontal, c.cellEmpty), c.expected)
        << c.what;
  }
}

}  // namespace
}  // namespace sorvanta

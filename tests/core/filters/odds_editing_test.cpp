/*
 * Tests the odds editor from opening to OK. OddsEditorOpen turns a TPercentRecord into text
 * fields, with one GridLine per game in use. ApplyOddsEditor parses those fields back into the
 * workspace's odds record, and only a full success sets the modified flag. The key filters decide
 * which typed characters reach a cell or a bound field. The cell helpers supply a starting text
 * and a warning that names the position of the error.
 */
#include "core/filters/odds_editing.h"

#include <gtest/gtest.h>

#include "core/workspace/filter_commands.h"
#include "core/workspace/plan_commands.h"
#include "core/workspace/workspace.h"

namespace sorvanta {
namespace {

TEST(OddsEditor, OpensWithAPointAsDecimalPoint) {
  TPercentRecord odds = DefaultOddsRecord();
  odds.Value(1, 0) = 3.25;
  const RecordEditorFields fields = OddsEditorOpen(odds, 12);
  ASSERT_EQ(fields.cells.size(), 12u);
  // Column 0 of a line shows Value(game, 1), column 1 shows Value(game, 0), and column 2 shows
  // Value(game, 2), so the 3.25 stored at sign 0 appears in the middle. Unset values show as 1.
  EXPECT_EQ(fields.cells[0], (GridLine{"1", "3.25", "1"}));
  EXPECT_EQ(fields.lower, "1");
  EXPECT_EQ(fields.upper, "1000000");
  EXPECT_FALSE(fields.active);
}

TEST(OddsEditor, OkReadsPointOrCommaAndSwitchesTheFilter) {
  Workspace ws;
  ws.filters.odds.Value(12, 1) = 6.0;
  RecordEditorFields fields = OddsEditorOpen(ws.filters.odds, 11);
  fields.lower = "1";
  fields.upper = "1000";
  fields.active = true;
  // The same column order applies on the way back. A comma is read as a decimal point, and
  // exponent form is read too, so "3,5" becomes 3.5 and "1e1" becomes 10.
  fields.cells[0] = {"2.0", "3,5", "1e1"};
  ASSERT_TRUE(ApplyOddsEditor(ws, fields).ok());
  const TPercentRecord& odds = ws.filters.odds;
  EXPECT_EQ(odds.upper, 1000.0);
  EXPECT_EQ(odds.Value(1, 1), 2.0);
  EXPECT_EQ(odds.Value(1, 0), 3.5);
  EXPECT_EQ(odds.Value(1, 2), 10.0);
  EXPECT_EQ(odds.Value(12, 1), 6.0);  // beyond the game count: kept
  EXPECT_TRUE(odds.IsActive());
  EXPECT_TRUE(ws.modified);

  fields.active = false;
  ASSERT_TRUE(ApplyOddsEditor(ws, fields).ok());
  EXPECT_FALSE(ws.filters.odds.IsActive());
}

TEST(OddsEditor, ATextThatIsNotANumberStoresNothing) {
  Workspace ws;
  const TPercentRecord before = ws.filters.odds;
  RecordEditorFields fields = OddsEditorOpen(before, 11);
  fields.lower = "2";
  fields.active = true;
  fields.cells[0][0] = "5";
  // A single bad cell in the last game line fails the whole apply. The record still equals its
  // state before the call, even the lower bound and the first cell, and modified stays false.
  fields.cells[10][2] = "1,2x";
  const Status s = ApplyOddsEditor(ws, fields);
  ASSERT_FALSE(s.ok());
  EXPECT_EQ(s.message().text, "„1,2x“ ist kein gültiger Gleitkommawert.");
  EXPECT_EQ(ws.filters.odds, before);
  EXPECT_FALSE(ws.modified);
}

TEST(OddsEditor, MainWindowBox) {
  Workspace ws;
  SetOddsActive(ws, true);
  EXPECT_TRUE(ws.filters.odds.IsActive());
  EXPECT_TRUE(ws.modified);
  ws.modified = false;
  // Setting the state the filter already has changes nothing and leaves the modified flag clear.
  SetOddsActive(ws, true);
  EXPECT_FALSE(ws.modified);
}

TEST(OddsEditorKeys, CellsTakeAPointBoundsOnlyDigits) {
  using Kind = FieldKey::Kind;
  // A default FieldKey is what the key filters return for a refused key.
  const FieldKey refused{};
  struct Case {
    char key;
    FieldKey cell;
    FieldKey bound;
  };
  // In a cell a comma is turned into a point, while the bound fields take digits and backspace
  // only.
  const Case cases[] = {
      {'3', {Kind::Insert, '3'}, {Kind::Insert, '3'}},
      {'.', {Kind::Insert, '.'}, refused},
      {',', {Kind::Insert, '.'}, refused},
      {'\b', {Kind::Insert, '\b'}, {Kind::Insert, '\b'}},
      {'\r', refused, refused},
      {'-', refused, refused},
      {'Y', refused, refused},
      {'x', refused, refused},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(OddsCellKey(c.key), c.cell) << int(c.key);
    EXPECT_EQ(OddsBoundKey(c.key), c.bound) << int(c.key);
  }
}

TEST(OddsEditorCells, AnEmptyCellStartsAsOneAWrongOneNamesItsPosition) {
  EXPECT_EQ(OddsCellEditStart(""), "1");
  EXPECT_EQ(OddsCellEditStart("2.5"), "2.5");
  for (const char* number : {"1", "2.5", "3,5", "1e1"}) EXPECT_FALSE(OddsCellWarning(number));
  struct Case {
    const char* text;
    const char* warning;
  };
  const Case cases[] = {
      {"1.2.3", "Error at position: 4"},
      {"..", "Error at position: 2"},
      {"x", "Error at position: 1"},
      {"12a", "Error at position: 3"},
  };
  for (const auto& c : cases) {
    const std::optional<Message> warning = OddsCellWarning(c.text);
    ASSERT_TRUE(warning) << c.text;
    EXPECT_EQ(warning->text, c.warning);
    EXPECT_EQ(warning->icon, MessageIcon::Warning);
  }
}

}  // namespace
}  // namespace sorvanta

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
  SetOddsActive(ws, true);
  EXPECT_FALSE(ws.modified);
}

}  // namespace
}  // namespace sorvanta

/*
 * Tests the percent-filter commands against a Workspace. Toggling a filter feeds the active count
 * and globalPercentMinimum. The record editor is opened and applied, and its grid can be filled
 * from the tip plan or from a group's block marks. The tests also cover percent conversion, bound
 * suggestions, record copies, the ratio conditions and the key filters. Numbers may be typed with
 * a comma or a point. A failed parse reports the offending text, and the percent editor keeps
 * whatever it stored before that text.
 */
#include "core/filters/percent_editing.h"

#include <gtest/gtest.h>

#include "core/filters/group_lists.h"
#include "core/workspace/filter_commands.h"
#include "core/workspace/plan_commands.h"
#include "core/workspace/workspace.h"

namespace sorvanta {
namespace {

// The command changed the filter settings (and so set the modified flag).
bool Changed(const Outcome& outcome) { return Concerns(outcome.touched, Touched::Filters); }

// Builds a grid with the same line repeated for each game.
ValueGrid Lines(int games, const GridLine& line) {
  return ValueGrid(static_cast<std::size_t>(games), line);
}

TEST(PercentActive, TheCountAndTheGlobalMinimumFollowTheCheckBoxes) {
  Workspace ws;
  SetPercentActive(ws, 1, true);
  EXPECT_EQ(ws.ActivePercentFilters(), 1);
  SetPercentActive(ws, 3, true);
  EXPECT_EQ(ws.ActivePercentFilters(), 2);
  // Turning a filter on raises globalPercentMinimum to the new active count, here 2 after filters
  // 1 and 3.
  EXPECT_EQ(ws.filters.globalPercentMinimum, 2);
  EXPECT_TRUE(ws.modified);

  ws.filters.globalPercentMinimum = 1;  // the user lowers the minimum
  SetPercentActive(ws, 3, true);        // no change of state: the minimum stays
  EXPECT_EQ(ws.ActivePercentFilters(), 2);
  EXPECT_EQ(ws.filters.globalPercentMinimum, 1);
  // Turning a filter off lowers the count but leaves the minimum where it is.
  SetPercentActive(ws, 1, false);
  EXPECT_EQ(ws.ActivePercentFilters(), 1);
  EXPECT_EQ(ws.filters.globalPercentMinimum, 1);
  // Numbers 0 and 6 fall outside the filters and leave the count at 1.
  SetPercentActive(ws, 0, true);
  EXPECT_EQ(ws.ActivePercentFilters(), 1);
  SetPercentActive(ws, 6, true);
  EXPECT_EQ(ws.ActivePercentFilters(), 1);
}

TEST(PercentEditor, OpensWithPercentGAndAPoint) {
  TPercentRecord record;
  record.Value(1, 1) = 12.5;
  record.Value(1, 0) = 1234567.0;
  record.Value(1, 2) = 0.00001;
  record.Value(12, 2) = 9.0;  // beyond 11 games: not shown
  record.lower = 51.123456;
  record.upper = 100.0;
  record.active = 1;
  const RecordEditorFields fields = PercentEditorOpen(record, 11);
  ASSERT_EQ(fields.cells.size(), 11u);
  // As in the odds editor, column 0 holds Value(game, 1) and column 1 holds Value(game, 0). Values
  // use six significant digits, so 1234567 shows as "1.23457e+06".
  EXPECT_EQ(fields.cells[0], (GridLine{"12.5", "1.23457e+06", "1e-05"}));
  EXPECT_EQ(fields.cells[1], (GridLine{"0", "0", "0"}));
  // Bounds are written with a decimal comma and at most three decimals, and trailing zeros are
  // dropped: 51.123456 gives "51,123" and 100 gives "100".
  EXPECT_EQ(fields.lower, "51,123");
  EXPECT_EQ(fields.upper, "100");
  EXPECT_TRUE(fields.active);
  EXPECT_FALSE(fields.orLink);
  // With 4 as the last argument, the same value is written with four significant digits.
  EXPECT_EQ(GridFromRecord(record, 14, 4)[0], (GridLine{"12.5", "1.235e+06", "1e-05"}));
}

TEST(PercentEditor, TipPlanTendenciesConvertedToPercent) {
  Workspace ws;
  // Each entry pairs a sign with its tendency count. For game 1, sign 1 has 3, sign 0 has 2 and
  // sign 2 has 0, and these land in the grid columns in the editor's order.
  ws.plan[0].entries = {{{1, 3}, {0, 2}, {2, 0}}};
  ws.plan[1].entries = {{{1, 1}, {0, 1}, {2, 2}}};
  ValueGrid grid;
  LoadTipPlanIntoGrid(ws, grid);
  ASSERT_EQ(grid.size(), 11u);
  EXPECT_EQ(grid[0], (GridLine{"3", "2", "0"}));
  EXPECT_EQ(grid[1], (GridLine{"1", "1", "2"}));
  // Games without plan entries load as zeros.
  EXPECT_EQ(grid[2], (GridLine{"0", "0", "0"}));
  // The slots are left in tendency order (ties as the exchange sort leaves them).
  EXPECT_EQ(ws.plan[1].entries[0].sign, 2);
  EXPECT_EQ(ws.plan[1].entries[1].sign, 0);

  ConvertGridToPercent(grid);
  // Each line is scaled so that it sums to 100. For example 3, 2 and 0 out of 5 give 60, 40 and 0,
  // and 1, 1 and 2 out of 4 give 25, 25 and 50.
  EXPECT_EQ(grid[0], (GridLine{"60", "40", "0"}));
  EXPECT_EQ(grid[1], (GridLine{"25", "25", "50"}));
  EXPECT_EQ(grid[2], (GridLine{"0", "0", "0"}));  // sums to 0: unchanged
}

TEST(PercentEditor, PercentConversionReadsTheLeadingDigitsOfEachCell) {
  // Only leading digits count. "12,9" reads as 12, "x" reads as 0 and "-4" adds nothing.
  ValueGrid grid = {{"1", "1", "1"}, {"12,9", "x", "8"}, {"", "abc", ""}, {"2.5", "2", "-4"}};
  ConvertGridToPercent(grid);
  // One third of 100 is written with two decimals.
  EXPECT_EQ(grid[0], (GridLine{"33.33", "33.33", "33.33"}));
  // The values read are 12, 0 and 8, which sum to 20, so the line becomes 60, 0 and 40.
  EXPECT_EQ(grid[1], (GridLine{"60", "0", "40"}));
  // When nothing in a line reads as a number, its sum is 0 and its texts stay as they were.
  EXPECT_EQ(grid[2], (GridLine{"", "abc", ""}));
  EXPECT_EQ(grid[3], (GridLine{"50", "50", "0"}));
}

TEST(PercentEditor, BlockCountsOfTheGroupCheckedOrNot) {
  TTippfiltertyp group;
  group.blocks.resize(3);
  group.blocks[0].SetMark(1, 1, true);
  group.blocks[1].SetMark(1, 1, true);
  group.blocks[2].SetMark(1, 2, true);
  group.blocks[2].SetMark(11, 0, true);
  group.blocks[0].active = 1;  // the others are unchecked
  // Each cell counts the blocks that mark that game and sign, whether or not a block is checked.
  // Game 1 sign 1 is marked in two blocks, and game 11 sign 0 lands in column 1.
  const ValueGrid grid = BlockCountGrid(group, 11);
  ASSERT_EQ(grid.size(), 11u);
  EXPECT_EQ(grid[0], (GridLine{"2", "0", "1"}));
  EXPECT_EQ(grid[10], (GridLine{"0", "1", "0"}));
}

TEST(PercentEditor, SuggestedBoundsAreTheMeanOfARowDrawnByThePercentages) {
  std::string lower = "keep";
  std::string upper = "keep";
  ASSERT_TRUE(SuggestBounds(Lines(11, {"60", "40", "0"}), 11, lower, upper).ok());
  EXPECT_EQ(lower, "51");  // sum 11 x (36 + 16) = 572, mean 52
  EXPECT_EQ(upper, "53");
  // Near-thirds over 13 games, typed with either separator, give bounds written with a comma, one
  // on each side of the mean.
  ASSERT_TRUE(SuggestBounds(Lines(13, {"33,3", "33.3", "33,4"}), 13, lower, upper).ok());
  EXPECT_EQ(lower, "32,3");
  EXPECT_EQ(upper, "34,3");

  ValueGrid bad = Lines(11, {"60", "40", "0"});
  bad[4][1] = "4O";
  lower = upper = "keep";
  // On a bad cell the status names that cell's text, and no bound is written.
  const Status s = SuggestBounds(bad, 11, lower, upper);
  ASSERT_FALSE(s.ok());
  EXPECT_EQ(s.message().text, "„4O“ ist kein gültiger Gleitkommawert.");
  EXPECT_EQ(lower, "keep");
}

TEST(PercentEditor, CopyingARecordBringsItsFlagsAndTheCountAlong) {
  Workspace ws;
  ws.filters.percent[1].active = 1;
  ws.filters.percent[1].Value(3, 0) = 7.0;
  ws.filters.percent[1].upper = 70.0;
  // Filter numbers are 1-based, so this copies percent[1] onto percent[2], active flag included.
  // Filter 3 now counts as active, which raises the minimum to 2.
  ASSERT_TRUE(Changed(CopyPercentRecord(ws, 2, 3)));
  EXPECT_EQ(ws.filters.percent[2], ws.filters.percent[1]);
  EXPECT_TRUE(ws.modified);
  // The main window shows filter 3 on as it now is, and counts it.
  EXPECT_EQ(ws.filters.globalPercentMinimum, 2);
  // A source of 0 or a target of 6 is out of range and leaves the filters untouched.
  EXPECT_FALSE(Changed(CopyPercentRecord(ws, 0, 3)));
  EXPECT_FALSE(Changed(CopyPercentRecord(ws, 2, 6)));
}

RecordEditorFields Fields(int games) {
  RecordEditorFields fields;
  fields.lower = "40,5";
  fields.upper = "60.5";
  fields.active = true;
  fields.orLink = false;
  fields.cells = Lines(games, {"50", "30.5", "19,5"});
  return fields;
}

TEST(PercentEditor, OkStoresBoundsFlagsAndTheCellsOfTheGamesInUse) {
  Workspace ws;
  ws.filters.percent[0].Value(12, 1) = 4.0;
  RecordEditorFields fields = Fields(11);
  ASSERT_TRUE(ApplyPercentEditor(ws, 1, fields).ok());
  const TPercentRecord& p1 = ws.filters.percent[0];
  EXPECT_EQ(p1.lower, 40.5);
  EXPECT_EQ(p1.upper, 60.5);
  EXPECT_TRUE(p1.IsActive());
  // Cell column 0 lands in Value(game, 1), mirroring the order used when the editor opens.
  EXPECT_EQ(p1.Value(11, 1), 50.0);
  EXPECT_EQ(p1.Value(11, 0), 30.5);
  EXPECT_EQ(p1.Value(11, 2), 19.5);
  EXPECT_EQ(p1.Value(12, 1), 4.0);  // beyond the game count: kept
  EXPECT_TRUE(ws.modified);
  // One active filter gives a global minimum of 1.
  EXPECT_EQ(ws.filters.globalPercentMinimum, 1);
}

TEST(PercentEditor, ANewOrLinkRecountsTheActiveFilters) {
  Workspace ws;
  ASSERT_TRUE(ApplyPercentEditor(ws, 1, Fields(11)).ok());
  ASSERT_TRUE(ApplyPercentEditor(ws, 2, Fields(11)).ok());
  EXPECT_EQ(ws.filters.globalPercentMinimum, 2);
  RecordEditorFields linked = Fields(11);
  linked.orLink = true;
  ASSERT_TRUE(ApplyPercentEditor(ws, 1, linked).ok());
  // P1 or P2 is one condition; a minimum of 2 would let no row pass.
  EXPECT_EQ(ws.filters.globalPercentMinimum, 1);
  EXPECT_EQ(ws.ActivePercentFilters(), 1);
}

TEST(PercentEditor, ATextThatIsNotANumberStopsTheOkWhereItStands) {
  Workspace ws;
  const TPercentRecord before = ws.filters.percent[3];
  RecordEditorFields fields = Fields(11);
  fields.cells[2][1] = "3,0,1";
  const Status s = ApplyPercentEditor(ws, 4, fields);
  ASSERT_FALSE(s.ok());
  EXPECT_EQ(s.message().text, "„3,0,1“ ist kein gültiger Gleitkommawert.");
  // Apply stores the fields in order: bounds, flags, games 1 and 2, then game 3's first cell. It
  // stops at the bad text and leaves the rest of the record as before, yet modified is already
  // set.
  const TPercentRecord& p4 = ws.filters.percent[3];
  EXPECT_EQ(p4.lower, 40.5);
  EXPECT_TRUE(p4.IsActive());
  EXPECT_EQ(p4.Value(2, 2), 19.5);  // games before the bad cell are in
  EXPECT_EQ(p4.Value(3, 1), 50.0);  // and the cell before it on its line
  EXPECT_EQ(p4.Value(3, 0), before.Value(3, 0));
  EXPECT_EQ(p4.Value(3, 2), before.Value(3, 2));
  EXPECT_TRUE(ws.modified);

  Workspace other;
  fields = Fields(11);
  // An empty upper bound fails right after the lower bound is stored, so upper keeps its default
  // of 0 and the active flag is never reached.
  fields.upper = "";
  ASSERT_FALSE(ApplyPercentEditor(other, 1, fields).ok());
  EXPECT_EQ(other.filters.percent[0].lower, 40.5);
  EXPECT_EQ(other.filters.percent[0].upper, 0.0);
  EXPECT_FALSE(other.filters.percent[0].IsActive());
}

TEST(RatioConditions, ItsTextAndTheEditorsOk) {
  FilterSettings filters;
  filters.ratioConditions.push_back(TRatioCondition{});
  TRatioCondition& c = filters.ratioConditions[0];
  // A new condition means PF2 > PF1 + 0% and is active.
  EXPECT_EQ(c, (TRatioCondition{2, 1, 0.0, true}));
  EXPECT_EQ(RatioConditionText(c), "PF2>PF1+0%");

  ASSERT_TRUE(ApplyRatioEditor(c, 2, 1, "5").ok());
  EXPECT_EQ(RatioConditionText(c), "PF2>PF1+5%");
  ASSERT_TRUE(ApplyRatioEditor(c, 4, 3, "-2.5").ok());
  // The percentage is printed with a comma and the sign as given, which yields "+-2,5".
  EXPECT_EQ(RatioConditionText(c), "PF4>PF3+-2,5%");
  // Filter numbers are pulled into 1..5, so 0 becomes 1 and 9 becomes 5, and a blank percentage
  // reads as 0.
  ASSERT_TRUE(ApplyRatioEditor(c, 0, 9, " ").ok());
  EXPECT_EQ(c, (TRatioCondition{1, 5, 0.0, true}));

  // A bad percentage leaves the whole condition unchanged, filter numbers included.
  const Status bad = ApplyRatioEditor(c, 3, 2, "5-");
  ASSERT_FALSE(bad.ok());
  EXPECT_EQ(c, (TRatioCondition{1, 5, 0.0, true}));

  // The call returns whether anything changed. Index 1 lies past the end of the list.
  EXPECT_TRUE(SetRatioConditionActive(filters, 0, false));
  EXPECT_FALSE(filters.ratioConditions[0].active);
  EXPECT_FALSE(SetRatioConditionActive(filters, 0, false));  // no change
  EXPECT_FALSE(SetRatioConditionActive(filters, 1, true));
}

// The key filters of the percent editors and the ratio editor: what goes in, and as what.
TEST(PercentEditorKeys, DigitsAndACommaGoInTheCapitalYSuggests) {
  using Kind = FieldKey::Kind;
  // A default FieldKey stands for a refused key.
  const FieldKey refused{};
  struct Case {
    char key;
    FieldKey percent;
    FieldKey ratio;
  };
  const Case cases[] = {
      {'7', {Kind::Insert, '7'}, {Kind::Insert, '7'}},
      {'0', {Kind::Insert, '0'}, {Kind::Insert, '0'}},
      {',', {Kind::Insert, ','}, {Kind::Insert, ','}},
      {'.', {Kind::Insert, ','}, {Kind::Insert, ','}},
      {'\b', {Kind::Insert, '\b'}, {Kind::Insert, '\b'}},
      {'-', refused, {Kind::Insert, '-'}},
      {'Y', {Kind::SuggestBounds, 0}, refused},
      {'y', refused, refused},
      {'\r', refused, refused},  // Enter ends nothing
      {'a', refused, refused},
      {' ', refused, refused},
      {'e', refused, refused},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(PercentFieldKey(c.key), c.percent) << int(c.key);
    EXPECT_EQ(RatioPercentageKey(c.key), c.ratio) << int(c.key);
  }
  // An empty percent cell starts editing at "0", whereas an empty odds cell starts at "1".
  EXPECT_EQ(PercentCellEditStart(""), "0");
  EXPECT_EQ(PercentCellEditStart("12,5"), "12,5");
}

}  // namespace
}  // namespace sorvanta

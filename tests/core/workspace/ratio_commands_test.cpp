/*
 * Tests the ratio-condition commands on a Workspace: adding a condition from the editor's fields,
 * changing one, and switching its check mark. Each command returns an Outcome; a real change marks
 * the filters in its touched set and sets ws.modified. A percentage that fails to parse instead
 * yields a message and leaves both the list and the flag as they were. Pass runs the workspace's
 * conditions through the row test, so the check mark is also shown to affect filtering.
 */
#include "core/workspace/ratio_commands.h"

#include <gtest/gtest.h>

#include <vector>

#include "core/filters/row_test.h"
#include "core/workspace/workspace.h"

namespace sorvanta {
namespace {

// A command counts as having taken effect only when its touched set names the filters.
bool Changed(const Outcome& outcome) { return Concerns(outcome.touched, Touched::Filters); }

bool Pass(const Workspace& ws, RowView row) {
  // Reads the conditions and percent tables from the workspace at call time, so each call reflects
  // the commands run before it.
  return RatioConditionsPass(row, ws.filters.ratioConditions, ws.filters.percent);
}

// Only the editor's OK brings a condition into the list, and so into the row test.
TEST(RatioCommands, ANewConditionJoinsActiveWithTheEditorsValues) {
  Workspace ws;
  // The decimal comma is accepted, so "12,5" is stored as 12.5, and a new condition starts
  // checked.
  ASSERT_TRUE(Changed(AddRatioCondition(ws, 3, 4, "12,5")));
  ASSERT_EQ(ws.filters.ratioConditions.size(), 1u);
  EXPECT_EQ(ws.filters.ratioConditions[0], (TRatioCondition{3, 4, 12.5, true}));
  EXPECT_TRUE(ws.modified);

  ASSERT_TRUE(Changed(AddRatioCondition(ws, 0, 9, "")));  // held within 1..5; empty is 0
  EXPECT_EQ(ws.filters.ratioConditions[1], (TRatioCondition{1, 5, 0.0, true}));
}

TEST(RatioCommands, APercentageThatIsNotANumberChangesNothing) {
  Workspace ws;
  // "5-" is no number: the command returns a message, touches nothing and does not mark the
  // workspace modified.
  const Outcome added = AddRatioCondition(ws, 2, 1, "5-");
  ASSERT_TRUE(added.message);
  EXPECT_EQ(added.message->text, "„5-“ ist kein gültiger Gleitkommawert.");
  EXPECT_EQ(added.touched, Touched::None);
  EXPECT_TRUE(ws.filters.ratioConditions.empty());
  EXPECT_FALSE(ws.modified);

  ASSERT_TRUE(Changed(AddRatioCondition(ws, 2, 1, "5")));
  // Cleared so that the failed change below is seen to leave the flag alone.
  ws.modified = false;
  const Outcome changed = ChangeRatioCondition(ws, 0, 4, 3, "x");
  ASSERT_TRUE(changed.message);
  // The refused "x" also keeps the old game pair 2 and 1, not only the old percentage.
  EXPECT_EQ(ws.filters.ratioConditions[0], (TRatioCondition{2, 1, 5.0, true}));
  EXPECT_FALSE(ws.modified);
}

TEST(RatioCommands, ChangingWritesTheConditionAskedForAndKeepsItsCheckMark) {
  Workspace ws;
  // Three conditions that differ only in their percentage, so the one that is changed can be told
  // apart.
  for (const char* p : {"1", "2", "3"}) ASSERT_TRUE(Changed(AddRatioCondition(ws, 2, 1, p)));
  // Unchecking the middle one first shows that a change keeps the check mark as it was.
  ASSERT_TRUE(Changed(SetRatioConditionActive(ws, 1, false)));
  ws.modified = false;

  ASSERT_TRUE(Changed(ChangeRatioCondition(ws, 1, 5, 4, "-2.5")));
  const std::vector<TRatioCondition> expected = {
      {2, 1, 1.0, true}, {5, 4, -2.5, false}, {2, 1, 3.0, true}};
  EXPECT_EQ(ws.filters.ratioConditions, expected);
  EXPECT_TRUE(ws.modified);

  ws.modified = false;
  // "-2,5" parses to the stored -2.5, and the games are unchanged, so no change is reported.
  EXPECT_FALSE(Changed(ChangeRatioCondition(ws, 1, 5, 4, "-2,5")));  // the same values
  // Index 3 is past the three conditions and is ignored.
  EXPECT_FALSE(Changed(ChangeRatioCondition(ws, 3, 1, 2, "1")));     // no such condition
  EXPECT_EQ(ws.filters.ratioConditions, expected);
  EXPECT_FALSE(ws.modified);
}

TEST(RatioCommands, TheCheckMarkSwitchesTheConditionInTheRowTest) {
  Workspace ws;
  ws.filters.percent[1].Value(1, 1) = 10.0;  // P2 gives a row of eleven 1s a mean of 10/11
  const std::vector<std::uint8_t> ones(11, 1);
  const RowView row(ones.data(), ones.size());
  // With no conditions, the row passes.
  EXPECT_TRUE(Pass(ws, row));

  // P1 > P2 + 0 %: 0 is not greater than 10/11.
  ASSERT_TRUE(Changed(AddRatioCondition(ws, 1, 2, "0")));
  EXPECT_FALSE(Pass(ws, row));
  ws.modified = false;
  ASSERT_TRUE(Changed(SetRatioConditionActive(ws, 0, false)));
  EXPECT_TRUE(ws.modified);
  EXPECT_TRUE(Pass(ws, row));
  ws.modified = false;
  // Setting the state the condition already has is reported as no change, as is an index past the
  // list's end.
  EXPECT_FALSE(Changed(SetRatioConditionActive(ws, 0, false)));
  EXPECT_FALSE(Changed(SetRatioConditionActive(ws, 1, true)));
  EXPECT_FALSE(ws.modified);
}

}  // namespace
}  // namespace sorvanta

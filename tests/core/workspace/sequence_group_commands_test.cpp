/*
 * Tests the commands that add, delete and select sequence groups, and the repetition check boxes.
 * Sequence commands act on the group at currentSequenceGroup. ThreeGroups therefore creates each
 * group before adding its sequence and setting its or-link, and it clears ws.modified so each test
 * sees only the changes it makes. Patterns joins the first sequence of each group into one string,
 * so the order of groups after a command can be checked as text such as "120". The repetition test
 * checks each box against default settings, one box per fresh workspace.
 */
#include "core/workspace/sequence_group_commands.h"

#include <gtest/gtest.h>

#include "core/filters/group_lists.h"
#include "core/workspace/filter_commands.h"
#include "core/workspace/workspace.h"

namespace sorvanta {
namespace {

bool TouchedFilters(const Outcome& outcome) { return Concerns(outcome.touched, Touched::Filters); }

// Three groups told apart by their or-link and one sequence each ("1", "2", "0").
Workspace ThreeGroups() {
  Workspace ws;
  const char* patterns[] = {"1", "2", "0"};
  for (int g = 0; g < 3; ++g) {
    // A fresh workspace already has one group, so only the second and third are created; each
    // becomes current, so the following AddSequence and or-link go to it.
    if (g > 0) NewSequenceGroup(ws);
    AddSequence(ws, SequenceEditorFields{patterns[g], 0, 9, false});
    // The first two groups get the or-link and the third does not.
    SetSequenceGroupOrLink(ws, g < 2);
  }
  // Cleared so that the tests see only the modifications their own commands make.
  ws.modified = false;
  return ws;
}

std::string Patterns(const Workspace& ws) {
  std::string text;
  for (const TSeqgruptyp& group : ws.filters.sequenceGroups) {
    // An empty group shows as "-", so four groups with the last one new read as "120-".
    text += group.sequences.empty() ? "-" : SequencePatternText(group.sequences.front());
  }
  return text;
}

TEST(SequenceGroups, NewGroupComesLastWithDefaultsAndIsCurrent) {
  Workspace ws = ThreeGroups();
  const Outcome outcome = NewSequenceGroup(ws);
  EXPECT_TRUE(TouchedFilters(outcome));
  EXPECT_TRUE(ws.modified);
  ASSERT_EQ(ws.filters.sequenceGroups.size(), 4u);
  EXPECT_EQ(ws.filters.currentSequenceGroup, 3u);
  // The new group equals a default-built group: no sequences and the default or-link.
  EXPECT_EQ(ws.filters.sequenceGroups.back(), TSeqgruptyp{});
  EXPECT_EQ(Patterns(ws), "120-");
}

// Whichever tab is in front goes; the ones after it move up and the first becomes current.
TEST(SequenceGroups, DeleteDropsTheCurrentGroupAndMakesTheFirstCurrent) {
  struct Case {
    std::size_t current;
    const char* left;
  };
  // Deleting group 0 leaves "20", group 1 leaves "10", group 2 leaves "12", and the first group is
  // current each time.
  for (const Case& c : {Case{0, "20"}, Case{1, "10"}, Case{2, "12"}}) {
    Workspace ws = ThreeGroups();
    SelectSequenceGroup(ws, c.current);
    const Outcome outcome = DeleteSequenceGroup(ws);
    EXPECT_TRUE(TouchedFilters(outcome));
    EXPECT_TRUE(ws.modified);
    EXPECT_EQ(Patterns(ws), c.left) << c.current;
    EXPECT_EQ(ws.filters.currentSequenceGroup, 0u);
  }
}

TEST(SequenceGroups, TheOnlyGroupIsNotDeleted) {
  Workspace ws;
  AddSequence(ws, SequenceEditorFields{"1*1", 1, 2, false});
  ws.modified = false;
  const Outcome outcome = DeleteSequenceGroup(ws);
  // With a single group left, the delete is refused: nothing is touched, the flag stays clear and
  // the group keeps its sequence.
  EXPECT_EQ(outcome.touched, Touched::None);
  EXPECT_FALSE(ws.modified);
  ASSERT_EQ(ws.filters.sequenceGroups.size(), 1u);
  EXPECT_EQ(ws.filters.sequenceGroups[0].sequences.size(), 1u);
}

// Which tab is in front is no part of the plan set: closing need not ask to save it.
TEST(SequenceGroups, SelectingATabMakesItsGroupCurrentWithoutAChange) {
  Workspace ws = ThreeGroups();
  // Selecting touches the filters while leaving ws.modified clear, as the check at the end of the
  // test shows.
  EXPECT_TRUE(TouchedFilters(SelectSequenceGroup(ws, 1)));
  EXPECT_EQ(ws.filters.currentSequenceGroup, 1u);
  // Selecting the tab already in front, or index 3 past the three groups, reports nothing and
  // leaves the current group at 1.
  EXPECT_EQ(SelectSequenceGroup(ws, 1).touched, Touched::None);
  EXPECT_EQ(SelectSequenceGroup(ws, 3).touched, Touched::None);
  EXPECT_EQ(ws.filters.currentSequenceGroup, 1u);
  EXPECT_FALSE(ws.modified);
  // The commands of the tab now act on that group.
  AddSequence(ws, SequenceEditorFields{"22", 0, 9, false});
  // The sequence went to the selected group 1, which now has two; group 2 still has its one.
  EXPECT_EQ(ws.filters.sequenceGroups[1].sequences.size(), 2u);
  EXPECT_EQ(ws.filters.sequenceGroups[2].sequences.size(), 1u);
}

TEST(SequenceRepetition, EachBoxStoresItsOwnField) {
  struct Case {
    RepeatBox box;
    TSeqRepeatSettings expected;
  };
  // Builds default settings with only the one count flag set; Count5Plus sets index 5.
  const auto allowed = [](std::size_t count) {
    TSeqRepeatSettings settings;
    settings.allowed[count] = true;
    return settings;
  };
  // On sets the first field and Cyclic the third, each with no count flag set.
  const Case cases[] = {
      {RepeatBox::On, {true, {}, false}},  {RepeatBox::Count0, allowed(0)},
      {RepeatBox::Count1, allowed(1)},     {RepeatBox::Count2, allowed(2)},
      {RepeatBox::Count3, allowed(3)},     {RepeatBox::Count4, allowed(4)},
      {RepeatBox::Count5Plus, allowed(5)}, {RepeatBox::Cyclic, {false, {}, true}},
  };
  for (const Case& c : cases) {
    Workspace ws;
    const Outcome checked = SetSequenceRepetition(ws, c.box, true);
    // Checking one box from the defaults sets exactly that box's field.
    EXPECT_EQ(ws.filters.seqRepeat, c.expected) << static_cast<int>(c.box);
    EXPECT_TRUE(SequenceRepetitionChecked(ws, c.box));
    EXPECT_TRUE(TouchedFilters(checked));
    EXPECT_TRUE(ws.modified);

    ws.modified = false;
    // Checking a box that is already checked returns no touched part and leaves the flag clear.
    EXPECT_EQ(SetSequenceRepetition(ws, c.box, true).touched, Touched::None);
    EXPECT_FALSE(ws.modified);
    EXPECT_TRUE(TouchedFilters(SetSequenceRepetition(ws, c.box, false)));
    // Unchecking the only checked box brings the settings back to the defaults.
    EXPECT_EQ(ws.filters.seqRepeat, TSeqRepeatSettings{});
    EXPECT_TRUE(ws.modified);
  }
}

}  // namespace
}  // namespace sorvanta

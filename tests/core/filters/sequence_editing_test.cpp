/*
 * Exercises the sequence filter from the key filter of the pattern field to the workspace
 * commands. The editor fields become a stored record and its list text, and the editor start
 * values come from the group or the game count. Adding, changing, deleting and checking sequences
 * adjust the current group's minimum and maximum hit-sequence counts. Each command test runs its
 * calls on one Workspace in a fixed order, because the bounds add up from call to call and are
 * read back through CurrentSequenceGroup.
 */
#include "core/filters/sequence_editing.h"

#include <gtest/gtest.h>

#include "core/filters/group_lists.h"
#include "core/workspace/filter_commands.h"
#include "core/workspace/plan_commands.h"
#include "core/workspace/workspace.h"

namespace sorvanta {
namespace {

// The command changed the filter settings (and so set the modified flag).
bool Changed(const Outcome& outcome) { return Concerns(outcome.touched, Touched::Filters); }

// The aggregate order is pattern, minimum, maximum, orLink, but orLink comes second here, so
// Fields("1*1", true) links the sequence and leaves the bounds at 0..9.
SequenceEditorFields Fields(std::string pattern, bool orLink = false, int min = 0, int max = 9) {
  return {std::move(pattern), min, max, orLink};
}

// Pairs the two bounds so that one EXPECT_EQ compares both through the defaulted equality.
struct Bounds {
  int min;
  int max;
  friend bool operator==(const Bounds&, const Bounds&) = default;
};

// Reads the hit-sequence bounds of the group that the commands act on.
Bounds HitSequences(const Workspace& ws) {
  const TSeqgruptyp& g = CurrentSequenceGroup(ws.filters);
  return {g.minHitSequences, g.maxHitSequences};
}

TEST(SequenceEditor, PatternKeys) {
  struct Case {
    const char* text;
    char key;
    std::optional<char> accepted;
  };
  // The cases accept the digits 0 to 2, accept '*' after a digit and turn a space into '*', and
  // pass backspace through at any length. "12*12*12" has eight symbols and takes a ninth, while
  // "12*12*121" has nine and refuses any further digit or space, so '*' counts toward the length.
  const Case cases[] = {
      {"", '1', '1'},
      {"", '0', '0'},
      {"", '2', '2'},
      {"1", '*', '*'},
      {"1", ' ', '*'},
      {"", '3', std::nullopt},
      {"", 'x', std::nullopt},
      {"", '.', std::nullopt},
      {"12*", kBackspace, kBackspace},
      {"12*12*12", '1', '1'},
      {"12*12*121", '1', std::nullopt},
      {"12*12*121", ' ', std::nullopt},
      {"12*12*121", kBackspace, kBackspace},
  };
  // The key is printed as a number because kBackspace and ' ' would not show in the failure
  // message.
  for (const auto& c : cases) {
    EXPECT_EQ(AcceptPatternKey(c.text, c.key), c.accepted) << c.text << " + " << int(c.key);
  }
}

TEST(SequenceEditor, RecordFromTheEditor) {
  // '*' is stored as symbol 9 and the unused places stay 0, so "1*1" gives {1, 9, 1, 0, ...}. The
  // record is created checked (active 1) with the link stored as a byte.
  const auto record = SequenceFromEditor(Fields("1*1", true, 1, 2));
  ASSERT_TRUE(record);
  EXPECT_EQ(record->symbols, (std::array<std::uint8_t, 9>{1, 9, 1}));
  EXPECT_EQ(record->length, 3);
  EXPECT_EQ(record->active, 1);
  EXPECT_EQ(record->orLink, 1);
  EXPECT_EQ(record->minOccurrences, 1);
  EXPECT_EQ(record->maxOccurrences, 2);
  // The list text is the pattern, two spaces, "min." and "max." with their values, and " oder"
  // only for a linked sequence.
  EXPECT_EQ(SequenceItemText(*record), "1*1  min.1  max.2 oder");
  // A space in the pattern is stored as '*' as well, so it comes back as "0*2".
  EXPECT_EQ(SequenceItemText(*SequenceFromEditor(Fields("0 2", false, 0, 9))), "0*2  min.0  max.9");
  EXPECT_EQ(SequenceFromEditor(Fields("222222222"))->length, 9);

  // An empty pattern, a character outside the pattern alphabet and a tenth symbol all give no
  // record.
  EXPECT_FALSE(SequenceFromEditor(Fields("")));
  EXPECT_FALSE(SequenceFromEditor(Fields("1x")));
  EXPECT_FALSE(SequenceFromEditor(Fields("1111111111")));  // ten symbols do not fit
}

TEST(SequenceEditor, NewSequenceStartsWithTheGameCountLessOneAtMostNine) {
  // The maximum is the game count less one, capped at 9: 5 games give 4, and 11 games give 10,
  // capped to 9.
  for (int games : {11, 12, 13, 14}) EXPECT_EQ(NewSequenceMaximum(games), 9) << games;
  EXPECT_EQ(NewSequenceMaximum(5), 4);
  TSeqgruptyp group;
  // Index 0 of an empty group is a new sequence: blank fields with the maximum taken from 11
  // games.
  const SequenceEditorFields fresh = SequenceEditorStart(group, 0, 11);
  EXPECT_EQ(fresh.pattern, "");
  EXPECT_EQ(fresh.minimum, 0);
  EXPECT_EQ(fresh.maximum, 9);
  EXPECT_FALSE(fresh.orLink);
  group.sequences.push_back(*SequenceFromEditor(Fields("1*1", true, 1, 2)));
  // Once index 0 exists, its stored values come back, with symbol 9 shown again as '*'.
  const SequenceEditorFields shown = SequenceEditorStart(group, 0, 11);
  EXPECT_EQ(shown.pattern, "1*1");
  EXPECT_EQ((Bounds{shown.minimum, shown.maximum}), (Bounds{1, 2}));
  EXPECT_TRUE(shown.orLink);
}

TEST(SequenceCommands, NewSequencesRaiseTheBoundsUnlessLinkedOrEmpty) {
  Workspace ws;
  // A linked sequence is not counted, so the bounds stay 0..0. Each of the next two unlinked ones
  // raises both bounds by one, to 2..2, which matches the limit of counted sequences.
  ASSERT_TRUE(Changed(AddSequence(ws, Fields("1*1", true))));
  EXPECT_EQ(HitSequences(ws), (Bounds{0, 0}));
  EXPECT_TRUE(ws.modified);
  ASSERT_TRUE(Changed(AddSequence(ws, Fields("002"))));
  ASSERT_TRUE(Changed(AddSequence(ws, Fields("2"))));
  EXPECT_EQ(HitSequences(ws), (Bounds{2, 2}));
  EXPECT_EQ(HitSequenceLimit(CurrentSequenceGroup(ws.filters)), 2);

  // The flag is cleared so that the refused add can be seen not to set it again. The empty pattern
  // adds no record and leaves the bounds as they are.
  ws.modified = false;
  EXPECT_FALSE(Changed(AddSequence(ws, Fields(""))));
  EXPECT_EQ(CurrentSequenceGroup(ws.filters).sequences.size(), 3u);
  EXPECT_EQ(HitSequences(ws), (Bounds{2, 2}));
  EXPECT_FALSE(ws.modified);
}

TEST(SequenceCommands, ChangeKeepsTheActiveByte) {
  Workspace ws;
  ASSERT_TRUE(Changed(AddSequence(ws, Fields("1111"))));
  TSeqgruptyp& group = CurrentSequenceGroup(ws.filters);
  // The check byte is cleared by hand to show that a change does not reset it to 1.
  group.sequences[0].active = 0;
  ASSERT_TRUE(Changed(ChangeSequence(ws, 0, Fields("02", false, 1, 3))));
  EXPECT_EQ(group.sequences[0].active, 0);
  EXPECT_EQ(SequenceItemText(group.sequences[0]), "02  min.1  max.3");
  // An invalid pattern or an index past the end (1 with one sequence) changes nothing, and the
  // record keeps its text.
  EXPECT_FALSE(Changed(ChangeSequence(ws, 0, Fields(""))));
  EXPECT_FALSE(Changed(ChangeSequence(ws, 1, Fields("1"))));
  EXPECT_EQ(SequenceItemText(group.sequences[0]), "02  min.1  max.3");
}

TEST(SequenceCommands, TheTabsDeleteLowersTheBoundsOfACountedSequenceOnly) {
  Workspace ws;
  // Three unlinked sequences and one linked one give 3..3.
  for (const char* p : {"1", "0", "2"}) ASSERT_TRUE(Changed(AddSequence(ws, Fields(p))));
  ASSERT_TRUE(Changed(AddSequence(ws, Fields("11", true))));
  EXPECT_EQ(HitSequences(ws), (Bounds{3, 3}));

  ASSERT_TRUE(Changed(DeleteSequence(ws, 3)));  // linked
  EXPECT_EQ(HitSequences(ws), (Bounds{3, 3}));
  // Unchecking a counted sequence lowers the limit and both bounds at once.
  SetSequenceActive(ws, 0, false);
  EXPECT_EQ(HitSequenceLimit(CurrentSequenceGroup(ws.filters)), 2);
  EXPECT_EQ(HitSequences(ws), (Bounds{2, 2}));
  // The unchecked one gave its share back already; deleting it must not take a second one.
  ASSERT_TRUE(Changed(DeleteSequence(ws, 0)));
  EXPECT_EQ(HitSequences(ws), (Bounds{2, 2}));
  // Index 0 is now the checked "0", so deleting it takes its share and the bounds fall to 1..1.
  ASSERT_TRUE(Changed(DeleteSequence(ws, 0)));
  EXPECT_EQ(HitSequences(ws), (Bounds{1, 1}));
  EXPECT_EQ(SequenceItemText(CurrentSequenceGroup(ws.filters).sequences[0]), "2  min.0  max.9");
  // One sequence is left, so index 1 does not exist.
  EXPECT_FALSE(Changed(DeleteSequence(ws, 1)));
}

TEST(SequenceCommands, TheEditorsDeleteOnlyClamps) {
  Workspace ws;
  for (const char* p : {"1", "0", "2"}) ASSERT_TRUE(Changed(AddSequence(ws, Fields(p))));
  TSeqgruptyp& group = CurrentSequenceGroup(ws.filters);
  // The minimum is set below the limit to show that only the maximum is pulled down, from 3 to the
  // new limit of 2, while 1 stays.
  group.minHitSequences = 1;
  ASSERT_TRUE(Changed(DeleteEditedSequence(ws, 1)));
  EXPECT_EQ(HitSequences(ws), (Bounds{1, 2}));
  EXPECT_EQ(SequenceItemText(group.sequences[1]), "2  min.0  max.9");
  // After the deletion two sequences remain, so index 2 is the slot of an unsaved new one.
  EXPECT_FALSE(Changed(DeleteEditedSequence(ws, 2)));  // a new sequence: nothing to delete
}

TEST(SequenceCommands, CheckMarks) {
  Workspace ws;
  // The linked "1" is not counted, so the two unlinked ones give 2..2.
  ASSERT_TRUE(Changed(AddSequence(ws, Fields("1", true))));
  ASSERT_TRUE(Changed(AddSequence(ws, Fields("2"))));
  ASSERT_TRUE(Changed(AddSequence(ws, Fields("0"))));
  EXPECT_EQ(HitSequences(ws), (Bounds{2, 2}));

  SetSequenceActive(ws, 1, false);
  EXPECT_EQ(HitSequenceLimit(CurrentSequenceGroup(ws.filters)), 1);
  EXPECT_EQ(HitSequences(ws), (Bounds{1, 1}));
  // A linked sequence has no share, so unchecking it changes neither the limit nor the bounds.
  SetSequenceActive(ws, 0, false);  // linked
  EXPECT_EQ(HitSequenceLimit(CurrentSequenceGroup(ws.filters)), 1);
  EXPECT_EQ(HitSequences(ws), (Bounds{1, 1}));
  SetSequenceActive(ws, 2, false);
  EXPECT_EQ(HitSequenceLimit(CurrentSequenceGroup(ws.filters)), 0);
  EXPECT_EQ(HitSequences(ws), (Bounds{0, 0}));
  // Checking a counted sequence again gives its share back, from 0..0 to 1..1.
  SetSequenceActive(ws, 1, true);
  EXPECT_EQ(HitSequenceLimit(CurrentSequenceGroup(ws.filters)), 1);
  EXPECT_EQ(HitSequences(ws), (Bounds{1, 1}));

  // Only the value 1 counts as checked: a stored 2 is checked by a click.
  CurrentSequenceGroup(ws.filters).sequences[2].active = 2;
  // The click sets the byte to 1 and counts the sequence, raising the limit from 1 to 2.
  SetSequenceActive(ws, 2, true);
  EXPECT_EQ(HitSequenceLimit(CurrentSequenceGroup(ws.filters)), 2);
  EXPECT_EQ(HitSequences(ws), (Bounds{2, 2}));
}

TEST(SequenceTab, SpinValuesAndOrLink) {
  Workspace ws;
  for (const char* p : {"1", "0"}) ASSERT_TRUE(Changed(AddSequence(ws, Fields(p))));
  ws.modified = false;
  // The minimum 1 fits and stays, while the maximum 7 is cut to the limit of 2 unlinked sequences.
  // Either setter marks the workspace modified.
  SetHitSequences(ws, Bound::Minimum, 1);
  SetHitSequences(ws, Bound::Maximum, 7);
  EXPECT_EQ(HitSequences(ws), (Bounds{1, 2}));
  EXPECT_TRUE(ws.modified);
  SetSequenceGroupOrLink(ws, true);
  EXPECT_EQ(CurrentSequenceGroup(ws.filters).orLink, 1);
}

}  // namespace
}  // namespace sorvanta

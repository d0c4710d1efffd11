/*
 * Tests the tip plan model. It covers three orders that a game slot's three (sign, tendency)
 * entries are sorted into, the full-system size with its completeness flag and text, and the
 * stream of fixed-size game records. ApplyRecordsToPlan reads the entry bytes into the plan in
 * display order and takes the game count from the stream size. StorePlanInRecords writes each slot
 * back as it stands and leaves every other record byte as it was.
 */
#include "core/model/tip_plan.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>

#include "core/model/game_record.h"

namespace sorvanta {
namespace {

// Builds a slot position by position, with the tendency cast to the signed byte the entries hold.
TGameTips Slot(std::array<int, 3> signs, std::array<int, 3> tendencies) {
  TGameTips slot;
  for (int i = 0; i < 3; ++i) {
    slot.entries[i] = {static_cast<std::uint8_t>(signs[i]),
                       static_cast<std::int8_t>(tendencies[i])};
  }
  return slot;
}

// Lists the signs in stored order, which is what the sorts change.
std::array<int, 3> Signs(const TGameTips& slot) {
  return {slot.entries[0].sign, slot.entries[1].sign, slot.entries[2].sign};
}

struct TendencyCase {
  std::array<int, 3> signs;
  std::array<int, 3> tendencies;
  std::array<int, 3> expectedSigns;
};

TEST(SortTendencyOrder, ExchangeSortIncludingTies) {
  // Tendencies are sorted from highest to lowest by exchange. With 1, 1, 2 the swap that brings
  // sign 2 to the front puts sign 1 behind sign 0. With -128, 127, -1 the result is signs 0, 2, 1,
  // so the comparison is signed.
  const TendencyCase cases[] = {
      {{1, 0, 2}, {1, 1, 2}, {2, 0, 1}},  // ties are not stable
      {{1, 0, 2}, {3, 0, 5}, {2, 1, 0}},       {{1, 0, 2}, {0, 0, 0}, {1, 0, 2}},  // nothing moves
      {{1, 0, 2}, {-1, 0, 3}, {2, 0, 1}},  // signed comparison
      {{0, 1, 2}, {2, 2, 2}, {0, 1, 2}},       {{2, 1, 0}, {1, 9, 9}, {1, 0, 2}},
      {{1, 0, 2}, {-128, 127, -1}, {0, 2, 1}},
  };
  for (const auto& c : cases) {
    TGameTips slot = Slot(c.signs, c.tendencies);
    const TGameTips before = slot;
    SortTendencyOrder(slot);
    EXPECT_EQ(Signs(slot), c.expectedSigns);
    // Whole entries move: each sign keeps its tendency.
    for (int sign = 0; sign < 3; ++sign) {
      EXPECT_EQ(slot.EntryOf(static_cast<TipSign>(sign)).tendency,
                before.EntryOf(static_cast<TipSign>(sign)).tendency);
    }
  }
}

TEST(SortDisplayAndSignOrder, PlaceEachEntryBySignFromEveryPermutation) {
  // Starts from the sorted permutation so that next_permutation visits all six orders.
  std::array<int, 3> perm = {0, 1, 2};
  do {
    // Each tendency is its sign plus 3, so the checks below show that whole entries move.
    const TGameTips slot = Slot(perm, {perm[0] + 3, perm[1] + 3, perm[2] + 3});
    TGameTips display = slot;
    SortDisplayOrder(display);
    EXPECT_EQ(Signs(display), (std::array<int, 3>{1, 0, 2}));
    TGameTips sign = slot;
    SortSignOrder(sign);
    EXPECT_EQ(Signs(sign), (std::array<int, 3>{0, 1, 2}));
    for (const auto& e : display.entries) EXPECT_EQ(e.tendency, e.sign + 3);
    for (const auto& e : sign.entries) EXPECT_EQ(e.tendency, e.sign + 3);
  } while (std::next_permutation(perm.begin(), perm.end()));
}

// Gives each of the first `games` slots tips on its first tipsPerGame entries.
TipPlan PlanWithTips(int games, int tipsPerGame) {
  TipPlan plan;
  for (int g = 0; g < games; ++g) {
    for (int i = 0; i < tipsPerGame; ++i) plan[g].entries[i].tendency = 1;
  }
  return plan;
}

TEST(CountFullSystem, SizesAndCompleteness) {
  struct Case {
    TipPlan plan;
    int games;
    FullSystemCount expected;
    std::string text;
  };
  TipPlan missingGame = PlanWithTips(11, 2);
  missingGame[4] = TGameTips{};  // all three tendencies 0
  TipPlan negative = PlanWithTips(11, 1);
  negative[0].entries[0].tendency = -3;
  TipPlan extraSlots = PlanWithTips(14, 3);
  // Only the first 11 slots get one tip each, and slots 12 to 14 keep three.
  for (int g = 0; g < 11; ++g) extraSlots[g] = PlanWithTips(1, 1)[0];
  // The size is the product of the tips per game: 2^11 = 2048 and 3^14 = 4782969. A game without a
  // tip adds no factor but marks the plan incomplete (2^10 = 1024). A negative tendency is no tip,
  // and zero games give the empty product 1, complete.
  const Case cases[] = {
      {DefaultTipPlan(), 11, {1, false}, "Es Fehlen noch Tips"},
      {PlanWithTips(11, 1), 11, {1, true}, "VOLLSYSTEM: 1 Reihen"},
      {PlanWithTips(11, 2), 11, {2048, true}, "VOLLSYSTEM: 2048 Reihen"},
      {PlanWithTips(14, 3), 14, {4782969, true}, "VOLLSYSTEM: 4782969 Reihen"},
      {missingGame, 11, {1024, false}, "Es Fehlen noch Tips"},
      {negative, 11, {1, false}, "Es Fehlen noch Tips"},
      {extraSlots, 11, {1, true}, "VOLLSYSTEM: 1 Reihen"},  // slots 12..14 take no part
      {DefaultTipPlan(), 0, {1, true}, "VOLLSYSTEM: 1 Reihen"},
  };
  for (const auto& c : cases) {
    const FullSystemCount count = CountFullSystem(c.plan, c.games);
    EXPECT_EQ(count, c.expected) << c.text;
    EXPECT_EQ(FullSystemText(count), c.text);
  }
}

TEST(TipPlanStream, ApplyPutsEntriesIntoDisplayOrderAndSetsGameCount) {
  // The stream size, 12, becomes the game count.
  TipPlanStream stream(12, DefaultGameRecord());
  // Game 3 stored in tendency order: sign 2 (7), sign 1 (5), sign 0 (0).
  SetEntries(stream[2], Slot({2, 1, 0}, {7, 5, 0}));
  TipPlan plan;
  int games = 0;
  ApplyRecordsToPlan(stream, plan, games);
  EXPECT_EQ(games, 12);
  // Read in tendency order, the entries come out in display order 1, 0, 2, each still with its own
  // tendency.
  EXPECT_EQ(Signs(plan[2]), (std::array<int, 3>{1, 0, 2}));
  EXPECT_EQ(plan[2].EntryOf(2).tendency, 7);
  EXPECT_EQ(plan[2].EntryOf(1).tendency, 5);
}

// A game record written byte by byte: the six integers and three short strings hold values no
// other byte holds, the entries (sign, tendency) x 3 sit at 77..82 and the padding at 83. Only
// the entries are read; the rest is carried through as it stands.
TEST(TipPlanStream, GameRecordFieldsAtTheirOffsets) {
  TGameRecord record;
  for (std::size_t i = 0; i < kGameRecordSize; ++i) record[i] = static_cast<std::uint8_t>(100 + i);
  const std::uint8_t entries[6] = {2, 7, 0, 0xFD, 1, 5};  // sign 2: 7, sign 0: -3, sign 1: 5
  std::copy(entries, entries + 6, record.begin() + 77);
  record[83] = 0xEE;

  // Entries are read in stored order, and the byte 0xFD becomes -3.
  const TGameTips read = EntriesOf(record);
  EXPECT_EQ(Signs(read), (std::array<int, 3>{2, 0, 1}));
  EXPECT_EQ(read.entries[0].tendency, 7);
  EXPECT_EQ(read.entries[1].tendency, -3);
  EXPECT_EQ(read.entries[2].tendency, 5);

  // All 11 records are copies, so the last game is checked.
  TipPlanStream stream(11, record);
  TipPlan plan;
  int games = 0;
  ApplyRecordsToPlan(stream, plan, games);
  EXPECT_EQ(games, 11);
  EXPECT_EQ(Signs(plan[10]), (std::array<int, 3>{1, 0, 2}));
  EXPECT_EQ(plan[10].EntryOf(1).tendency, 5);
  EXPECT_EQ(plan[10].EntryOf(0).tendency, -3);
  EXPECT_EQ(plan[10].EntryOf(2).tendency, 7);

  // Written back in display order: the entries change, no other byte does.
  StorePlanInRecords(plan, stream);
  TGameRecord expected = record;
  const std::uint8_t display[6] = {1, 5, 0, 0xFD, 2, 7};
  std::copy(display, display + 6, expected.begin() + 77);
  for (std::size_t k = 0; k < stream.size(); ++k)
    EXPECT_EQ(stream[k], expected) << "game " << k + 1;
  // SetEntries writes the slot in its own order, storing -1 as 0xFF.
  TGameRecord set = record;
  SetEntries(set, Slot({0, 2, 1}, {-1, 3, 4}));
  const std::uint8_t setBytes[6] = {0, 0xFF, 2, 3, 1, 4};
  std::copy(setBytes, setBytes + 6, expected.begin() + 77);
  EXPECT_EQ(set, expected);
}

TEST(TipPlanStream, StoreCarriesUnknownBytesThrough) {
  // Each record gets its own byte pattern, so that any byte carried from the wrong record or
  // position would show.
  TipPlanStream stream(11);
  for (std::size_t k = 0; k < stream.size(); ++k) {
    for (std::size_t i = 0; i < kGameRecordSize; ++i) {
      stream[k][i] = static_cast<std::uint8_t>(k * 7 + i);
    }
    SetEntries(stream[k], TGameTips{});
  }
  const TipPlanStream before = stream;
  TipPlan plan;
  // The slot is stored unsorted, and the other slots write their default entries.
  plan[0] = Slot({2, 0, 1}, {4, 0, 9});  // stored in the order it stands
  StorePlanInRecords(plan, stream);
  for (std::size_t k = 0; k < stream.size(); ++k) {
    for (std::size_t i = 0; i < kGameRecordSize; ++i) {
      if (i >= kGameRecordEntryOffset && i < kGameRecordEntryOffset + 6) continue;
      EXPECT_EQ(stream[k][i], before[k][i]);
    }
  }
  // Sign 2 with 4, sign 0 with 0 and sign 1 with 9, in the slot's own order.
  const std::uint8_t expected[6] = {2, 4, 0, 0, 1, 9};
  EXPECT_TRUE(std::equal(expected, expected + 6, stream[0].begin() + kGameRecordEntryOffset));
}

TEST(TipPlanStream, DefaultRecordAndResize) {
  const TGameRecord record = DefaultGameRecord();
  for (std::size_t i = 0; i < kGameRecordSize; ++i) {
    // The default record is all zero except the sign bytes of the second and third entries. The
    // entries are therefore signs 0, 1, 2 with zero tendencies.
    const std::uint8_t expected = (i == 79) ? 1 : (i == 81) ? 2 : 0;
    EXPECT_EQ(record[i], expected) << "byte " << i;
  }
  TipPlanStream stream(11, DefaultGameRecord());
  stream[10][0] = 42;
  // Growing keeps the existing records and appends default ones.
  ResizePlanStream(stream, 14);
  ASSERT_EQ(stream.size(), 14u);
  EXPECT_EQ(stream[10][0], 42);
  EXPECT_EQ(stream[13], DefaultGameRecord());
  stream[13][0] = 5;
  // Shrinking drops records, so game 14's changed byte is gone when the stream grows again.
  ResizePlanStream(stream, 11);
  ResizePlanStream(stream, 14);
  EXPECT_EQ(stream[13], DefaultGameRecord());  // dropped records come back as defaults
  EXPECT_EQ(stream[10][0], 42);
}

}  // namespace
}  // namespace sorvanta

/*
 * Checks FitsDifference and BuildDifferenceSystem against the reference selection and against
 * hand-worked rows. FitsDifference decides whether a new row keeps the required difference to
 * every row already chosen. BuildDifferenceSystem walks a candidate list in order, keeps the first
 * row and each later row that fits the rows kept so far, and reports progress as it goes. Most
 * tests run the same input through both the fast and the reference version and demand equal
 * systems, so the reference acts as the judge.
 */
#include "core/compute/difference.h"

#include <gtest/gtest.h>

#include <vector>

#include "core/texts.h"
#include "tests/core/compute/random_candidates.h"
#include "tests/reference/selections_reference.h"
#include "tests/system_support.h"

namespace sorvanta {
namespace {

// Progress that logs each reported count and never asks to abort, so every build runs to its end.
class RecordingProgress final : public Progress {
 public:
  void Report(std::size_t count) override { reported.push_back(count); }
  bool ShouldAbort() override { return false; }
  std::vector<std::size_t> reported;
};

// A row of `length` ones with the first `distance` games on 2.
std::vector<std::uint8_t> AtDistance(int length, int distance) {
  std::vector<std::uint8_t> row(static_cast<std::size_t>(length), 1);
  for (int g = 0; g < distance; ++g) row[static_cast<std::size_t>(g)] = 2;
  return row;
}

// Each length, difference and distance gets its expected answer from the rule below: with
// difference 2 a row at distance 3 is refused and one at distance 4 is accepted, while distance 0
// is refused for every difference.
TEST(FitsDifference, DistancesEachDifferenceAccepts) {
  for (int length : {11, 14}) {
    TipSystem chosen(length);
    chosen.Append(AtDistance(length, 0));
    for (int difference = 2; difference <= 5; ++difference) {
      for (int distance = 0; distance <= length; ++distance) {
        // 2 takes 2 or 4 and more; 3, 4, 5 exactly themselves; nothing takes an equal row.
        const bool expected =
            difference == 2 ? distance == 2 || distance >= 4 : distance == difference;
        const auto row = AtDistance(length, distance);
        EXPECT_EQ(FitsDifference(difference, chosen, row), expected)
            << "D " << difference << " distance " << distance;
        EXPECT_EQ(reference::FitsDifference(difference, chosen, row), expected)
            << "D " << difference << " distance " << distance;
      }
    }
  }
}

// An empty system accepts any row, and a row must fit each chosen row. With difference 3, the row
// built below lies exactly 3 from the first row but 6 from the second, so it is refused until only
// the first row is chosen.
TEST(FitsDifference, EveryChosenRowMustAgree) {
  TipSystem chosen(11);
  EXPECT_TRUE(FitsDifference(3, chosen, AtDistance(11, 0)));  // nothing chosen yet
  chosen.Append(AtDistance(11, 0));
  chosen.Append(AtDistance(11, 3));
  auto row = AtDistance(11, 0);
  row[3] = row[4] = row[5] = 0;  // 3 from the first row, 6 from the second
  EXPECT_FALSE(FitsDifference(3, chosen, row));
  TipSystem first(11);
  first.Append(chosen.Row(0));
  EXPECT_TRUE(FitsDifference(3, first, row));
}

TEST(BuildDifferenceSystem, KeepsTheFirstRowAndTheRowsThatFitInOrder) {
  // Numbered rows 0..26 vary the first three games; with difference 3 only rows differing
  // from row 0 and from each other in all three games fit.
  TipSystem system = test::NumberedRows(27, 11);
  RecordingProgress progress;
  ASSERT_TRUE(BuildDifferenceSystem(system, 3, 11, progress));
  const TipSystem all = test::NumberedRows(27, 11);
  ASSERT_EQ(system.Size(), 3u);
  EXPECT_TRUE(std::ranges::equal(system.Row(0), all.Row(0)));   // 0 0 0
  EXPECT_TRUE(std::ranges::equal(system.Row(1), all.Row(13)));  // 1 1 1
  EXPECT_TRUE(std::ranges::equal(system.Row(2), all.Row(26)));  // 2 2 2
  // Only three rows are kept, fewer than ten, so no count is ever reported.
  EXPECT_TRUE(progress.reported.empty());
}

TEST(BuildDifferenceSystem, EmptyListsWrongLengthsAndOddDifferences) {
  RecordingProgress progress;
  TipSystem empty(12);
  // An empty list succeeds and stays empty. A game count unlike the rows' length fails with the
  // mismatch message and leaves the rows untouched.
  EXPECT_TRUE(BuildDifferenceSystem(empty, 2, 12, progress));
  EXPECT_TRUE(empty.Empty());

  const TipSystem rows = test::NumberedRows(30, 12);
  TipSystem other = rows;
  const Status status = BuildDifferenceSystem(other, 2, 13, progress);
  ASSERT_FALSE(status.ok());
  EXPECT_EQ(status.message().text, texts::kGameCountMismatch);
  EXPECT_EQ(other, rows);

  // Only the buttons' values exist; anything else is the default 2.
  for (int difference : {0, 1, 6, -3}) {
    TipSystem odd = rows;
    TipSystem two = rows;
    ASSERT_TRUE(BuildDifferenceSystem(odd, difference, 12, progress));
    ASSERT_TRUE(BuildDifferenceSystem(two, 2, 12, progress));
    EXPECT_EQ(odd, two) << difference;
  }
}

TEST(BuildDifferenceSystem, ReportsEveryTenthChosenRow) {
  // 3^6 = 729 rows with difference 2 keep at least 20. A count is reported at each multiple of ten
  // kept rows, so 25 kept rows would give reports 10 and 20.
  TipSystem system = test::NumberedRows(3 * 3 * 3 * 3 * 3 * 3, 11);
  RecordingProgress progress;
  ASSERT_TRUE(BuildDifferenceSystem(system, 2, 11, progress));
  ASSERT_GE(system.Size(), 20u);
  std::vector<std::size_t> expected;
  for (std::size_t n = 10; n <= system.Size(); n += 10) expected.push_back(n);
  EXPECT_EQ(progress.reported, expected);
}

TEST(BuildDifferenceSystem, AgreesWithThePlainSelection) {
  test::RandomCandidates random(4404);
  NoProgress progress;
  long chosenRows = 0;
  for (int trial = 0; trial < 400; ++trial) {
    const int games = 11 + trial % 4;
    // trial % 4 picks 11 to 14 games and (trial / 4) % 4 picks difference 2 to 5, so every 16
    // trials cover each pairing; trial 5, for example, gives 12 games with difference 3.
    const int difference = 2 + (trial / 4) % 4;
    const TipPlan plan = random.Plan(games, random.Chance(0.5) ? 0.9 : 0.4);
    const TipSystem candidates = random.Candidates(plan, games, random.Int(1, 1000));
    TipSystem fast = candidates;
    TipSystem plain = candidates;
    ASSERT_TRUE(BuildDifferenceSystem(fast, difference, games, progress));
    ASSERT_TRUE(reference::BuildDifferenceSystem(plain, difference, games));
    ASSERT_EQ(fast, plain) << "trial " << trial << " D " << difference;
    chosenRows += static_cast<long>(fast.Size());
  }
  EXPECT_GT(chosenRows, 10000);  // the lists must leave real choices, or this proves little
}

// A whole three-way space in expansion-like order, where the bitmap sees every neighbour.
TEST(BuildDifferenceSystem, AgreesOnAFullSpace) {
  for (int difference = 2; difference <= 5; ++difference) {
    TipSystem fast = test::NumberedRows(3 * 3 * 3 * 3 * 3 * 3 * 3, 11);
    TipSystem plain = fast;
    NoProgress progress;
    ASSERT_TRUE(BuildDifferenceSystem(fast, difference, 11, progress));
    ASSERT_TRUE(reference::BuildDifferenceSystem(plain, difference, 11));
    EXPECT_EQ(fast, plain) << "D " << difference;
  }
}

}  // namespace
}  // namespace sorvanta

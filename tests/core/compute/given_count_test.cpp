/*
 * Tests the pieces of the given-count selection. ClockSeed turns a point in time into a seed,
 * ReadGivenCount parses the user's count, and SelectGivenCount thins a system to that many rows
 * using a seeded generator. The thinning is checked against hand-worked rows and against a
 * reference that removes one row at a time, including the warning and emptying cases at the edges.
 */
#include "core/compute/given_count.h"

#include <gtest/gtest.h>

#include <string>

#include "core/texts.h"
#include "tests/core/compute/random_candidates.h"
#include "tests/reference/selections_reference.h"
#include "tests/system_support.h"

namespace sorvanta {
namespace {

using namespace std::chrono;

TEST(ClockSeed, IsTheUtcTimeOfDayInMilliseconds) {
  const sys_days day = 2024y / 3 / 9;
  const struct {
    system_clock::duration sinceMidnight;
    std::uint32_t seed;
  } cases[] = {
      {0ms, 0},
      {13h + 45min + 12s + 345ms, 49512345},
      {23h + 59min + 59s + 999ms, 86399999},
      {24h, 0},
      {13h + 45min + 12s + 345ms + 999us, 49512345},  // the same millisecond
  };
  // 13h 45min 12s 345ms is 49,512,345 ms. A full day wraps to 0, leftover microseconds are
  // dropped, and adding whole days never changes the seed.
  for (const auto& c : cases) {
    EXPECT_EQ(ClockSeed(day + c.sinceMidnight), c.seed);
    EXPECT_EQ(ClockSeed(day + days(400) + c.sinceMidnight), c.seed);
  }
  // A day far from the others, one hour past midnight, still gives 3,600,000.
  EXPECT_EQ(ClockSeed(sys_days(1960y / 5 / 1) + 1h), 3600000u);
}

// Leading zeros are allowed and 2147483647 is the upper bound; an empty text, a sign or a space is
// refused with its own message.
TEST(ReadGivenCount, AcceptsDigitsUpToTheLargest32BitCount) {
  const struct {
    const char* text;
    bool ok;
    std::int32_t value;
    std::string_view message;
  } cases[] = {
      {"0", true, 0, {}},
      {"17", true, 17, {}},
      {"007", true, 7, {}},
      {"2147483647", true, 2147483647, {}},
      {"", false, 0, texts::kGivenCountEmpty},
      {"2147483648", false, 0, texts::kGivenCountTooLarge},
      {"99999999999999999999999", false, 0, texts::kGivenCountTooLarge},
      {"12a", false, 0, texts::kGivenCountNotDigits},
      {" 12", false, 0, texts::kGivenCountNotDigits},
      {"-3", false, 0, texts::kGivenCountNotDigits},
  };
  for (const auto& c : cases) {
    // -99 marks the output as untouched, since a failed read must leave it unchanged.
    std::int32_t count = -99;
    const Status status = ReadGivenCount(c.text, count);
    EXPECT_EQ(status.ok(), c.ok) << c.text;
    if (c.ok) {
      EXPECT_EQ(count, c.value) << c.text;
    } else {
      EXPECT_EQ(count, -99) << c.text;
      EXPECT_EQ(status.message().text, c.message) << c.text;
      EXPECT_EQ(status.message().icon, MessageIcon::Error);
    }
  }
}

// Rows 0..9 thinned to 3, worked out by hand from the generator.
TEST(SelectGivenCount, KeepsTheRowsTheGeneratorLeaves) {
  const struct {
    std::uint32_t seed;
    std::array<int, 3> kept;
  } cases[] = {{49512345, {1, 8, 9}}, {0, {2, 6, 9}}};
  for (const auto& c : cases) {
    const TipSystem all = test::NumberedRows(10, 11);
    TipSystem system = all;
    ASSERT_TRUE(SelectGivenCount(system, 3, c.seed));
    ASSERT_EQ(system.Size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
      EXPECT_TRUE(std::ranges::equal(system.Row(i), all.Row(static_cast<std::size_t>(c.kept[i]))))
          << "seed " << c.seed << " row " << i;
    }
  }
}

TEST(SelectGivenCount, CountNotBelowTheRowsWarnsAndKeepsEverything) {
  const TipSystem all = test::NumberedRows(5, 12);
  // With 5 rows, a count of 5 or more is not below the size, so a warning comes back and every row
  // stays.
  for (std::int32_t count : {5, 6, 2147483647}) {
    TipSystem system = all;
    const Status status = SelectGivenCount(system, count, 1);
    ASSERT_FALSE(status.ok());
    EXPECT_EQ(status.message().text, texts::kGivenCountNotBelowRows);
    EXPECT_EQ(status.message().icon, MessageIcon::Warning);
    EXPECT_EQ(system, all);
  }
  TipSystem empty(12);
  // 0 is not below 0 rows, so an empty system warns as well.
  EXPECT_FALSE(SelectGivenCount(empty, 0, 1).ok());
}

TEST(SelectGivenCount, ZeroOrANegativeCountEmptiesTheSystem) {
  // Every count of 0 or less, down to the lowest int32, succeeds and leaves no rows.
  for (std::int32_t count : {0, -1, -2147483647 - 1}) {
    TipSystem system = test::NumberedRows(40, 13);
    EXPECT_TRUE(SelectGivenCount(system, count, 77));
    EXPECT_TRUE(system.Empty());
  }
}

TEST(SelectGivenCount, AgreesWithRemovingOneRowAtATime) {
  test::RandomCandidates random(3303);
  for (int trial = 0; trial < 400; ++trial) {
    const int games = 11 + trial % 4;
    // Every 50th trial uses a single row.
    const TipSystem candidates =
        test::NumberedRows(trial % 50 == 0 ? 1 : random.Int(1, 3000), games);
    const int size = static_cast<int>(candidates.Size());
    // Now and then the count is drawn from size - 1, size or size + 1, so both sides of the
    // warning boundary are hit. Otherwise it lies below the size.
    const std::int32_t count =
        random.Chance(0.1) ? random.Int(size - 1, size + 1) : random.Int(0, size - 1);
    const std::uint32_t seed = random.Seed();
    TipSystem fast = candidates;
    TipSystem plain = candidates;
    const Status fastStatus = SelectGivenCount(fast, count, seed);
    const Status plainStatus = reference::SelectGivenCount(plain, count, seed);
    ASSERT_EQ(fastStatus.ok(), plainStatus.ok()) << "trial " << trial;
    ASSERT_EQ(fast, plain) << "trial " << trial << " rows " << size << " count " << count;
  }
}

}  // namespace
}  // namespace sorvanta

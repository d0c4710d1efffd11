#include "core/filters/compiled_filter.h"

#include <gtest/gtest.h>

#include "tests/core/filters/random_filters.h"

namespace sorvanta {
namespace {

TEST(CompiledFilter, AgreesWithThePlainRowTest) {
  test::RandomFilters random(1212);
  long passed = 0;
  long failed = 0;
  for (int trial = 0; trial < 400; ++trial) {
    const int games = 11 + trial % 4;
    const FilterSettings f = random.Make(games);
    for (CallerKind kind :
         {CallerKind::FullSystemPass, CallerKind::FilterPass, CallerKind::Other}) {
      const CompiledFilter compiled(f, games, kind);
      for (int r = 0; r < 300; ++r) {
        const auto row = random.Row(games);
        const bool expected = RowPassesFilters(row, f, kind);
        ASSERT_EQ(compiled.Passes(row.data()), expected)
            << "trial " << trial << " row " << r << " kind " << static_cast<int>(kind);
        (expected ? passed : failed) += 1;
      }
    }
  }
  // Both verdicts must be common, or the comparison proves little.
  EXPECT_GT(passed, 30000);
  EXPECT_GT(failed, 30000);
}

// Consecutive rows that share their first games reuse the running sums of the row before.
TEST(CompiledFilter, CursorAgreesOnRowsThatShareTheirStart) {
  test::RandomFilters random(77);
  for (int trial = 0; trial < 200; ++trial) {
    const int games = 11 + trial % 4;
    const FilterSettings f = random.Make(games);
    const CompiledFilter compiled(f, games, CallerKind::Other);
    CompiledFilter::Cursor cursor;
    auto row = random.Row(games);
    for (int r = 0; r < 300; ++r) {
      const int from = random.Int(0, games - 1);
      for (int g = from; g < games; ++g)
        row[static_cast<std::size_t>(g)] = static_cast<std::uint8_t>(random.Int(0, 2));
      ASSERT_EQ(compiled.Passes(row.data(), cursor), RowPassesFilters(row, f, CallerKind::Other))
          << "trial " << trial << " row " << r;
    }
  }
}

TEST(CompiledFilter, DefaultsAlwaysPassAndConstantFailuresAreFound) {
  FilterSettings f;
  for (CallerKind kind : {CallerKind::FullSystemPass, CallerKind::FilterPass, CallerKind::Other}) {
    EXPECT_TRUE(CompiledFilter(f, 11, kind).AlwaysPasses());
  }
  // With 13 games the stored window 0..10 removes rows with 11 or 12 changes, except in the
  // full-system pass, whose mode 0 tests nothing.
  EXPECT_TRUE(CompiledFilter(f, 13, CallerKind::FullSystemPass).AlwaysPasses());
  EXPECT_FALSE(CompiledFilter(f, 13, CallerKind::FilterPass).AlwaysPasses());
  f.globalPercentMinimum = 1;  // no percent filter is on, so no row reaches it
  const CompiledFilter never(f, 11, CallerKind::FullSystemPass);
  EXPECT_FALSE(never.AlwaysPasses());
  const std::vector<std::uint8_t> row(11, 1);
  EXPECT_FALSE(never.Passes(row.data()));
  EXPECT_FALSE(RowPassesFilters(row, f, CallerKind::FullSystemPass));
}

}  // namespace
}  // namespace sorvanta

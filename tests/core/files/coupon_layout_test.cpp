#include "core/files/coupon_layout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "tests/system_support.h"

namespace sorvanta {
namespace {

using test::NumberedRows;

const PrintedDigit& DigitOf(const CouponLayout& layout, std::size_t row, int game, int games) {
  return layout.digits[row * static_cast<std::size_t>(games) + static_cast<std::size_t>(game - 1)];
}

TEST(CouponLayout, PlacesEveryDigitOnItsCoupon) {
  struct Case {
    int games;
    int rowsPerCoupon;
    std::size_t rows;
    std::size_t row;  // from 0
    int game;
    PrintedDigit expected;  // text checked separately
  };
  const Case cases[] = {
      // First row, first game: 15 mm in, 25 mm down.
      {11, 12, 25, 0, 1, {0, 150, -250, ""}},
      // Games 5 mm apart; rows 3 mm apart.
      {11, 12, 25, 11, 11, {0, 150 + 330, -(200 + 550), ""}},
      // Row 13 starts the second coupon, beside the first: 12 rows of 3 mm plus W = 300.
      {11, 12, 25, 12, 1, {0, 150 + 360 + 300, -250, ""}},
      {11, 12, 25, 24, 1, {0, 150 + 2 * 660, -250, ""}},
      // The second line of coupons starts (games + 1) x 5 mm lower.
      {11, 12, 109, 36, 1, {0, 150, -850, ""}},
      {12, 10, 100, 50, 2, {0, 150 + 2 * 600, -(200 + 100 + 650), ""}},
      {13, 8, 80, 24, 1, {0, 150, -(250 + 700), ""}},
      // With 14 games and 6 rows the second coupon column starts at 150 + 180 + 320.
      {14, 6, 12, 6, 1, {0, 650, -250, ""}},
      {14, 6, 60, 53, 14, {0, 150 + 2 * 500 + 150, -(200 + 700 + 2 * 750), ""}},
      // The tenth coupon is the first of page 2.
      {11, 12, 109, 108, 1, {1, 150, -250, ""}},
  };
  for (const Case& c : cases) {
    const TipSystem system = NumberedRows(c.rows, c.games);
    CouponLayout layout;
    ASSERT_TRUE(LayOutCoupons(system, c.games, c.rowsPerCoupon, layout));
    ASSERT_EQ(layout.digits.size(), c.rows * static_cast<std::size_t>(c.games));
    const PrintedDigit& d = DigitOf(layout, c.row, c.game, c.games);
    const std::string where = std::to_string(c.games) + " games, " +
                              std::to_string(c.rowsPerCoupon) + " rows, row " +
                              std::to_string(c.row) + " game " + std::to_string(c.game);
    EXPECT_EQ(d.page, c.expected.page) << where;
    EXPECT_EQ(d.x, c.expected.x) << where;
    EXPECT_EQ(d.y, c.expected.y) << where;
    EXPECT_EQ(d.text, std::to_string(system.Row(c.row)[static_cast<std::size_t>(c.game - 1)]))
        << where;
  }
}

TEST(CouponLayout, PagesHoldNineCoupons) {
  struct Case {
    std::size_t rows;
    int rowsPerCoupon;
    std::size_t pages;
  };
  for (const Case& c :
       {Case{0, 12, 0}, Case{1, 12, 1}, Case{25, 12, 1}, Case{108, 12, 1}, Case{109, 12, 2},
        Case{54, 6, 1}, Case{55, 6, 2}, Case{162, 6, 3}, Case{163, 6, 4}}) {
    CouponLayout layout;
    ASSERT_TRUE(LayOutCoupons(NumberedRows(c.rows, 11), 11, c.rowsPerCoupon, layout));
    EXPECT_EQ(layout.pageCount, c.pages) << c.rows << " rows of " << c.rowsPerCoupon;
  }
  // 25 rows at 12: places 0 and 1 full, place 2 holds one row.
  CouponLayout layout;
  ASSERT_TRUE(LayOutCoupons(NumberedRows(25, 11), 11, 12, layout));
  std::vector<int> columns;
  for (const auto& d : layout.digits) {
    if (d.y == -250 && std::ranges::find(columns, d.x) == columns.end()) columns.push_back(d.x);
  }
  EXPECT_EQ(columns.size(), 25u);
  EXPECT_EQ(std::ranges::count_if(columns, [](int x) { return x >= 150 + 2 * 660; }), 1);
}

TEST(CouponLayout, ColumnGapByGameCountAndSpotOfARow) {
  EXPECT_EQ(CouponColumnGap(11), 300);
  EXPECT_EQ(CouponColumnGap(12), 300);
  EXPECT_EQ(CouponColumnGap(13), 310);
  EXPECT_EQ(CouponColumnGap(14), 320);
  EXPECT_EQ(CouponSpotOfRow(12, 12), (CouponSpot{1, 0}));
  EXPECT_EQ(CouponSpotOfRow(11, 12), (CouponSpot{0, 11}));
  EXPECT_EQ(CouponSpotOfRow(13, 6), (CouponSpot{2, 1}));
}

TEST(CouponLayout, RowsOfAnotherGameCountAreRefused) {
  CouponLayout layout;
  const Status s = LayOutCoupons(NumberedRows(3, 11), 13, 12, layout);
  ASSERT_FALSE(s);
  EXPECT_EQ(s.message().text, "Spielezahlen stimmen nicht überein");
  EXPECT_TRUE(layout.digits.empty());
}

}  // namespace
}  // namespace sorvanta

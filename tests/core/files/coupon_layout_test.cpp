/*
 * Checks that LayOutCoupons turns a tip system into printed digits with a page and an x/y
 * position, one per game of each row. It also checks that three paged sources give the same digits
 * page by page: one in memory, one from a finished layout and one read from a system file. The
 * coordinate cases fix the geometry: games step down a coupon, rows step across it, and coupons
 * sit three to a line and three lines to a page. The file-backed source must also refuse exactly
 * what ReadSystemFile refuses, and fail when its file shrinks between pages.
 */
#include "core/files/coupon_layout.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <vector>

#include "core/files/system_file.h"
#include "tests/system_support.h"
#include "tests/test_support.h"

namespace sorvanta {
namespace {

using test::NumberedRows;

// Digits are stored row after row, one entry per game, so game g of row r is entry r × games + g −
// 1; with 11 games, row 2 game 3 is entry 24.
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
    // Exactly one digit per game of every row, which DigitOf's indexing relies on.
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
  // Pages are the coupon count rounded up in nines: 109 rows of 12 make 10 coupons and 2 pages,
  // 163 rows of 6 make 28 coupons and 4 pages, and no rows give no page.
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
  // Only game 1 on the first coupon line sits at y = −250, so each row adds one distinct x there;
  // 25 rows give 25 columns, and only row 24, alone on the third coupon, lies at or past its start
  // 150 + 2 × 660.
  for (const auto& d : layout.digits) {
    if (d.y == -250 && std::ranges::find(columns, d.x) == columns.end()) columns.push_back(d.x);
  }
  EXPECT_EQ(columns.size(), 25u);
  EXPECT_EQ(std::ranges::count_if(columns, [](int x) { return x >= 150 + 2 * 660; }), 1);
}

// The gap stays 300 up to 12 games and adds 10 per game beyond; CouponSpotOfRow maps a zero-based
// row to (coupon, row in coupon), e.g. row 13 at 6 per coupon is coupon 2, row 1.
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
  // Rows written for 11 games cannot be laid out as 13: the call fails with a message and leaves
  // the layout empty.
  const Status s = LayOutCoupons(NumberedRows(3, 11), 13, 12, layout);
  ASSERT_FALSE(s);
  EXPECT_EQ(s.message().text, "Spielezahlen stimmen nicht überein");
  EXPECT_TRUE(layout.digits.empty());
}

// Every page in turn, checked to carry its own page number.
std::vector<PrintedDigit> AllPages(CouponPages& pages) {
  std::vector<PrintedDigit> all;
  std::vector<PrintedDigit> page;
  // Takes exactly PageCount pages, each non-empty and tagged with its own index; one call past the
  // last still succeeds but yields an empty page, which is how a caller sees the end.
  for (std::size_t p = 0; p < pages.PageCount(); ++p) {
    EXPECT_TRUE(pages.NextPage(page));
    EXPECT_FALSE(page.empty()) << "page " << p;
    for (const auto& d : page) EXPECT_EQ(d.page, p);
    all.insert(all.end(), page.begin(), page.end());
  }
  EXPECT_TRUE(pages.NextPage(page));
  EXPECT_TRUE(page.empty()) << "a page after the last";
  return all;
}

TEST(CouponLayout, PageByPageGivesTheWholeLayout) {
  struct Case {
    std::size_t rows;
    int games;
    int rowsPerCoupon;
  };
  // Empty, one row, a page exactly full, one row over, and several pages with a part page.
  for (const Case& c :
       {Case{0, 11, 12}, Case{1, 11, 12}, Case{108, 11, 12}, Case{109, 11, 12}, Case{54, 14, 6},
        Case{55, 14, 6}, Case{250, 13, 10}, Case{1000, 12, 8}, Case{30, 12, 7}}) {
    const std::string where = std::to_string(c.rows) + " rows of " + std::to_string(c.games) +
                              ", " + std::to_string(c.rowsPerCoupon) + " per coupon";
    const TipSystem system = NumberedRows(c.rows, c.games);
    CouponLayout whole;
    ASSERT_TRUE(LayOutCoupons(system, c.games, c.rowsPerCoupon, whole));

    // Each source must concatenate to whole.digits in the same order, over empty, exact-page,
    // one-over and multi-page cases.
    SystemCouponPages fromMemory(system, c.games, c.rowsPerCoupon);
    EXPECT_EQ(fromMemory.PageCount(), whole.pageCount) << where;
    EXPECT_EQ(AllPages(fromMemory), whole.digits) << where;

    LayoutCouponPages fromLayout(whole);
    EXPECT_EQ(AllPages(fromLayout), whole.digits) << where;

    test::TempDir dir;
    ASSERT_TRUE(WriteSystemFile(dir.File("s.prd"), system));
    SystemFileCouponPages fromFile;
    ASSERT_TRUE(fromFile.Open(dir.File("s.prd"), c.games, c.rowsPerCoupon)) << where;
    // The file source learns its row count at Open, from the file itself.
    EXPECT_EQ(fromFile.RowCount(), c.rows) << where;
    EXPECT_EQ(fromFile.PageCount(), whole.pageCount) << where;
    EXPECT_EQ(AllPages(fromFile), whole.digits) << where;
  }
}

TEST(CouponLayout, AFileIsRefusedAsTheSystemReaderRefusesIt) {
  test::TempDir dir;
  // late is a whole number of 13-sign rows, all 1 but one 3 far into the file; early has a 9 at
  // byte 14, in its second row; short's 233 bytes are 17 rows of 13 plus 12 left over.
  std::vector<std::uint8_t> late(1500000 - 1500000 % 13, 1);
  late[1200007] = 3;  // in the second piece the check reads
  std::vector<std::uint8_t> early(26, 2);
  early[14] = 9;
  test::WriteAll(dir.File("short.prd"), std::vector<std::uint8_t>(233, 1));
  test::WriteAll(dir.File("late.prd"), late);
  test::WriteAll(dir.File("early.prd"), early);
  std::filesystem::create_directory(dir.File("folder.prd"));
  ASSERT_EQ(::mkfifo(dir.File("pipe.prd").c_str(), 0644), 0);
  // For damaged, missing, folder and pipe paths alike, Open must fail with the same text and
  // detail as ReadSystemFile and leave no pages.
  for (const char* name :
       {"short.prd", "late.prd", "early.prd", "missing.prd", "folder.prd", "pipe.prd"}) {
    TipSystem ignored;
    const Status whole = ReadSystemFile(dir.File(name), 13, ignored);
    ASSERT_FALSE(whole) << name;
    SystemFileCouponPages pages;
    const Status paged = pages.Open(dir.File(name), 13, 12);
    ASSERT_FALSE(paged) << name;
    EXPECT_EQ(paged.message().text, whole.message().text) << name;
    EXPECT_EQ(paged.message().detail, whole.message().detail) << name;
    EXPECT_EQ(pages.PageCount(), 0u) << name;
  }
}

TEST(CouponLayout, AFileCutShortWhilePrintingEndsThePages) {
  test::TempDir dir;
  ASSERT_TRUE(WriteSystemFile(dir.File("s.prd"), NumberedRows(300, 11)));
  SystemFileCouponPages pages;
  ASSERT_TRUE(pages.Open(dir.File("s.prd"), 11, 12));
  // 300 rows at 12 per coupon are 25 coupons, so pages of 9, 9 and 7 coupons.
  ASSERT_EQ(pages.PageCount(), 3u);
  std::vector<PrintedDigit> page;
  ASSERT_TRUE(pages.NextPage(page));
  // After the first page the file is cut to 150 rows, so the second page (rows 108 to 215) lacks
  // rows and the next NextPage must fail naming the file.
  std::filesystem::resize_file(dir.File("s.prd"), 150 * 11);
  const Status s = pages.NextPage(page);
  ASSERT_FALSE(s);
  EXPECT_NE(s.message().text.find(dir.File("s.prd")), std::string::npos) << s.message().text;
}

}  // namespace
}  // namespace sorvanta

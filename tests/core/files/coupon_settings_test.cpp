/*
 * Checks the rows-per-coupon setting, kept as the seventh 32-bit integer of the settings file:
 * reading it, rewriting only that integer, and creating a default file.
 */
#include "core/files/coupon_settings.h"

#include <gtest/gtest.h>

#include "core/files/byte_io.h"
#include "tests/test_support.h"

namespace sorvanta {
namespace {

using test::ReadAll;
using test::TempDir;
using test::WriteAll;

std::vector<std::uint8_t> Ints(std::initializer_list<std::int32_t> values) {
  ByteWriter out;
  for (auto v : values) out.I32(v);
  return out.Take();
}

TEST(CouponSettings, SeventhIntegerIsRowsPerCoupon) {
  TempDir dir;
  const std::string path = dir.File("schein.dat");
  WriteAll(path, Ints({1, 2, 3, 4, 5, 6, 8, 99}));
  int stored = 0;
  ASSERT_TRUE(ReadStoredRowsPerCoupon(path, stored));
  EXPECT_EQ(stored, 8);

  // Storing replaces just the seventh integer; a file of exactly six integers (24 bytes) gets it
  // appended.
  ASSERT_TRUE(StoreRowsPerCoupon(path, 6));
  EXPECT_EQ(ReadAll(path), Ints({1, 2, 3, 4, 5, 6, 6, 99}));  // nothing else touched

  WriteAll(path, Ints({1, 2, 3, 4, 5, 6}));
  EXPECT_FALSE(ReadStoredRowsPerCoupon(path, stored));
  ASSERT_TRUE(StoreRowsPerCoupon(path, 10));
  EXPECT_EQ(ReadAll(path), Ints({1, 2, 3, 4, 5, 6, 10}));  // 24 bytes grow to 28
}

TEST(CouponSettings, MissingOrShortFilesAreReported) {
  TempDir dir;
  const std::string path = dir.File("schein.dat");
  int stored = 0;
  // A missing file is neither read nor created by storing; five integers are too few, so the store
  // is refused with the file's name and the bytes stay as they were.
  EXPECT_FALSE(ReadStoredRowsPerCoupon(path, stored));
  EXPECT_FALSE(StoreRowsPerCoupon(path, 8));
  EXPECT_FALSE(std::filesystem::exists(path));
  WriteAll(path, Ints({1, 2, 3, 4, 5}));
  const Status s = StoreRowsPerCoupon(path, 8);
  ASSERT_FALSE(s);
  EXPECT_NE(s.message().text.find("schein.dat"), std::string::npos);
  EXPECT_EQ(ReadAll(path), Ints({1, 2, 3, 4, 5}));

  // The default holds six zeros followed by 12 rows per coupon.
  ASSERT_TRUE(CreateDefaultCouponSettings(path));
  EXPECT_EQ(ReadAll(path), Ints({0, 0, 0, 0, 0, 0, 12}));
}

}  // namespace
}  // namespace sorvanta

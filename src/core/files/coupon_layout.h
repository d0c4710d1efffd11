#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "core/model/tip_system.h"
#include "core/result.h"

namespace sorvanta {

inline constexpr int kCouponsPerPage = 9;
// Font height in tenths of a millimetre.
inline constexpr int kCouponFontHeight = 50;

// Where a row of the system lands on the coupons, both counted from 0: the coupon over the whole
// system and the row column on that coupon. Rows per coupon as for LayOutCoupons.
struct CouponSpot {
  std::size_t coupon = 0;
  int column = 0;
  friend bool operator==(const CouponSpot&, const CouponSpot&) = default;
};
CouponSpot CouponSpotOfRow(std::size_t rowIndex, int rowsPerCoupon);

// The extra distance between coupon columns, in tenths of a millimetre.
int CouponColumnGap(int gameCount);

// One printed digit: its page (from 0) and the top left corner of its text in tenths of a
// millimetre from the top left of the printable area, y negative downwards.
struct PrintedDigit {
  std::size_t page = 0;
  int x = 0;
  int y = 0;
  std::string text;
  friend bool operator==(const PrintedDigit&, const PrintedDigit&) = default;
};

struct CouponLayout {
  std::size_t pageCount = 0;
  std::vector<PrintedDigit> digits;  // by row, then by game; so by page too
};

// Every digit of the system on coupons of rowsPerCoupon rows (6, 8, 10 or 12; any other count
// is taken as 12), nine coupons to a page. An empty system gives no page. Rows of another length
// than the game count are refused.
Status LayOutCoupons(const TipSystem& system, int gameCount, int rowsPerCoupon, CouponLayout& out);

}  // namespace sorvanta

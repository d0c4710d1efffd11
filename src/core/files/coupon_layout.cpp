#include "core/files/coupon_layout.h"

#include "core/files/coupon_settings.h"
#include "core/files/system_file.h"

namespace sorvanta {

namespace {

// Any other count would put rows beside the printed boxes of the coupon.
int UsableRowsPerCoupon(int rows) {
  return IsValidRowsPerCoupon(rows) ? rows : kDefaultRowsPerCoupon;
}

}  // namespace

CouponSpot CouponSpotOfRow(std::size_t rowIndex, int rowsPerCoupon) {
  const auto perCoupon = static_cast<std::size_t>(UsableRowsPerCoupon(rowsPerCoupon));
  return {rowIndex / perCoupon, static_cast<int>(rowIndex % perCoupon)};
}

int CouponColumnGap(int gameCount) {
  if (gameCount >= 14) return 320;
  if (gameCount == 13) return 310;
  return 300;
}

Status LayOutCoupons(const TipSystem& system, int gameCount, int rowsPerCoupon, CouponLayout& out) {
  out = CouponLayout{};
  if (!system.Empty() && system.RowLength() != gameCount) {
    return Status::Fail(GameCountMismatchMessage());
  }
  rowsPerCoupon = UsableRowsPerCoupon(rowsPerCoupon);
  const int gap = CouponColumnGap(gameCount);
  const std::size_t rows = system.Size();
  out.digits.reserve(rows * static_cast<std::size_t>(gameCount));
  for (std::size_t i = 0; i < rows; ++i) {
    const CouponSpot spot = CouponSpotOfRow(i, rowsPerCoupon);
    const std::size_t page = spot.coupon / kCouponsPerPage;
    const int place = static_cast<int>(spot.coupon % kCouponsPerPage);
    const int x = 150 + (place % 3) * (30 * rowsPerCoupon + gap) + 30 * spot.column;
    const auto row = system.Row(i);
    for (int g = 1; g <= gameCount; ++g) {
      const int y = -(200 + 50 * g + (place / 3) * 50 * (gameCount + 1));
      out.digits.push_back({page, x, y, std::to_string(row[static_cast<std::size_t>(g - 1)])});
    }
    out.pageCount = page + 1;
  }
  return Status::Ok();
}

}  // namespace sorvanta

#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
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

// The rows that fill one page (nine coupons); rows per coupon as for LayOutCoupons.
std::size_t RowsPerCouponPage(int rowsPerCoupon);

// The pages that `rows` rows fill.
std::size_t CouponPageCount(std::size_t rows, int rowsPerCoupon);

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

// Appends the digits of rows given back to back (gameCount signs each), the first of them being
// row `firstRow` of the whole system, as LayOutCoupons places them.
void LayOutCouponRows(std::span<const std::uint8_t> rows, std::size_t firstRow, int gameCount,
                      int rowsPerCoupon, std::vector<PrintedDigit>& out);

// Coupon pages handed out one at a time, so that a system of any size is printed in the memory
// of one page.
class CouponPages {
 public:
  virtual ~CouponPages() = default;
  virtual std::size_t PageCount() const = 0;
  // Replaces `digits` by those of the next page, from page 0 on. A failure (a file that cannot be
  // read any more) ends the printing with its message.
  virtual Status NextPage(std::vector<PrintedDigit>& digits) = 0;
};

// The pages of a finished layout.
class LayoutCouponPages final : public CouponPages {
 public:
  explicit LayoutCouponPages(const CouponLayout& layout) : layout_(layout) {}
  std::size_t PageCount() const override { return layout_.pageCount; }
  Status NextPage(std::vector<PrintedDigit>& digits) override;

 private:
  const CouponLayout& layout_;
  std::size_t page_ = 0;
  std::size_t next_ = 0;  // where the search for the page's digits starts
};

// The pages of a system in memory; its rows must have the game count's length.
class SystemCouponPages final : public CouponPages {
 public:
  SystemCouponPages(const TipSystem& system, int gameCount, int rowsPerCoupon)
      : system_(system), gameCount_(gameCount), rowsPerCoupon_(rowsPerCoupon) {}
  std::size_t PageCount() const override;
  Status NextPage(std::vector<PrintedDigit>& digits) override;

 private:
  const TipSystem& system_;
  int gameCount_;
  int rowsPerCoupon_;
  std::size_t page_ = 0;
};

// The pages of a system file, read a page at a time. Open checks the whole file first (its
// length against the game count, every sign), so a damaged file is refused before anything is
// printed, with the messages of ReadSystemFile.
class SystemFileCouponPages final : public CouponPages {
 public:
  SystemFileCouponPages() = default;
  ~SystemFileCouponPages() override;
  SystemFileCouponPages(const SystemFileCouponPages&) = delete;
  SystemFileCouponPages& operator=(const SystemFileCouponPages&) = delete;

  Status Open(const std::string& path, int gameCount, int rowsPerCoupon);
  std::size_t RowCount() const { return rows_; }
  std::size_t PageCount() const override;
  Status NextPage(std::vector<PrintedDigit>& digits) override;

 private:
  // Reads the next `bytes.size()` bytes and checks their signs; `offset` is where they start.
  Status ReadChecked(std::span<std::uint8_t> bytes, std::size_t offset);
  void Close();

  std::string path_;
  int fd_ = -1;
  int gameCount_ = 0;
  int rowsPerCoupon_ = 0;
  std::size_t rows_ = 0;
  std::size_t nextRow_ = 0;
  std::vector<std::uint8_t> buffer_;
};

}  // namespace sorvanta

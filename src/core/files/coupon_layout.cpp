/*
 * Places the signs of a tip system on printed coupons, nine to a page in a three-by-three grid,
 * and hands them out page by page. LayOutCouponRows derives each digit's page and position from
 * its row's index in the whole system. That lets a finished layout, a slice of a system in memory
 * and a buffer read from a file all give the same positions. SystemFileCouponPages::Open checks
 * the whole file, then rewinds it. After that, NextPage reads on from the descriptor's current
 * position, so pages come strictly in order from page 0.
 */
#include "core/files/coupon_layout.h"

#include <algorithm>
#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "core/files/coupon_settings.h"
#include "core/files/file_access.h"
#include "core/files/system_file.h"
#include "core/texts.h"

namespace sorvanta {

namespace {

// Any other count would put rows beside the printed boxes of the coupon.
int UsableRowsPerCoupon(int rows) {
  return IsValidRowsPerCoupon(rows) ? rows : kDefaultRowsPerCoupon;
}

// The signs are checked in pieces of this size while the whole file is read once.
constexpr std::size_t kCheckChunk = 1 << 20;

}  // namespace

// Row 25 with 12 rows per coupon lands on coupon 2, column 1.
CouponSpot CouponSpotOfRow(std::size_t rowIndex, int rowsPerCoupon) {
  const auto perCoupon = static_cast<std::size_t>(UsableRowsPerCoupon(rowsPerCoupon));
  return {rowIndex / perCoupon, static_cast<int>(rowIndex % perCoupon)};
}

int CouponColumnGap(int gameCount) {
  if (gameCount >= 14) return 320;
  if (gameCount == 13) return 310;
  return 300;
}

std::size_t RowsPerCouponPage(int rowsPerCoupon) {
  return static_cast<std::size_t>(UsableRowsPerCoupon(rowsPerCoupon)) * kCouponsPerPage;
}

std::size_t CouponPageCount(std::size_t rows, int rowsPerCoupon) {
  const std::size_t perPage = RowsPerCouponPage(rowsPerCoupon);
  // Rounds up: 217 rows at 12 per coupon, 108 per page, fill 3 pages; 0 rows give 0 pages.
  return (rows + perPage - 1) / perPage;
}

void LayOutCouponRows(std::span<const std::uint8_t> rows, std::size_t firstRow, int gameCount,
                      int rowsPerCoupon, std::vector<PrintedDigit>& out) {
  // Guards the division by the game count below; no digits are added.
  if (gameCount <= 0) return;
  rowsPerCoupon = UsableRowsPerCoupon(rowsPerCoupon);
  const int gap = CouponColumnGap(gameCount);
  const auto games = static_cast<std::size_t>(gameCount);
  // Trailing bytes that make no whole row are ignored.
  const std::size_t count = rows.size() / games;
  out.reserve(out.size() + count * games);
  for (std::size_t r = 0; r < count; ++r) {
    const CouponSpot spot = CouponSpotOfRow(firstRow + r, rowsPerCoupon);
    const std::size_t page = spot.coupon / kCouponsPerPage;
    const int place = static_cast<int>(spot.coupon % kCouponsPerPage);
    // place % 3 picks the coupon's grid column, each coupon being 30 per row column plus the gap
    // wide. For 11 games, 12 rows, place 4 and column 1, x = 150 + 1 * (360 + 300) + 30 = 840.
    const int x = 150 + (place % 3) * (30 * rowsPerCoupon + gap) + 30 * spot.column;
    const std::uint8_t* row = rows.data() + r * games;
    for (int g = 1; g <= gameCount; ++g) {
      // place / 3 picks the grid row, each coupon 50 per game plus one more high. For 11 games,
      // place 4 and game 1, y = -(200 + 50 + 600) = -850.
      const int y = -(200 + 50 * g + (place / 3) * 50 * (gameCount + 1));
      out.push_back({page, x, y, std::to_string(row[g - 1])});
    }
  }
}

Status LayOutCoupons(const TipSystem& system, int gameCount, int rowsPerCoupon, CouponLayout& out) {
  out = CouponLayout{};
  // An empty system passes whatever the game count.
  if (!system.Empty() && system.RowLength() != gameCount) {
    return Status::Fail(GameCountMismatchMessage());
  }
  LayOutCouponRows(system.Bytes(), 0, gameCount, rowsPerCoupon, out.digits);
  out.pageCount = CouponPageCount(system.Size(), rowsPerCoupon);
  return Status::Ok();
}

Status LayoutCouponPages::NextPage(std::vector<PrintedDigit>& digits) {
  digits.clear();
  const auto& all = layout_.digits;
  while (next_ < all.size() && all[next_].page < page_) ++next_;
  // Relies on the digits being ordered by page, as LayOutCouponRows appends them. next_ carries
  // over between calls, so each page's scan starts where the last one ended. Past the last page
  // the result is empty.
  for (; next_ < all.size() && all[next_].page == page_; ++next_) digits.push_back(all[next_]);
  ++page_;
  return Status::Ok();
}

std::size_t SystemCouponPages::PageCount() const {
  return CouponPageCount(system_.Size(), rowsPerCoupon_);
}

Status SystemCouponPages::NextPage(std::vector<PrintedDigit>& digits) {
  digits.clear();
  // The system is held by reference, so its row length is checked again on every page.
  if (!system_.Empty() && system_.RowLength() != gameCount_) {
    return Status::Fail(GameCountMismatchMessage());
  }
  const std::size_t perPage = RowsPerCouponPage(rowsPerCoupon_);
  const std::size_t first = page_ * perPage;
  const std::size_t last = std::min(system_.Size(), first + perPage);
  // Past the last page nothing is laid out and page_ stays, so every further call also gives no
  // digits.
  if (first >= last) return Status::Ok();
  const auto games = static_cast<std::size_t>(gameCount_);
  // Passing `first` as the first row's index puts these rows on the same coupons as in the full
  // layout.
  LayOutCouponRows(std::span(system_.Bytes()).subspan(first * games, (last - first) * games), first,
                   gameCount_, rowsPerCoupon_, digits);
  ++page_;
  return Status::Ok();
}

SystemFileCouponPages::~SystemFileCouponPages() { Close(); }

void SystemFileCouponPages::Close() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
}

Status SystemFileCouponPages::Open(const std::string& path, int gameCount, int rowsPerCoupon) {
  // Reopening releases any earlier descriptor and resets the row counters first.
  Close();
  path_ = path;
  gameCount_ = gameCount;
  rowsPerCoupon_ = rowsPerCoupon;
  rows_ = nextRow_ = 0;
  // Reading nothing refuses, with the reader's own messages, what it refuses: a missing file,
  // a pipe, a device, a folder.
  std::vector<std::uint8_t> nothing;
  if (Status s = ReadFileBytes(path, nothing, 0); !s) return s;
  fd_ = ::open(ResolveFileName(path).c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd_ < 0) return Status::Fail(FileErrorMessage(path, ErrorReason(errno)));
  struct stat info {};
  // The type is checked on the descriptor actually opened, not on the name ReadFileBytes looked
  // at.
  if (::fstat(fd_, &info) != 0 || !S_ISREG(info.st_mode)) {
    Close();
    return Status::Fail(FileErrorMessage(path, texts::kFileNotReadable));
  }
  const auto size = static_cast<std::size_t>(info.st_size);
  // 110 bytes with 11 games give 10 rows; 111 bytes are refused. A game count of 0 or less is
  // refused before the modulo.
  if (gameCount <= 0 || size % static_cast<std::size_t>(gameCount) != 0) {
    Close();
    return Status::Fail(FileGameCountMismatchMessage(path, size, gameCount));
  }
  // The check buffer holds at most 1 MiB, less for a smaller file. An empty file leaves it empty
  // and the loop does not run.
  buffer_.resize(std::min(size, kCheckChunk));
  for (std::size_t offset = 0; offset < size; offset += buffer_.size()) {
    const std::size_t length = std::min(buffer_.size(), size - offset);
    if (Status s = ReadChecked(std::span(buffer_).first(length), offset); !s) {
      Close();
      return s;
    }
  }
  // The check read left the position at the end, and NextPage reads from the current position.
  if (::lseek(fd_, 0, SEEK_SET) != 0) {
    const int error = errno;
    Close();
    return Status::Fail(FileErrorMessage(path, ErrorReason(error)));
  }
  rows_ = size / static_cast<std::size_t>(gameCount);
  // The check buffer is replaced by one page's worth, for example 108 rows of 11 signs, 1188
  // bytes.
  buffer_.assign(RowsPerCouponPage(rowsPerCoupon) * static_cast<std::size_t>(gameCount), 0);
  buffer_.shrink_to_fit();
  return Status::Ok();
}

std::size_t SystemFileCouponPages::PageCount() const {
  return CouponPageCount(rows_, rowsPerCoupon_);
}

Status SystemFileCouponPages::ReadChecked(std::span<std::uint8_t> bytes, std::size_t offset) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    // Reads from the descriptor's current position; `offset` only numbers the bytes in the
    // message.
    const ssize_t n = ::read(fd_, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return Status::Fail(FileErrorMessage(path_, ErrorReason(errno)));
    // Shorter than when it was opened: someone cut it meanwhile.
    if (n == 0) return Status::Fail(FileErrorMessage(path_, texts::kFileNotReadable));
    done += static_cast<std::size_t>(n);
  }
  // Every sign must be 0, 1 or 2; only the first other byte is reported.
  const auto bad = std::ranges::find_if(bytes, [](std::uint8_t b) { return b > 2; });
  if (bad == bytes.end()) return Status::Ok();
  // The same words as the reader of whole system files.
  const std::size_t i = offset + static_cast<std::size_t>(bad - bytes.begin());
  const auto games = static_cast<std::size_t>(gameCount_);
  return Status::Fail(DamagedFileMessage(
      path_, "Byte " + std::to_string(i) + " (Reihe " + std::to_string(i / games + 1) + ", Spiel " +
                 std::to_string(i % games + 1) + ") hat den Wert " + std::to_string(*bad) +
                 "; erlaubt sind nur 0, 1 und 2."));
}

Status SystemFileCouponPages::NextPage(std::vector<PrintedDigit>& digits) {
  digits.clear();
  // Empty before Open, after a failed Open and after the last row.
  if (fd_ < 0 || nextRow_ >= rows_) return Status::Ok();
  const auto games = static_cast<std::size_t>(gameCount_);
  // The last page may be partial: 250 rows at 108 per page leave 34 for the third.
  const std::size_t count = std::min(RowsPerCouponPage(rowsPerCoupon_), rows_ - nextRow_);
  const auto bytes = std::span(buffer_).first(count * games);
  // The signs are checked again, since the file may have changed after Open.
  if (Status s = ReadChecked(bytes, nextRow_ * games); !s) return s;
  LayOutCouponRows(bytes, nextRow_, gameCount_, rowsPerCoupon_, digits);
  // Advanced only after the page was read, checked and laid out.
  nextRow_ += count;
  return Status::Ok();
}

}  // namespace sorvanta

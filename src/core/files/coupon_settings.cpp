/*
 * Keeps the rows-per-coupon value as the seventh little-endian 32-bit integer, at byte 24, of the
 * coupon settings file. Storing it rewrites the whole file through WriteFileAtomically and carries
 * the six integers before it through unchanged.
 */
#include "core/files/coupon_settings.h"

#include <vector>

#include "core/files/byte_io.h"
#include "core/files/file_access.h"

namespace sorvanta {

namespace {
// Six 4-byte integers come before the value: 6 * 4 = 24.
constexpr std::size_t kRowsOffset = 24;
}

bool IsValidRowsPerCoupon(int rows) { return rows == 6 || rows == 8 || rows == 10 || rows == 12; }

Status ReadStoredRowsPerCoupon(const std::string& path, int& stored) {
  std::vector<std::uint8_t> bytes;
  // Reads at most 28 bytes; whatever follows the value is not read.
  if (Status s = ReadFileBytes(path, bytes, kRowsOffset + 4); !s) return s;
  if (bytes.size() < kRowsOffset + 4) {
    return Status::Fail(DamagedFileMessage(
        path, "Sie ist " + std::to_string(bytes.size()) + " Bytes lang; nötig sind 28."));
  }
  ByteReader in(std::span<const std::uint8_t>(bytes).subspan(kRowsOffset));
  stored = in.I32();
  return Status::Ok();
}

Status StoreRowsPerCoupon(const std::string& path, int rows) {
  std::vector<std::uint8_t> bytes;
  if (Status s = ReadFileBytes(path, bytes); !s) return s;
  if (bytes.size() < kRowsOffset) {
    return Status::Fail(DamagedFileMessage(
        path, "Sie ist " + std::to_string(bytes.size()) + " Bytes lang; nötig sind 24."));
  }
  // A 24-byte file is padded to 28 before the value is copied in; bytes past 28 in a longer file
  // stay.
  if (bytes.size() < kRowsOffset + 4) bytes.resize(kRowsOffset + 4);
  ByteWriter value;
  value.I32(rows);
  std::copy(value.Data().begin(), value.Data().end(),
            bytes.begin() + static_cast<std::ptrdiff_t>(kRowsOffset));
  return WriteFileAtomically(path, bytes);
}

Status CreateDefaultCouponSettings(const std::string& path) {
  ByteWriter out;
  // Six zero integers, then the default, 28 bytes in all.
  for (int i = 0; i < 6; ++i) out.I32(0);
  out.I32(kDefaultRowsPerCoupon);
  return WriteFileAtomically(path, out.Data());
}

}  // namespace sorvanta

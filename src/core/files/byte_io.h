/*
 * Encodes and decodes little-endian 32-bit integers, 64-bit doubles and raw bytes. ByteReader
 * walks a borrowed span with a position that only Take advances, and ByteWriter appends to a
 * vector it owns. Values written by one come back in the same order from the other.
 */
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <utility>
#include <vector>

namespace sorvanta {

// Little-endian reading from a byte span. Every read checks the bytes left; a read past the
// end sets the failed flag and yields zeros, so a parser checks Failed() once at the end.
class ByteReader {
 public:
  explicit ByteReader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

  std::size_t Position() const { return pos_; }
  std::size_t Remaining() const { return bytes_.size() - pos_; }
  bool AtEnd() const { return pos_ == bytes_.size(); }
  bool Failed() const { return failed_; }

  bool Has(std::size_t n) const { return Remaining() >= n; }

  std::uint8_t U8() {
    if (!Take(1)) return 0;
    return bytes_[pos_ - 1];
  }
  std::int32_t I32() {
    if (!Take(4)) return 0;
    std::uint32_t v = 0;
    // Byte i fills bits 8i to 8i+7, so bytes 01 02 00 00 give 513. Take has already moved pos_
    // past the four bytes, hence pos_ - 4.
    for (int i = 0; i < 4; ++i) v |= std::uint32_t{bytes_[pos_ - 4 + i]} << (8 * i);
    return static_cast<std::int32_t>(v);
  }
  double F64() {
    if (!Take(8)) return 0.0;
    std::uint64_t v = 0;
    for (int i = 0; i < 8; ++i) v |= std::uint64_t{bytes_[pos_ - 8 + i]} << (8 * i);
    return std::bit_cast<double>(v);
  }
  void Bytes(std::span<std::uint8_t> out) {
    if (!Take(out.size())) {
      // A short read leaves the caller's buffer zeroed rather than half filled.
      std::memset(out.data(), 0, out.size());
      return;
    }
    std::memcpy(out.data(), bytes_.data() + pos_ - out.size(), out.size());
  }

 private:
  // The failed flag is sticky: after one short read every later read fails too, even when enough
  // bytes remain. pos_ stays where the first failure found it.
  bool Take(std::size_t n) {
    if (failed_ || Remaining() < n) {
      failed_ = true;
      return false;
    }
    pos_ += n;
    return true;
  }

  std::span<const std::uint8_t> bytes_;
  std::size_t pos_ = 0;
  bool failed_ = false;
};

// Little-endian writing onto a growing byte vector.
class ByteWriter {
 public:
  void U8(std::uint8_t v) { out_.push_back(v); }
  void I32(std::int32_t v) {
    // The unsigned cast keeps the two's-complement bits, so -1 is written as four 0xFF bytes.
    const auto u = static_cast<std::uint32_t>(v);
    for (int i = 0; i < 4; ++i) out_.push_back(static_cast<std::uint8_t>(u >> (8 * i)));
  }
  void F64(double v) {
    const auto u = std::bit_cast<std::uint64_t>(v);
    for (int i = 0; i < 8; ++i) out_.push_back(static_cast<std::uint8_t>(u >> (8 * i)));
  }
  void Bytes(std::span<const std::uint8_t> bytes) {
    out_.insert(out_.end(), bytes.begin(), bytes.end());
  }

  const std::vector<std::uint8_t>& Data() const { return out_; }
  std::vector<std::uint8_t> Take() { return std::move(out_); }

 private:
  std::vector<std::uint8_t> out_;
};

}  // namespace sorvanta

#pragma once

#include <array>
#include <bit>
#include <cstdint>

namespace sorvanta {

// The 6-byte real of the stored group percent bounds: byte 0 the exponent biased by 129
// (0 means the value 0), bytes 1..5 a 39-bit fraction, least significant byte first, with the
// sign in the top bit of byte 5. The bytes are kept as loaded, so a bound that is only read and
// written again keeps every bit.
struct Real48 {
  std::array<std::uint8_t, 6> bytes{};

  // Exact: every 6-byte real is a double.
  double ToDouble() const;
  // Rounds the fraction to nearest, ties to even. NaN gives 0; magnitudes below 2^-128 give 0;
  // infinities and magnitudes above the largest 6-byte real give the largest one, with the sign.
  static Real48 FromDouble(double value);

  friend bool operator==(const Real48&, const Real48&) = default;
};

// The value a double takes when stored as a 6-byte real: FromDouble(value).ToDouble(), without
// the bytes, for the hot loops.
inline double RoundToReal48(double value) {
  const auto bits = std::bit_cast<std::uint64_t>(value);
  const unsigned exponent = static_cast<unsigned>(bits >> 52) & 0x7FFu;
  // Inside the range of the 6-byte real (and away from its edges) rounding the 52-bit fraction
  // to 39 bits is a matter of bits; a carry runs into the exponent by itself.
  if (exponent > 1023 - 127 && exponent < 1023 + 125) {
    constexpr std::uint64_t kDrop = 13;
    const std::uint64_t rounded =
        bits + ((std::uint64_t{1} << (kDrop - 1)) - 1) + ((bits >> kDrop) & 1u);
    return std::bit_cast<double>(rounded & ~((std::uint64_t{1} << kDrop) - 1));
  }
  return Real48::FromDouble(value).ToDouble();
}

}  // namespace sorvanta

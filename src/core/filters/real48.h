#pragma once

#include <array>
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

}  // namespace sorvanta

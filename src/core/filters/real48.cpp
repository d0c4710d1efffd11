#include "core/filters/real48.h"

#include <bit>
#include <cmath>

namespace sorvanta {

namespace {

constexpr int kBias = 129;
constexpr int kFractionBits = 39;
constexpr std::uint64_t kFractionMask = (std::uint64_t{1} << kFractionBits) - 1;

Real48 Make(int exponent, std::uint64_t fraction, bool negative) {
  Real48 r;
  r.bytes[0] = static_cast<std::uint8_t>(exponent);
  std::uint64_t field = fraction & kFractionMask;
  if (negative) field |= std::uint64_t{1} << kFractionBits;
  for (int i = 0; i < 5; ++i) r.bytes[1 + i] = static_cast<std::uint8_t>(field >> (8 * i));
  return r;
}

}  // namespace

double Real48::ToDouble() const {
  if (bytes[0] == 0) return 0.0;
  std::uint64_t field = 0;
  for (int i = 0; i < 5; ++i) field |= std::uint64_t{bytes[1 + i]} << (8 * i);
  const bool negative = (field >> kFractionBits) & 1;
  const double mantissa =
      1.0 + std::ldexp(static_cast<double>(field & kFractionMask), -kFractionBits);
  const double value = std::ldexp(mantissa, bytes[0] - kBias);
  return negative ? -value : value;
}

Real48 Real48::FromDouble(double value) {
  if (std::isnan(value)) return Real48{};
  const bool negative = std::signbit(value);
  if (std::isinf(value)) return Make(255, kFractionMask, negative);
  if (value == 0.0) return Real48{};

  const std::uint64_t bits = std::bit_cast<std::uint64_t>(value);
  const int biased = static_cast<int>((bits >> 52) & 0x7FF);
  if (biased == 0) return Real48{};  // subnormal doubles lie far below 2^-128
  std::uint64_t fraction52 = bits & ((std::uint64_t{1} << 52) - 1);

  // Round 52 fraction bits to 39: to nearest, ties to even.
  constexpr int kDrop = 52 - kFractionBits;
  std::uint64_t fraction = fraction52 >> kDrop;
  const std::uint64_t rest = fraction52 & ((std::uint64_t{1} << kDrop) - 1);
  const std::uint64_t half = std::uint64_t{1} << (kDrop - 1);
  // A rest above half of the 13 dropped bits rounds up. A rest of exactly half rounds up only when
  // the kept fraction is odd.
  if (rest > half || (rest == half && (fraction & 1))) ++fraction;

  // Both formats store 1.f times a power of two, so only the bias changes. 1.0 has biased exponent
  // 1023 and becomes 129; 100.0 has 1029 and becomes 135.
  int exponent = biased - 1023 + kBias;
  // Rounding up an all-ones fraction carries into bit 39, which doubles the value, so the fraction
  // clears and the exponent grows by one.
  if (fraction > kFractionMask) {
    fraction = 0;
    ++exponent;
  }
  if (exponent < 1) return Real48{};
  if (exponent > 255) return Make(255, kFractionMask, negative);
  return Make(exponent, fraction, negative);
}

}  // namespace sorvanta

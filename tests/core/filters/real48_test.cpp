/*
 * Checks the conversion between double and the 6-byte Real48 in both directions. In these tests
 * byte 0 is compared as the exponent, and bytes 1..5 are read as a little-endian fraction. The
 * tests cover fixed pairs, a round trip over every nonzero exponent, rounding to nearest with ties
 * to even, and defined results outside the range. A last test checks that RoundToReal48 gives the
 * same double as going through the bytes.
 */
#include "core/filters/real48.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <limits>
#include <random>

namespace sorvanta {
namespace {

using Bytes = std::array<std::uint8_t, 6>;

TEST(Real48, KnownValuesBothWays) {
  struct Case {
    double value;
    Bytes bytes;
  };
  const Case cases[] = {
      {0.0, {0, 0, 0, 0, 0, 0}},
      {100.0, {0x87, 0, 0, 0, 0, 0x48}},
      {1.0, {0x81, 0, 0, 0, 0, 0}},
      {-1.0, {0x81, 0, 0, 0, 0, 0x80}},
      {0.5, {0x80, 0, 0, 0, 0, 0}},
      {52.5, {0x86, 0, 0, 0, 0, 0x52}},
      {-0.75, {0x80, 0, 0, 0, 0, 0xC0}},
      {std::ldexp(1.0, -128), {0x01, 0, 0, 0, 0, 0}},  // smallest
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Real48::FromDouble(c.value).bytes, c.bytes) << c.value;
    EXPECT_EQ(Real48{c.bytes}.ToDouble(), c.value) << c.value;
  }
}

TEST(Real48, EveryStoredValueSurvivesTheRoundTrip) {
  std::mt19937_64 random(48);
  // Each exponent is tried with an all-zero fraction, an all-one fraction and 62 random ones.
  // Getting every byte back shows that a double keeps each stored value exactly.
  for (int exponent = 1; exponent <= 255; ++exponent) {
    for (int trial = 0; trial < 64; ++trial) {
      Real48 r;
      r.bytes[0] = static_cast<std::uint8_t>(exponent);
      const std::uint64_t bits = trial == 0 ? 0 : trial == 1 ? ~std::uint64_t{0} : random();
      // Only the low 40 bits of the draw fill the five fraction bytes.
      for (int i = 0; i < 5; ++i) r.bytes[1 + i] = static_cast<std::uint8_t>(bits >> (8 * i));
      EXPECT_EQ(Real48::FromDouble(r.ToDouble()), r) << "exponent " << exponent;
    }
  }
}

TEST(Real48, ExponentZeroIsZeroWhateverTheOtherBytes) {
  EXPECT_EQ((Real48{{0, 0xFF, 0x12, 0x34, 0x56, 0xFF}}).ToDouble(), 0.0);
}

TEST(Real48, RoundsToNearestTiesToEven) {
  const double unit = std::ldexp(1.0, -39);  // one step of the fraction at 1.0
  struct Case {
    double value;
    std::uint64_t fraction;
    int exponent;
  };
  const Case cases[] = {
      {1.0 + unit / 2, 0, 0x81},                         // tie, even stays
      {1.0 + 1.5 * unit, 2, 0x81},                       // tie, odd goes up
      {1.0 + unit / 2 + std::ldexp(1.0, -52), 1, 0x81},  // just above half
      {1.0 + unit / 2 - std::ldexp(1.0, -52), 0, 0x81},  // just below half
      {2.0 - std::ldexp(1.0, -52), 0, 0x82},             // carries into the exponent
  };
  for (const auto& c : cases) {
    const Real48 r = Real48::FromDouble(c.value);
    std::uint64_t fraction = 0;
    for (int i = 0; i < 5; ++i) fraction |= std::uint64_t{r.bytes[1 + i]} << (8 * i);
    EXPECT_EQ(r.bytes[0], c.exponent) << c.value;
    EXPECT_EQ(fraction, c.fraction) << c.value;
  }
}

TEST(Real48, ValuesOutsideTheRangeHaveDefinedResults) {
  const Bytes largest = {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F};
  const Bytes largestNegative = {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};
  const Bytes zero = {};
  const double inf = std::numeric_limits<double>::infinity();
  // NaN, -0, denormals and anything below 2^-128 give all-zero bytes. Infinities and values that
  // are too large clamp to the largest magnitude and keep their sign.
  EXPECT_EQ(Real48::FromDouble(std::nan("")).bytes, zero);
  EXPECT_EQ(Real48::FromDouble(inf).bytes, largest);
  EXPECT_EQ(Real48::FromDouble(-inf).bytes, largestNegative);
  EXPECT_EQ(Real48::FromDouble(1e300).bytes, largest);
  EXPECT_EQ(Real48::FromDouble(-1e300).bytes, largestNegative);
  EXPECT_EQ(Real48::FromDouble(1e-300).bytes, zero);
  EXPECT_EQ(Real48::FromDouble(std::numeric_limits<double>::denorm_min()).bytes, zero);
  EXPECT_EQ(Real48::FromDouble(-0.0).bytes, zero);
  EXPECT_EQ(Real48::FromDouble(std::ldexp(1.0, -129)).bytes, zero);
  // The largest 6-byte real itself is kept, not clipped.
  EXPECT_EQ(Real48::FromDouble(Real48{largest}.ToDouble()).bytes, largest);
}

}  // namespace
}  // namespace sorvanta

namespace sorvanta {
namespace {

TEST(Real48, FastRoundingAgreesWithTheBytes) {
  std::mt19937_64 random(4848);
  for (int i = 0; i < 200000; ++i) {
    // The inputs mix raw bit patterns, normal values with exponents from -150 to 149 around the
    // edges of the range, and hundredths below 1000. NaNs are skipped because they never compare
    // equal.
    double value = std::bit_cast<double>(random());
    if (i % 2 == 0)
      value = std::ldexp(1.0 + (random() >> 11) * 0x1p-53, static_cast<int>(random() % 300) - 150);
    if (i % 7 == 0) value = static_cast<double>(random() % 100000) / 100.0;
    if (std::isnan(value)) continue;
    EXPECT_EQ(RoundToReal48(value), Real48::FromDouble(value).ToDouble()) << std::hexfloat << value;
  }
}

}  // namespace
}  // namespace sorvanta

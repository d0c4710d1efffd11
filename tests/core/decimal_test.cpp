/*
 * Tests for the decimal text helpers. ParseDecimal accepts a comma or a point as the separator, an
 * optional sign, an exponent and blanks around the number. ReadDecimal gives the same value, or
 * the 1-based position where reading fails. FormatG writes printf %g text with a chosen separator,
 * and 17 digits through FormatG and back through ParseDecimal must return the very same double.
 * LeadingWholeNumber reads leading digits, and NotANumberMessage builds the error message.
 */
#include "core/decimal.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <limits>
#include <random>

namespace sorvanta {
namespace {

// Refused cases cover a second separator, an inner blank, a lone sign or separator, an exponent
// without digits, hex, inf, nan, and a value beyond the double range.
TEST(ParseDecimal, CommaOrPointSignExponentAndBlanks) {
  struct Case {
    const char* text;
    std::optional<double> value;
  };
  const Case cases[] = {
      {"1,5", 1.5},
      {"1.5", 1.5},
      {"  2  ", 2.0},
      {"\t7\t", 7.0},
      {"-3", -3.0},
      {"+4,25", 4.25},
      {"1,5E3", 1500.0},
      {"1,5e-2", 0.015},
      {"2E+2", 200.0},
      {",5", 0.5},
      {"5,", 5.0},
      {"-,5", -0.5},
      {"007", 7.0},
      {"0", 0.0},
      {"", std::nullopt},
      {"   ", std::nullopt},
      {"abc", std::nullopt},
      {"1a", std::nullopt},
      {",", std::nullopt},
      {"-", std::nullopt},
      {"1,2,3", std::nullopt},
      {"1.2,3", std::nullopt},  // a typed "." is a second separator here
      {"1 000", std::nullopt},
      {"1E", std::nullopt},
      {"E5", std::nullopt},
      {"1E+", std::nullopt},
      {"--1", std::nullopt},
      {"+-1", std::nullopt},
      {"0x10", std::nullopt},
      {"inf", std::nullopt},
      {"nan", std::nullopt},
      {"1E999", std::nullopt},  // beyond a double
  };
  // The quoted text streamed after the check names the failing case, since the loop has no case
  // index.
  for (const auto& c : cases) EXPECT_EQ(ParseDecimal(c.text), c.value) << '"' << c.text << '"';
}

// The odds editor names where a cell stops being a number, counted from 1 in the text as typed.
TEST(ReadDecimal, NamesThePositionOfTheFirstWrongCharacter) {
  // Positions count from 1 in the raw text, leading blanks included, so "  x" fails at 3 and an
  // empty text at 1.
  struct Case {
    const char* text;
    std::size_t position;
  };
  const Case cases[] = {
      {"abc", 1},
      {"1a", 2},
      {"12x4", 3},
      {"1,2,3", 4},
      {"1.2.3", 4},
      {"1..2", 3},
      {"1 000", 2},
      {"--1", 2},
      {"+-1", 2},
      {"0x10", 2},
      {"E5", 1},
      {"inf", 1},
      {"  x", 3},
      {"  1,5y ", 6},
      {"2,5E+x", 6},
      {"1e3.5", 4},
      // The text ends before a number is complete: just past the end.
      {"", 1},
      {"   ", 4},
      {"-", 2},
      {",", 2},
      {"1E", 3},
      {"1E+", 4},
      // Too large for a double: the number as a whole.
      {"1E999", 1},
      {" 1E999", 2},
  };
  for (const auto& c : cases) {
    // For "  1,5y " the two blanks are skipped, "1,5" fills positions 3 to 5, and y at position 6
    // is reported.
    const DecimalReading reading = ReadDecimal(c.text);
    EXPECT_EQ(reading.value, std::nullopt) << '"' << c.text << '"';
    EXPECT_EQ(reading.errorPosition, c.position) << '"' << c.text << '"';
  }
  // Accepted text reports position 0, which means no error, and its value must equal
  // ParseDecimal's, so the two readers agree.
  for (const char* valid : {"1,5", " 2.25 ", "-,5", "1E3", "007"}) {
    const DecimalReading reading = ReadDecimal(valid);
    EXPECT_EQ(reading.errorPosition, 0u) << valid;
    EXPECT_EQ(reading.value, ParseDecimal(valid)) << valid;
    EXPECT_TRUE(reading.value.has_value()) << valid;
  }
}

TEST(ParseDecimal, ReadsEveryDoubleThatFormatGWrites) {
  // The fixed seed makes the 2000 draws repeatable across runs.
  std::mt19937_64 random(7);
  std::uniform_real_distribution<double> mantissa(-10.0, 10.0);
  std::uniform_int_distribution<int> exponent(-30, 30);
  for (int i = 0; i < 2000; ++i) {
    // Magnitudes range up to about 1e31 and down to the smallest mantissa times 1e-30, with both
    // signs.
    const double value = mantissa(random) * std::pow(10.0, exponent(random));
    // Seventeen significant digits identify any double, so the comma text must parse back to the
    // identical value, not merely a close one.
    EXPECT_EQ(ParseDecimal(FormatG(value, 17, ',')), value) << FormatG(value, 17, ',');
  }
}

TEST(FormatG, MatchesPrintfInTheCLocale) {
  const double values[] = {
      0.0,      -0.0,     1.0,       -1.0,      0.5,          12.5,   100.0, 1.0 / 3,
      2.0 / 3,  123456.0, 1234567.0, 0.0001,    0.00001,      1e-300, 1e300, 33.3333333,
      52.0,     99.99999, 999999.5,  1000000.0, -0.000123456, 1e15,   1e16,  123456789012345678.0,
      0.1 + 0.2};
  for (double v : values) {
    for (int digits : {1, 3, 4, 5, 6, 15, 17}) {
      char expected[128];
      // The expected text comes from the C library's %.*g with the same precision, so -0, e+06
      // style exponents and extreme magnitudes must match byte for byte.
      std::snprintf(expected, sizeof expected, "%.*g", digits, v);
      EXPECT_EQ(FormatG(v, digits, '.'), expected) << v << " with " << digits;
    }
  }
}

TEST(FormatG, DecimalPointAndDefaults) {
  // The defaults are a comma and six digits: 1234567 rounds to "1,23457e+06".
  EXPECT_EQ(FormatG(12.5), "12,5");
  EXPECT_EQ(FormatG(1234567.0), "1,23457e+06");
  EXPECT_EQ(FormatG(12.5, 6, '.'), "12.5");
  EXPECT_EQ(FormatG(100.0 / 3, 4, '.'), "33.33");
  // PlainDecimalText also defaults to a comma and, unlike six-digit FormatG, writes a million
  // without an exponent.
  EXPECT_EQ(PlainDecimalText(2.5), "2,5");
  EXPECT_EQ(PlainDecimalText(1000000.0, '.'), "1000000");
  EXPECT_EQ(PlainDecimalText(0.1, '.'), "0.1");  // 15 digits hide the binary remainder
  // Infinity is not turned into a number; it is written as "inf", as printf does.
  EXPECT_EQ(FormatG(std::numeric_limits<double>::infinity()), "inf");
}

// Reading starts at the first character, so a leading blank or sign gives 0, and it stops at any
// non-digit, so "12,7" gives 12.
TEST(LeadingWholeNumber, DigitsUpToTheFirstOtherCharacter) {
  struct Case {
    const char* text;
    std::int64_t value;
  };
  const Case cases[] = {
      {"60", 60},
      {"12,7", 12},
      {"3.9", 3},
      {"", 0},
      {"abc", 0},
      {" 5", 0},
      {"-5", 0},
      {"7x8", 7},
      {"0003", 3},
      {"99999999999999999999999999", 1'000'000'000'000'000},  // saturates, never overflows
  };
  // The last case shows the value capped at 10^15 instead of wrapping the 64-bit integer.
  for (const auto& c : cases) EXPECT_EQ(LeadingWholeNumber(c.text), c.value) << c.text;
}

TEST(NotANumberMessage, QuotesTheText) {
  const Message m = NotANumberMessage("abc");
  // The text is wrapped in low and high quotation marks, and the message carries the error icon.
  EXPECT_EQ(m.text, "„abc“ ist kein gültiger Gleitkommawert.");
  EXPECT_EQ(m.icon, MessageIcon::Error);
}

}  // namespace
}  // namespace sorvanta

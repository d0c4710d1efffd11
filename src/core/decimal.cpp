/*
 * Reads decimal numbers written with a comma or a point and reports a failure as a 1-based column
 * of the untrimmed input. Also formats numbers with a chosen decimal point, reads a capped run of
 * leading digits and builds the not-a-number message.
 */
#include "core/decimal.h"

#include <algorithm>
#include <charconv>
#include <system_error>

#include "core/texts.h"

namespace sorvanta {

namespace {

// Any control character counts as blank, as well as the space.
bool IsBlank(char c) { return static_cast<unsigned char>(c) <= ' '; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

std::string_view Trim(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return text;
}

// Copies a run of digits to out; returns how many there were.
std::size_t TakeDigits(std::string_view text, std::size_t& pos, std::string& out) {
  const std::size_t start = pos;
  while (pos < text.size() && IsDigit(text[pos])) out += text[pos++];
  return pos - start;
}

}  // namespace

DecimalReading ReadDecimal(std::string_view input) {
  // Leading blanks are counted so that error columns refer to the input as given.
  std::size_t lead = 0;
  while (lead < input.size() && IsBlank(input[lead])) ++lead;
  const std::string_view text = Trim(input);
  // Columns are 1-based: for "  1,5x" the scan stops at the x, at 3 in the trimmed text, so the
  // column is 2+3+1=6.
  const auto wrongAt = [lead](std::size_t pos) {
    return DecimalReading{std::nullopt, lead + pos + 1};
  };
  // Rebuilt in the one form std::from_chars reads, so the process locale plays no part.
  std::string plain;
  std::size_t pos = 0;
  if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) {
    // A plus sign is dropped, because std::from_chars rejects a leading '+'.
    if (text[pos] == '-') plain += '-';
    ++pos;
  }
  plain += '0';  // keeps ",5" and "5," readable
  std::size_t digits = TakeDigits(text, pos, plain);
  if (pos < text.size() && (text[pos] == ',' || text[pos] == '.')) {
    ++pos;
    plain += '.';
    digits += TakeDigits(text, pos, plain);
    plain += '0';
  }
  // Digits of the whole and fractional parts are counted together, so "," or "." alone fails while
  // ",5" passes.
  if (digits == 0) return wrongAt(pos);
  if (pos < text.size() && (text[pos] == 'e' || text[pos] == 'E')) {
    ++pos;
    plain += 'e';
    if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) plain += text[pos++];
    if (TakeDigits(text, pos, plain) == 0) return wrongAt(pos);
  }
  if (pos != text.size()) return wrongAt(pos);

  double value = 0.0;
  const char* first = plain.data();
  const char* last = plain.data() + plain.size();
  const auto [end, error] = std::from_chars(first, last, value);
  // A failed conversion, such as a value out of range, points at the first non-blank character.
  if (error != std::errc() || end != last) return wrongAt(0);
  return DecimalReading{value, 0};
}

std::optional<double> ParseDecimal(std::string_view input) { return ReadDecimal(input).value; }

std::string FormatG(double value, int significantDigits, char decimalPoint) {
  char buffer[128];
  // Precision is clamped to 1..40, and a conversion error yields an empty string.
  const int precision = std::clamp(significantDigits, 1, 40);
  const auto [end, error] =
      std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, precision);
  if (error != std::errc()) return {};
  std::string text(buffer, end);
  std::replace(text.begin(), text.end(), '.', decimalPoint);
  return text;
}

std::string PlainDecimalText(double value, char decimalPoint) {
  return FormatG(value, 15, decimalPoint);
}

std::int64_t LeadingWholeNumber(std::string_view text) {
  // The cap applies at every digit, so value*10+9 stays far inside int64. Reading stops at the
  // first non-digit, and text with no leading digit gives 0.
  constexpr std::int64_t kLimit = 1'000'000'000'000'000;
  std::int64_t value = 0;
  for (char c : text) {
    if (!IsDigit(c)) break;
    value = std::min(kLimit, value * 10 + (c - '0'));
  }
  return value;
}

Message NotANumberMessage(std::string_view text) {
  std::string message(texts::kNotANumberOpen);
  message += text;
  message += texts::kNotANumberClose;
  return Message{std::string(texts::kCaptionProblem), std::move(message), MessageIcon::Error};
}

}  // namespace sorvanta

#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/result.h"

namespace sorvanta {

// Reads a decimal number as the user types it: "," is the decimal separator and a typed "."
// counts as one; an optional sign, digits with at most one separator, an optional exponent
// ("1,5E3"); blanks around it are ignored. Empty text, anything else, and values too large or
// too small for a double give nullopt.
std::optional<double> ParseDecimal(std::string_view text);

// The same reading, and where it went wrong: `errorPosition` counts from 1 in the text as given
// and names the first character that does not belong to a number, or lies just past the end when
// the text stops before a number is complete ("1E", "-", an empty text). A number beyond a double
// is wrong as a whole: the position of its first character. 0 when the value was read.
struct DecimalReading {
  std::optional<double> value;
  std::size_t errorPosition = 0;
};
DecimalReading ReadDecimal(std::string_view text);

// The value as C's "%.<significantDigits>g" prints it in the "C" locale, with the chosen
// decimal point. Independent of the process locale.
std::string FormatG(double value, int significantDigits = 6, char decimalPoint = ',');

// A value as plain decimal text: general format with 15 significant digits.
std::string PlainDecimalText(double value, char decimalPoint = ',');

// The whole number made of the digits at the start of the text; 0 when it does not start with
// a digit. Very long digit runs saturate instead of overflowing.
std::int64_t LeadingWholeNumber(std::string_view text);

// The message for a text that is not a number: „abc“ ist kein gültiger Gleitkommawert.
Message NotANumberMessage(std::string_view text);

}  // namespace sorvanta

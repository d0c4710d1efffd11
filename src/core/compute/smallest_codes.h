#pragma once

// Stored covering codes over the three signs, and their mapping onto a whole product of tips.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace sorvanta::smallest {

class CandidateSpace;

// A covering code of the given length and radius over {0, 1, 2}: the words x whose syndrome
// H x lies in the syndrome set, with H = [A | I] of `checks` rows, so that the last `checks`
// digits of a word follow from the first ones. A code without check rows beyond its length
// (checks == length) is a plain list of words, given as syndromes.
struct StoredCode {
  int length = 0;
  int radius = 0;
  int checks = 0;
  // A, row after row, each row length - checks digits; rows separated by blanks.
  std::string_view parity;
  // Each syndrome as a number whose base-3 digit i is check row i.
  std::span<const std::uint32_t> syndromes;
  std::string_view origin;
};

std::span<const StoredCode> StoredCodes();

std::uint64_t WordCount(const StoredCode& code);
// Every word of the code, `length` digits each, back to back.
std::vector<std::uint8_t> Words(const StoredCode& code);

// A code for a length and radius put together from stored codes by direct sums: the parts
// side by side, each with its own radius, the radii adding up. Free parts take every word of
// their length (radius 0), constant parts one word (radius at least their length).
struct CodePart {
  enum class Kind { Stored, Free, Constant } kind = Kind::Free;
  int length = 0;
  std::size_t stored = 0;  // index into StoredCodes() for Kind::Stored
};
struct ComposedCode {
  int length = 0;
  int radius = 0;
  std::uint64_t size = 1;
  std::vector<CodePart> parts;
};

// The smallest code the stored codes give for length 0..14 and radius 1..4.
const ComposedCode& BestCode(int length, int radius);
// Like BestCode, with the given number of free digits put last.
ComposedCode WithFreeTail(int length, int radius, int freeDigits);
std::vector<std::uint8_t> Words(const ComposedCode& code);

// A cover within d of a whole product of tips (space.Whole()), from a stored code mapped onto
// each game's tips: games with one tip drop out, the signs of a three-tip game are a relabelling
// of the digits, a two-tip game takes one digit onto each tip and the third onto one of them
// (which never makes a distance larger). Among the code's shifts one holding the favourite
// element is taken. Returns the elements of the cover.
std::vector<std::uint32_t> CodeCover(const CandidateSpace& space, int d, std::uint32_t favourite);

}  // namespace sorvanta::smallest

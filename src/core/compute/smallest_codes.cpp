/*
 * Builds covering codes over the digits 0..2 and maps them onto a product of tips. The fixed list
 * of parity-check codes is spelled out into explicit words by Words, and BuildTable combines those
 * codes with free and constant parts by direct sums into the smallest size it finds for each
 * length 0..14 and radius 0..4; Codes caches that table after its first use. BestCode and
 * WithFreeTail pick an entry, Words(ComposedCode) expands it as a product of its parts' word
 * lists, and CodeCover relabels each game's digits so that the code's first word lands on the
 * favourite, keeping the smallest deduplicated image among the mappings it tries.
 */
#include "core/compute/smallest_codes.h"

#include <algorithm>
#include <array>

#include "core/compute/smallest_cover.h"

namespace sorvanta::smallest {

namespace {

// Syndrome sets; a code with one syndrome 0 is a linear code.
constexpr std::uint32_t kLinear[] = {0};
constexpr std::uint32_t kEleven1[] = {0,   20,  49,  63,  71,  93,  98, 116,
                                      132, 154, 187, 200, 201, 221, 237};
constexpr std::uint32_t kThirteen4[] = {0, 5881};
constexpr std::uint32_t kTwelve4[] = {1902, 3241, 5398, 7233, 8874, 14371, 14726, 17897};
constexpr std::uint32_t kThirteen3[] = {
    50,     259,    343,    1125,   2131,   2187,   3162,   3454,   4065,   6002,   7325,   7789,
    8441,   8692,   10626,  11208,  11504,  12286,  12563,  14442,  15253,  15399,  15835,  16184,
    17187,  18248,  18510,  19124,  19893,  20158,  20526,  20527,  23219,  24066,  25153,  25552,
    26231,  26279,  27087,  28693,  29780,  30126,  30179,  31054,  31346,  31714,  33293,  33596,
    33648,  34726,  34776,  35214,  35681,  36341,  38275,  39482,  39680,  41614,  42611,  42985,
    43686,  44304,  45286,  45831,  46099,  46241,  46883,  47235,  47584,  48175,  49729,  49913,
    50865,  52802,  54329,  54537,  54736,  57426,  57694,  58068,  58772,  59482,  61443,  62287,
    62580,  63284,  64109,  64953,  65402,  66043,  66451,  66887,  67152,  67823,  68004,  69297,
    69553,  70670,  72604,  73924,  74180,  74565,  77231,  77343,  77639,  78340,  78910,  79041,
    79745,  80820,  82133,  82305,  82757,  84718,  86203,  86730,  87381,  89318,  90098,  90229,
    90930,  91279,  91565,  93942,  94100,  94657,  94695,  94801,  95879,  97189,  97364,  97840,
    98513,  98766,  99164,  101827, 103010, 103761, 104412, 104848, 105725, 107634, 108388, 108746,
    109039, 109698, 109954, 110322, 112261, 112286, 112963, 113370, 113666, 113852, 114298, 114949,
    116883, 118153, 118364, 119056, 121719, 122605, 123683, 124091, 124434, 125617, 127205, 128280,
    128305, 128688, 129341, 129522, 130244, 131829, 132178, 132932, 133315, 133420, 133965, 134841,
    136805, 138126, 140063, 141138, 141200, 141982, 142726, 143816, 144280, 144687, 145095, 145765,
    145880, 146624, 148151, 148440, 149287, 151248, 152775, 153040, 153185, 153364, 155848, 156197,
    156256, 157038, 157599, 157904, 158605, 159440, 160741, 161006, 161401, 163335, 163873, 164901,
    165368, 166001, 167962, 168787, 169089, 169793, 169896, 172562, 172987, 173414, 173688, 174523,
    175797, 176089, 176457};
constexpr std::uint32_t kTwelve1[] = {21,  37,  62,  72,  86,  95,  115,
                                      131, 135, 149, 182, 195, 202, 241};

// Parity checks in the form [A | I]: the rows of A, the identity is implied.
constexpr StoredCode kStored[] = {
    {4, 1, 2, "11 12", kLinear, "ternary Hamming code [4,2]"},
    {13, 1, 3, "1110111011 1201120112 0011112222", kLinear, "ternary Hamming code [13,10]"},
    {11, 1, 5, "000120 212002 111221 000110 001112", kEleven1,
     "matrix method: 15 syndromes of a [11,6] code, found by a search"},
    {12, 1, 5, "0110021 2200021 0002200 0001200 2110010", kTwelve1,
     "matrix method: 14 syndromes of a [12,7] code, found by a search"},
    {11, 2, 5, "211022 111201 210111 101112 021121", kLinear, "ternary Golay code [11,6]"},
    {11, 3, 6, "10010 21110 00102 00101 22211 10022", kLinear,
     "linear [11,5], search over parity-check matrices"},
    {11, 4, 7, "1001 1102 1012 2200 2100 0211 1211", kLinear,
     "linear [11,4], search over parity-check matrices"},
    {12, 4, 9, "110 122 212 212 101 221 221 011 011", kTwelve4,
     "matrix method: 8 syndromes of a [12,3] code, found by a search"},
    {13, 4, 8, "12021 02012 00202 10222 21020 11202 22001 02112", kThirteen4,
     "matrix method: 2 syndromes of a [13,5] code, found by a search"},
    {13, 3, 11, "11 12 01 22 12 00 01 10 00 00 00", kThirteen3,
     "matrix method: 231 syndromes of a [13,2] code, found by a search"},
    {14, 3, 7, "2111110 1202221 1211002 1021101 2020211 0120121 0112022", kLinear,
     "linear [14,7], search over parity-check matrices"},
    {14, 4, 8, "202212 210112 221202 122200 122012 121001 222120 012222", kLinear,
     "linear [14,6], search over parity-check matrices"},
};

// Returns 3^k by repeated multiplication; k of 0 or less gives 1, and 3^14 is 4782969, far inside
// 64 bits.
std::uint64_t Power3(int k) {
  std::uint64_t p = 1;
  for (int i = 0; i < k; ++i) p *= 3;
  return p;
}

constexpr int kLongest = 14;
constexpr int kWidest = 4;

using Table = std::array<std::array<ComposedCode, kWidest + 1>, kLongest + 1>;

// Best size per length and radius: stored codes, and direct sums of two smaller entries (which
// covers a free game, radius 0, and a constant game, a length within its radius).
Table BuildTable() {
  Table table;
  const auto stored = StoredCodes();
  // Entries are filled by increasing n, then r, so every entry read below (a shorter length, or
  // the same length with radius r - 1) is already final.
  for (int n = 0; n <= kLongest; ++n) {
    for (int r = 0; r <= kWidest; ++r) {
      ComposedCode& best = table[n][r];
      best.length = n;
      best.radius = r;
      // Length 0 keeps the default size 1 with no parts; Words turns such a code into an empty
      // vector.
      if (n == 0) continue;  // one empty word
      if (r == 0) {
        // Radius 0 covers only the word itself, so all 3^n words are needed.
        best.size = Power3(n);
        best.parts = {{CodePart::Kind::Free, n, 0}};
        continue;
      }
      // Every word is within n <= r of the all-zero word, so that single word covers the whole
      // length.
      if (n <= r) {
        best.size = 1;
        best.parts = {{CodePart::Kind::Constant, n, 0}};
        continue;
      }
      best.size = table[n][r - 1].size;  // a smaller radius covers too
      best.parts = table[n][r - 1].parts;
      for (std::size_t i = 0; i < stored.size(); ++i) {
        const StoredCode& code = stored[i];
        // A stored code of smaller radius also covers within r; the strict < keeps the earlier
        // entry on ties.
        if (code.length == n && code.radius <= r && WordCount(code) < best.size) {
          best.size = WordCount(code);
          best.parts = {{CodePart::Kind::Stored, n, i}};
        }
      }
      // Direct sum: a's words followed by b's cover within r1 + (r - r1) = r, with a.size * b.size
      // words. For n = 4 and r = 1 every split gives 27, so the stored [4,2] code's 9 words stay
      // the best.
      for (int n1 = 1; n1 < n; ++n1) {
        for (int r1 = 0; r1 <= r; ++r1) {
          const ComposedCode& a = table[n1][r1];
          const ComposedCode& b = table[n - n1][r - r1];
          if (a.size * b.size < best.size) {
            best.size = a.size * b.size;
            best.parts = a.parts;
            best.parts.insert(best.parts.end(), b.parts.begin(), b.parts.end());
          }
        }
      }
    }
  }
  return table;
}

const Table& Codes() {
  // Built on the first call and kept afterwards; C++ runs the initialisation of a local static
  // once, even under concurrent calls.
  static const Table table = BuildTable();
  return table;
}

// Overwrites `words` with the part's words, back to back: a stored code's words, one all-zero word
// for a constant part, or every word for a free part.
void AppendPartWords(const CodePart& part, std::vector<std::uint8_t>& words) {
  switch (part.kind) {
    case CodePart::Kind::Stored:
      words = Words(StoredCodes()[part.stored]);
      return;
    case CodePart::Kind::Constant:
      words.assign(static_cast<std::size_t>(part.length), 0);
      return;
    case CodePart::Kind::Free: {
      const std::uint64_t count = Power3(part.length);
      words.resize(count * static_cast<std::size_t>(part.length));
      for (std::uint64_t w = 0; w < count; ++w) {
        std::uint64_t v = w;
        // Word w holds the base-3 digits of w, least significant first: for length 2, w = 5 gives
        // 2, 1.
        for (int i = 0; i < part.length; ++i) {
          words[w * static_cast<std::size_t>(part.length) + static_cast<std::size_t>(i)] =
              static_cast<std::uint8_t>(v % 3);
          v /= 3;
        }
      }
      return;
    }
  }
}

}  // namespace

std::span<const StoredCode> StoredCodes() { return kStored; }

// Each syndrome contributes 3^(length - checks) words, because the information digits are free and
// the check digits follow from them; the [4,2] entry gives 1 * 3^2 = 9.
std::uint64_t WordCount(const StoredCode& code) {
  return code.syndromes.size() * Power3(code.length - code.checks);
}

std::vector<std::uint8_t> Words(const StoredCode& code) {
  const auto n = static_cast<std::size_t>(code.length);
  const auto r = static_cast<std::size_t>(code.checks);
  const std::size_t k = n - r;
  // A's digits, row i at [i * k, (i + 1) * k).
  std::vector<std::uint8_t> a;
  // Blanks and any other non-digit characters are skipped, so the digits form one run of r rows of
  // k.
  for (char c : code.parity) {
    if (c >= '0' && c <= '2') a.push_back(static_cast<std::uint8_t>(c - '0'));
  }
  const std::uint64_t infos = Power3(static_cast<int>(k));
  std::vector<std::uint8_t> words;
  words.reserve(WordCount(code) * n);
  std::vector<std::uint8_t> word(n);
  for (std::uint32_t s : code.syndromes) {
    for (std::uint64_t u = 0; u < infos; ++u) {
      std::uint64_t v = u;
      for (std::size_t j = 0; j < k; ++j) {
        word[j] = static_cast<std::uint8_t>(v % 3);
        v /= 3;
      }
      // Check digit i solves A_i x + x_(k+i) = s_i (mod 3); since 2 = -1 mod 3, it is s_i + 2 A_i
      // x reduced mod 3. For [4,2] with rows 11 and 12, s = 0 and information digits 1, 2 give the
      // checks 0 and 1, so the word is 1 2 0 1.
      std::uint32_t syndrome = s;
      for (std::size_t i = 0; i < r; ++i) {
        unsigned sum = syndrome % 3;
        syndrome /= 3;
        for (std::size_t j = 0; j < k; ++j) sum += 2u * a[i * k + j] * word[j];
        word[k + i] = static_cast<std::uint8_t>(sum % 3);
      }
      words.insert(words.end(), word.begin(), word.end());
    }
  }
  return words;
}

// Lengths and radii outside the table are clamped to its nearest entry, so the returned code's
// length can differ from the argument.
const ComposedCode& BestCode(int length, int radius) {
  return Codes()[static_cast<std::size_t>(std::clamp(length, 0, kLongest))]
                [static_cast<std::size_t>(std::clamp(radius, 0, kWidest))];
}

// A free tail has radius 0, so the radius stays that of the head and only the size grows by
// 3^freeDigits: length 13, radius 3 and two free digits give BestCode(11, 3) at nine times its
// size.
ComposedCode WithFreeTail(int length, int radius, int freeDigits) {
  ComposedCode code = BestCode(length - freeDigits, radius);
  code.length = length;
  if (freeDigits > 0) {
    code.parts.push_back({CodePart::Kind::Free, freeDigits, 0});
    code.size *= Power3(freeDigits);
  }
  return code;
}

std::vector<std::uint8_t> Words(const ComposedCode& code) {
  std::vector<std::uint8_t> words(1, 0);  // one word of length 0 (a placeholder byte)
  std::size_t width = 0;
  std::vector<std::uint8_t> part;
  for (const CodePart& p : code.parts) {
    AppendPartWords(p, part);
    const auto len = static_cast<std::size_t>(p.length);
    // Every part built by BuildTable or WithFreeTail has a length of at least 1, which this
    // division needs.
    const std::size_t partCount = part.size() / len;
    // While width is 0, the placeholder counts as one empty word, so the first part's words are
    // taken as they are.
    const std::size_t count = width == 0 ? 1 : words.size() / width;
    std::vector<std::uint8_t> next;
    next.reserve(count * partCount * (width + len));
    // Earlier parts vary slowest: a constant part of length 1 followed by a free part of length 1
    // gives 0 0, 0 1, 0 2.
    for (std::size_t w = 0; w < count; ++w) {
      for (std::size_t q = 0; q < partCount; ++q) {
        next.insert(next.end(), words.begin() + static_cast<std::ptrdiff_t>(w * width),
                    words.begin() + static_cast<std::ptrdiff_t>((w + 1) * width));
        next.insert(next.end(), part.begin() + static_cast<std::ptrdiff_t>(q * len),
                    part.begin() + static_cast<std::ptrdiff_t>((q + 1) * len));
      }
    }
    words = std::move(next);
    width += len;
  }
  // With no parts, the placeholder byte is dropped and no words remain.
  if (width == 0) words.clear();
  return words;
}

std::vector<std::uint32_t> CodeCover(const CandidateSpace& space, int d, std::uint32_t favourite) {
  const RowSpace& rows = space.Space();
  const auto& axes = rows.Axes();
  const int m = static_cast<int>(axes.size());
  if (m == 0) return {favourite};
  // The favourite's digits are packed two bits per axis, with axis a at bits 2a, as the shifts
  // below read them.
  const std::uint32_t favouriteDigits = rows.Digits(space.Code(favourite));
  // Three-tip games take the first digits of the code, two-tip games the last, so that a free
  // tail of the code falls on two-tip games, where a free digit costs 2 instead of 3.
  std::vector<std::size_t> order;
  for (std::size_t a = 0; a < axes.size(); ++a) {
    if (axes[a].digits == 3) order.push_back(a);
  }
  // binary counts the axes that are not three-tip; free tail digits are placed on the last
  // coordinates, which are these axes.
  const int binary = m - static_cast<int>(order.size());
  for (std::size_t a = 0; a < axes.size(); ++a) {
    if (axes[a].digits == 2) order.push_back(a);
  }

  std::vector<std::uint32_t> best;
  std::vector<std::uint8_t> seen(rows.Size(), 0);
  std::vector<std::uint32_t> cover;
  for (int freeDigits = 0; freeDigits <= binary; ++freeDigits) {
    const ComposedCode code = WithFreeTail(m, d, freeDigits);
    // A free ternary digit on a two-tip game becomes two words out of three, no better.
    double least = static_cast<double>(code.size);
    // For 729 words and two free digits the bound is 729 * 4/9 = 324; the code is skipped when
    // even that bound cannot beat the best cover so far.
    for (int i = 0; i < freeDigits; ++i) least *= 2.0 / 3.0;
    if (!best.empty() && least >= static_cast<double>(best.size())) continue;
    const std::vector<std::uint8_t> words = Words(code);
    // Every mapping below sends this first word onto the favourite's digits, so the favourite's
    // point is always in the image.
    const std::uint8_t* reference = words.data();  // its image is the favourite
    // The third digit of a two-tip game goes onto the favourite's tip or onto the other one.
    for (int third = 0; third < (binary > 0 ? 2 : 1); ++third) {
      // value has kLongest rows, so m must not exceed kLongest.
      std::array<std::array<std::uint32_t, 3>, kLongest> value{};  // per coordinate and digit
      for (int i = 0; i < m; ++i) {
        const auto& axis = axes[order[static_cast<std::size_t>(i)]];
        const std::uint32_t fav =
            (favouriteDigits >> (2 * order[static_cast<std::size_t>(i)])) & 3u;
        const std::uint32_t c = reference[i];
        // A three-tip axis cycles its digits, which keeps Hamming distances; a two-tip axis merges
        // two digits onto one tip, which cannot lengthen them. With fav = 1 and c = 0: v = 0 gives
        // 1, v = 1 gives 0, and v = 2 gives 1 or 0 depending on `third`.
        for (std::uint32_t v = 0; v < 3; ++v) {
          const std::uint32_t shift = (v + 3 - c) % 3;  // 0 for the reference digit
          std::uint32_t digit;
          if (axis.digits == 3) {
            digit = (fav + shift) % 3;
          } else {
            digit = shift == 0 ? fav : shift == 1 ? 1 - fav : (third == 0 ? fav : 1 - fav);
          }
          // Storing digit * stride lets the sum over coordinates give the word's point, which
          // indexes `seen`.
          value[static_cast<std::size_t>(i)][v] = digit * axis.stride;
        }
      }
      cover.clear();
      for (std::size_t w = 0; w + static_cast<std::size_t>(m) <= words.size();
           w += static_cast<std::size_t>(m)) {
        std::uint32_t point = 0;
        for (int i = 0; i < m; ++i) point += value[static_cast<std::size_t>(i)][words[w + i]];
        // Merged two-tip digits send different words to the same point; `seen` keeps each point
        // only once.
        if (seen[point]) continue;
        seen[point] = 1;
        cover.push_back(static_cast<std::uint32_t>(space.At(point)));
      }
      // The marks are cleared through space.Code of each kept element, which needs Code to give
      // back the point At received, so `seen` is all zero again for the next mapping.
      for (std::uint32_t e : cover) seen[space.Code(e)] = 0;
      // The strict < keeps the earliest of equal sizes: fewer free digits first, then third = 0.
      if (best.empty() || cover.size() < best.size()) best = cover;
    }
  }
  // The cover is returned in ascending element order, not in the order of the code's words.
  std::sort(best.begin(), best.end());
  return best;
}

}  // namespace sorvanta::smallest

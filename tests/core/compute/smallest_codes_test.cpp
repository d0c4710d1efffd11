#include "core/compute/smallest_codes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <set>
#include <vector>

#include "core/compute/smallest_cover.h"
#include "core/model/tip_system.h"

namespace sorvanta::smallest {
namespace {

// The farthest any word of {0,1,2}^length lies from the code, by a breadth-first walk from all
// its words at once; and how many distinct words it has.
struct Measured {
  std::uint64_t distinct = 0;
  int radius = 0;
};

Measured Measure(const std::vector<std::uint8_t>& words, int length) {
  std::vector<std::uint32_t> power(static_cast<std::size_t>(length) + 1, 1);
  for (int i = 1; i <= length; ++i) power[static_cast<std::size_t>(i)] = 3 * power[i - 1];
  const std::uint32_t size = power[static_cast<std::size_t>(length)];
  std::vector<std::uint8_t> distance(size, 0xff);
  std::vector<std::uint32_t> level;
  Measured measured;
  for (std::size_t w = 0; w < words.size(); w += static_cast<std::size_t>(length)) {
    std::uint32_t point = 0;
    for (int i = 0; i < length; ++i) point += words[w + static_cast<std::size_t>(i)] * power[i];
    if (distance[point] == 0) continue;
    distance[point] = 0;
    level.push_back(point);
    ++measured.distinct;
  }
  std::vector<std::uint32_t> next;
  while (!level.empty()) {
    next.clear();
    for (std::uint32_t point : level) {
      for (int i = 0; i < length; ++i) {
        const std::uint32_t digit = point / power[i] % 3;
        for (std::uint32_t v = 0; v < 3; ++v) {
          const std::uint32_t neighbour = point - digit * power[i] + v * power[i];
          if (distance[neighbour] != 0xff) continue;
          distance[neighbour] = static_cast<std::uint8_t>(distance[point] + 1);
          next.push_back(neighbour);
        }
      }
    }
    if (!next.empty()) measured.radius = distance[next.front()];
    level.swap(next);
  }
  return measured;
}

// What a stored code promises, checked from its parity checks as written: every word has a
// syndrome of the set, the words are distinct and as many as promised, and every syndrome lies
// within the radius of the set, counting the columns of [A | I] needed to reach it (a word's
// distance to the code is the fewest columns that take its syndrome into the set).
Measured MeasureBySyndromes(const StoredCode& code, const std::vector<std::uint8_t>& words) {
  const int n = code.length;
  const int r = code.checks;
  const int k = n - r;
  std::vector<std::vector<std::uint32_t>> a(static_cast<std::size_t>(r));
  std::size_t row = 0;
  for (char c : code.parity) {
    if (c == ' ') {
      ++row;
    } else {
      a[row].push_back(static_cast<std::uint32_t>(c - '0'));
    }
  }
  std::uint32_t power[16] = {1};
  for (int i = 1; i < 16; ++i) power[i] = 3 * power[i - 1];
  // Syndromes as base-3 numbers, digit i for check i; columns of [A | I] the same way.
  auto add = [&](std::uint32_t x, std::uint32_t y, std::uint32_t times) {
    std::uint32_t sum = 0;
    for (int i = 0; i < r; ++i)
      sum += (x / power[i] % 3 + times * (y / power[i] % 3)) % 3 * power[i];
    return sum;
  };
  std::vector<std::uint32_t> columns;
  for (int j = 0; j < n; ++j) {
    std::uint32_t column = 0;
    for (int i = 0; i < r; ++i) {
      const std::uint32_t digit =
          j < k ? a[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)] : (j - k == i);
      column += digit * power[i];
    }
    columns.push_back(column);
  }
  const std::set<std::uint32_t> syndromes(code.syndromes.begin(), code.syndromes.end());
  std::set<std::vector<std::uint8_t>> distinct;
  for (std::size_t w = 0; w < words.size(); w += static_cast<std::size_t>(n)) {
    std::uint32_t syndrome = 0;
    for (int j = 0; j < n; ++j)
      syndrome = add(syndrome, columns[static_cast<std::size_t>(j)],
                     words[w + static_cast<std::size_t>(j)]);
    EXPECT_TRUE(syndromes.contains(syndrome)) << "word " << w / static_cast<std::size_t>(n);
    distinct.emplace(words.begin() + static_cast<std::ptrdiff_t>(w),
                     words.begin() + static_cast<std::ptrdiff_t>(w) + n);
  }
  // Fewest columns (times 1 or 2) that sum to each syndrome.
  std::vector<int> leader(power[r], -1);
  std::vector<std::uint32_t> level = {0};
  leader[0] = 0;
  for (int weight = 1; !level.empty(); ++weight) {
    std::vector<std::uint32_t> next;
    for (std::uint32_t x : level) {
      for (std::uint32_t column : columns) {
        for (std::uint32_t times : {1u, 2u}) {
          const std::uint32_t y = add(x, column, times);
          if (leader[y] >= 0) continue;
          leader[y] = weight;
          next.push_back(y);
        }
      }
    }
    level.swap(next);
  }
  Measured measured;
  measured.distinct = distinct.size();
  for (std::uint32_t sigma = 0; sigma < power[r]; ++sigma) {
    int nearest = 99;
    for (std::uint32_t s : syndromes) nearest = std::min(nearest, leader[add(sigma, s, 2)]);
    measured.radius = std::max(measured.radius, nearest);
  }
  return measured;
}

// Every stored code has the size its syndromes promise and exactly its covering radius; the
// shorter ones are also walked in the space of all words.
TEST(StoredCodes, SizeAndCoveringRadius) {
  for (const StoredCode& code : StoredCodes()) {
    SCOPED_TRACE(testing::Message()
                 << code.origin << " (" << code.length << ", " << code.radius << ")");
    const std::vector<std::uint8_t> words = Words(code);
    ASSERT_EQ(words.size(), WordCount(code) * static_cast<std::size_t>(code.length));
    const Measured bySyndromes = MeasureBySyndromes(code, words);
    EXPECT_EQ(bySyndromes.distinct, WordCount(code));
    EXPECT_EQ(bySyndromes.radius, code.radius);
    if (code.length <= 11) {
      const Measured walked = Measure(words, code.length);
      EXPECT_EQ(walked.distinct, WordCount(code));
      EXPECT_EQ(walked.radius, code.radius);
    }
  }
}

// The sizes the stored codes and their direct sums give for the full three-way systems; the
// comments name the best sizes known.
TEST(StoredCodes, BestSizesPerGameCountAndWrongGames) {
  struct Cell {
    int games;
    int wrong;
    std::uint64_t rows;
  };
  const Cell cells[] = {
      {11, 1, 10935},  {11, 2, 729},   {11, 3, 243},  {11, 4, 81},   //
      {12, 1, 30618},  {12, 2, 2187},  {12, 3, 729},  {12, 4, 216},  //
      {13, 1, 59049},  {13, 2, 6561},  {13, 3, 2079}, {13, 4, 486},  //
      {14, 1, 177147}, {14, 2, 19683}, {14, 3, 2187}, {14, 4, 729},  //
  };
  for (const Cell& c : cells) {
    SCOPED_TRACE(testing::Message() << c.games << " games, " << c.wrong << " wrong");
    EXPECT_EQ(BestCode(c.games, c.wrong).size, c.rows);
  }
}

// Direct sums keep their promise: on the shorter lengths every composed code is measured.
TEST(StoredCodes, ComposedCodesCoverWithinTheirRadius) {
  for (int length = 1; length <= 9; ++length) {
    for (int radius = 1; radius <= 4; ++radius) {
      SCOPED_TRACE(testing::Message() << length << ", " << radius);
      const ComposedCode& code = BestCode(length, radius);
      const Measured measured = Measure(Words(code), length);
      EXPECT_EQ(measured.distinct, code.size);
      EXPECT_LE(measured.radius, radius);
    }
  }
}

}  // namespace
}  // namespace sorvanta::smallest

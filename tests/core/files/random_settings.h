/*
 * Builds FilterSettings with random content in the stored fields for the format round trips.
 * Values stay inside the ranges the parsers accept, such as sequence lengths of 1 to 9.
 */
#pragma once

#include <random>

#include "core/filters/records.h"

namespace sorvanta::test {

// Filter settings with random content in every stored field, for round trips.
inline FilterSettings RandomFilterSettings(std::mt19937& random) {
  // byte keeps the low 8 bits of one mt19937 draw. small(n) gives 0 to n - 1 by modulo, so n must
  // be positive.
  auto byte = [&] { return static_cast<std::uint8_t>(random() & 0xFF); };
  auto small = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
  FilterSettings f;
  // One to four filter groups, each with zero to four blocks, so empty block lists are tried as
  // well.
  f.groups.resize(static_cast<std::size_t>(1 + small(4)));
  for (auto& g : f.groups) {
    g.blocks.resize(static_cast<std::size_t>(small(5)));
    for (auto& b : g.blocks) {
      for (auto& m : b.marks) m = static_cast<std::uint8_t>(small(2));
      b.minHits = byte();
      b.maxHits = byte();
      b.orLink = static_cast<std::uint8_t>(small(2));
      b.maxRun = byte();
      b.minRun = byte();
      b.active = static_cast<std::uint8_t>(small(2));
    }
    for (auto& pair : g.percentBounds) {
      // Percent bounds are filled with raw random bytes, not converted numbers, so any 6-byte
      // pattern has to pass through parse and serialize unchanged.
      for (auto& v : pair.lower.bytes) v = byte();
      for (auto& v : pair.upper.bytes) v = byte();
    }
    // The full 32-bit draw is cast, so hit-block bounds include negative and large values.
    g.minHitBlocks = static_cast<std::int32_t>(random());
    g.maxHitBlocks = static_cast<std::int32_t>(random());
    g.minHitPercent = small(6);
    g.maxHitPercent = small(6);
    g.orLink = static_cast<std::uint8_t>(small(2));
    g.blocksOn = static_cast<std::uint8_t>(small(2));
  }
  f.sequenceGroups.resize(static_cast<std::size_t>(1 + small(3)));
  for (auto& g : f.sequenceGroups) {
    g.sequences.resize(static_cast<std::size_t>(small(4)));
    for (auto& s : g.sequences) {
      // Lengths 1 to 9 stay within the nine-symbol limit. A length of 10 is rejected by the
      // parser.
      s.length = static_cast<std::uint8_t>(1 + small(9));
      // One symbol in four on average is 9. The others are 0, 1 or 2.
      for (auto& sym : s.symbols) sym = static_cast<std::uint8_t>(small(4) == 3 ? 9 : small(3));
      s.active = static_cast<std::uint8_t>(small(2));
      s.orLink = static_cast<std::uint8_t>(small(2));
      s.minOccurrences = static_cast<std::uint8_t>(small(7));
      s.maxOccurrences = static_cast<std::uint8_t>(small(10));
    }
    g.minHitSequences = small(4);
    g.maxHitSequences = small(4);
    g.orLink = static_cast<std::uint8_t>(small(2));
    g.reserved = 0;
  }
  auto fill = [&](TPercentRecord& r) {
    // Values 0 to 99.99 in steps of 0.01.
    for (auto& v : r.values) v = static_cast<double>(small(10000)) / 100.0;
    r.lower = small(50);
    r.upper = 50 + small(50);
    r.active = static_cast<std::uint8_t>(small(2));
    r.orLink = static_cast<std::uint8_t>(small(2));
  };
  fill(f.odds);
  for (auto& p : f.percent) fill(p);
  // The mode byte is 0, 1 or 2. The four bounds take any byte.
  f.signChange = {byte(), byte(), byte(), byte(), static_cast<std::uint8_t>(small(3))};
  f.signChangeOr = small(2) == 1;
  f.seqRepeat.on = small(2) == 1;
  for (auto&& a : f.seqRepeat.allowed) a = small(2) == 1;
  f.seqRepeat.cyclic = small(2) == 1;
  return f;
}

}  // namespace sorvanta::test

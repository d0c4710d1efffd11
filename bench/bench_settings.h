/*
 * Builds fixed filter settings from arithmetic patterns so that each benchmark run tests rows
 * against the same settings. BenchBlock derives one block's marks from a seed. MixedSettings
 * replaces the groups of a default FilterSettings and fills its percent, odds, ratio, sequence,
 * repetition and sign-change parts in place, with block bounds that depend on the game count.
 */
#pragma once

// Filter settings of a realistic evening for the benchmarks: three filter groups of four blocks
// with or-links and runs, two percent filters with group bounds, a ratio condition, the odds
// filter, two sequence groups, the repetition filter and the tip-sign change window.

#include "core/filters/records.h"

namespace sorvanta::bench {

// Games with (g + seed) divisible by 4 get a second mark, which can repeat the first: seed 1, game
// 3 marks 0 then 1, while seed 0, game 4 marks 1 twice.
inline TBlockRecord BenchBlock(int seed, int games, int minHits, int maxHits, int maxRun,
                               int orLink) {
  TBlockRecord b;
  for (int g = 1; g <= games; ++g) {
    // 7g + 3seed leaves the same remainder as g, so this first mark is g mod 3 whatever the seed.
    b.SetMark(g, static_cast<TipSign>((g * 7 + seed * 3) % 3), true);
    if ((g + seed) % 4 == 0) b.SetMark(g, static_cast<TipSign>((g + seed) % 3), true);
  }
  b.minHits = static_cast<std::uint8_t>(minHits);
  b.maxHits = static_cast<std::uint8_t>(maxHits);
  b.maxRun = static_cast<std::uint8_t>(maxRun);
  b.minRun = 1;
  b.orLink = static_cast<std::uint8_t>(orLink);
  b.active = 1;
  return b;
}

inline FilterSettings MixedSettings(int games) {
  FilterSettings f;
  // Empties the default group list so that exactly the three groups built below take part.
  f.groups.clear();
  for (int g = 0; g < 3; ++g) {
    TTippfiltertyp group;
    // Seeds g*4 to g*4+3 give each of the twelve blocks its own seed, and only each group's first
    // block is or-linked.
    group.blocks = {BenchBlock(g * 4 + 0, games, 2, games - 2, 6, 1),
                    BenchBlock(g * 4 + 1, games, 3, games, 5, 0),
                    BenchBlock(g * 4 + 2, games, 1, games - 3, games, 0),
                    BenchBlock(g * 4 + 3, games, 2, games - 1, 7, 0)};
    group.minHitBlocks = 2;
    group.maxHitBlocks = 3;
    for (auto& bounds : group.percentBounds) {
      bounds.lower = Real48::FromDouble(24.0);
      bounds.upper = Real48::FromDouble(44.0);
    }
    group.minHitPercent = 1;
    group.maxHitPercent = 2;
    group.orLink = g == 1 ? 1 : 0;
    f.groups.push_back(group);
  }
  const double shares[3][3] = {{50, 30, 20}, {35, 40, 25}, {45, 25, 30}};
  for (int k = 0; k < 2; ++k) {
    TPercentRecord& p = f.percent[static_cast<std::size_t>(k)];
    for (int g = 1; g <= kMaxGames; ++g) {
      // Each game takes one row of the shares table by (g + k) mod 3, and the second filter adds
      // 0.37 to every share: for k 1 and game 1 it reads row 2 and gets 45.37, 25.37 and 30.37.
      for (TipSign t = 0; t < 3; ++t) p.Value(g, t) = shares[(g + k) % 3][t] + 0.37 * k;
    }
    p.lower = 26.0;
    p.upper = 42.5;
    p.active = 1;
  }
  f.globalPercentMinimum = 1;
  f.ratioConditions.push_back({2, 1, -12.5, true});
  f.odds.active = 1;
  for (int g = 1; g <= kMaxGames; ++g) {
    f.odds.Value(g, 1) = 1.6 + 0.1 * (g % 3);
    f.odds.Value(g, 0) = 3.2;
    f.odds.Value(g, 2) = 4.1 + 0.2 * (g % 2);
  }
  f.odds.lower = 1000.0;
  f.odds.upper = 5e8;

  auto sequence = [](std::initializer_list<std::uint8_t> symbols, int lo, int hi, int orLink) {
    TSequenceRecord q;
    std::size_t j = 0;
    for (auto s : symbols) q.symbols[j++] = s;
    q.length = static_cast<std::uint8_t>(symbols.size());
    q.minOccurrences = static_cast<std::uint8_t>(lo);
    q.maxOccurrences = static_cast<std::uint8_t>(hi);
    q.orLink = static_cast<std::uint8_t>(orLink);
    q.active = 1;
    return q;
  };
  f.sequenceGroups.clear();
  TSeqgruptyp first;
  first.sequences = {sequence({1, kWildcard, 1}, 0, 3, 1), sequence({0, 0}, 0, 1, 0),
                     sequence({2, 2, 2}, 0, 0, 0)};
  first.minHitSequences = 1;
  first.maxHitSequences = 2;
  TSeqgruptyp second;
  second.sequences = {sequence({2, kWildcard, 2}, 0, 2, 0), sequence({1, 0, 1}, 0, 1, 0)};
  second.minHitSequences = 1;
  second.maxHitSequences = 2;
  f.sequenceGroups = {first, second};

  f.seqRepeat.on = true;
  // Index i stands for i repetitions, as the labels 0 to 5+ printed by PrintFilters show, so
  // counts 0 to 3 pass and 4 or more do not.
  f.seqRepeat.allowed = {true, true, true, true, false, false};
  f.signChange = {3, static_cast<std::uint8_t>(games - 2), 0, 10, 1};
  return f;
}

}  // namespace sorvanta::bench

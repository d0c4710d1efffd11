/*
 * Draws random filter settings and sign rows from a seeded mt19937, so each seed replays the same
 * sequence. Make fills every part of a FilterSettings: block groups, percent records, ratio
 * conditions, odds, sequence groups, sequence repeats and the sign-change window. It keeps each
 * minimum at or below its maximum, and the private Group and SequenceGroup helpers build the
 * nested records. Every draw advances the one engine, so the order of calls decides which values
 * come out.
 */
#pragma once

#include <random>
#include <vector>

#include "core/filters/records.h"

namespace sorvanta::test {

// Filter settings of every kind with values a user might enter, so that rows pass and fail in
// good measure; for comparing the compiled row test with the plain one.
class RandomFilters {
 public:
  explicit RandomFilters(unsigned seed) : random_(seed) {}

  // Both ends of the range are inclusive.
  int Int(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(random_); }
  bool Chance(double p) { return std::uniform_real_distribution<double>(0, 1)(random_) < p; }
  // Returns a value in hundredths from 0.00 to 100.00.
  double Percent() { return Int(0, 10000) / 100.0; }

  // Returns one sign in 0..2 for each game.
  std::vector<std::uint8_t> Row(int games) {
    std::vector<std::uint8_t> row(static_cast<std::size_t>(games));
    for (auto& sign : row) sign = static_cast<std::uint8_t>(Int(0, 2));
    return row;
  }

  FilterSettings Make(int games) {
    // Each kind of filter is set up in about half of the settings, so that rows still pass.
    FilterSettings f;
    if (Chance(0.5)) {
      f.groups.clear();
      // The default groups are replaced by 1 to 3 random ones.
      for (int g = Int(1, 3); g > 0; --g) f.groups.push_back(Group(games));
    }
    for (auto& p : f.percent) {
      for (auto& v : p.values) v = Percent();
      // The lower bound lies between 20 and 45, and the upper bound is at most 30 above it.
      p.lower = Int(2000, 4500) / 100.0;
      p.upper = p.lower + Int(0, 3000) / 100.0;
      p.active = Chance(0.25) ? 1 : 0;
      p.orLink = Chance(0.3) ? 1 : 0;
    }
    f.globalPercentMinimum = Int(0, 1);
    for (int c = Chance(0.3) ? Int(1, 2) : 0; c > 0; --c) {
      // Each condition gets a first filter number in 0..6 and a second in 1..5. Its percentage
      // lies in -30.0..30.0 with one decimal, and it is active in about 80% of cases.
      f.ratioConditions.push_back({Int(0, 6), Int(1, 5), Int(-300, 300) / 10.0, Chance(0.8)});
    }
    if (Chance(0.3)) {
      f.odds.active = 1;
      for (auto& v : f.odds.values) v = Int(100, 500) / 100.0;
      // The lower bound is 2^k with k between games/2 and games, and the upper bound is 2 to 64
      // times that. With 12 games, the lower bound is 64 to 4096.
      f.odds.lower = std::pow(2.0, Int(games / 2, games));
      f.odds.upper = f.odds.lower * std::pow(2.0, Int(1, 6));
    }
    if (Chance(0.5)) {
      f.sequenceGroups.clear();
      for (int g = Int(1, 2); g > 0; --g) f.sequenceGroups.push_back(SequenceGroup());
    }
    f.seqRepeat.on = Chance(0.3);
    for (auto&& allowed : f.seqRepeat.allowed) allowed = Chance(0.6);
    f.seqRepeat.cyclic = Chance(0.5);
    auto& t = f.signChange;
    t.min1 = static_cast<std::uint8_t>(Int(0, 4));
    // max1 is never below min1 and stays under the game count.
    t.max1 = static_cast<std::uint8_t>(Int(t.min1, games - 1));
    t.min2 = static_cast<std::uint8_t>(Int(0, games - 1));
    // A max2 of 0 is drawn in about a fifth of the settings.
    t.max2 = static_cast<std::uint8_t>(Chance(0.2) ? 0 : Int(t.min2, games - 1));
    t.mode = static_cast<std::uint8_t>(Int(0, 2));
    return f;
  }

 private:
  TTippfiltertyp Group(int games) {
    TTippfiltertyp g;
    for (int b = Int(0, 4); b > 0; --b) {
      TBlockRecord block;
      // Marks are drawn for all kMaxGames games, not only those in use.
      for (int game = 1; game <= kMaxGames; ++game) {
        for (TipSign tip = 0; tip < 3; ++tip) block.SetMark(game, tip, Chance(0.35));
      }
      block.minHits = static_cast<std::uint8_t>(Int(0, 5));
      block.maxHits = static_cast<std::uint8_t>(Int(block.minHits, games));
      block.minRun = static_cast<std::uint8_t>(Chance(0.3) ? Int(2, 4) : Int(0, 1));
      // A maximum run below the minimum run can occur here.
      block.maxRun = static_cast<std::uint8_t>(Chance(0.3) ? Int(0, 4) : games);
      block.orLink = Chance(0.3) ? 1 : 0;
      block.active = Chance(0.85) ? 1 : 0;
      g.blocks.push_back(block);
    }
    const int count = static_cast<int>(g.blocks.size());
    // The bounds on hit blocks stay within 0 and the number of blocks drawn.
    g.minHitBlocks = Int(0, count);
    g.maxHitBlocks = Int(g.minHitBlocks, count);
    for (auto& pair : g.percentBounds) {
      const double lower = Int(2000, 4500) / 100.0;
      // Group percent bounds are stored as Real48 and follow the same ranges as the percent
      // records.
      pair.lower = Real48::FromDouble(lower);
      pair.upper = Real48::FromDouble(lower + Int(0, 3000) / 100.0);
    }
    g.minHitPercent = Int(0, 2);
    g.maxHitPercent = Int(g.minHitPercent, 5);
    g.orLink = Chance(0.3) ? 1 : 0;
    g.blocksOn = Chance(0.9) ? 1 : 0;
    return g;
  }

  TSeqgruptyp SequenceGroup() {
    TSeqgruptyp g;
    for (int s = Int(0, 3); s > 0; --s) {
      TSequenceRecord q;
      q.length = static_cast<std::uint8_t>(Chance(0.1) ? Int(5, 9) : Int(1, 4));
      // A quarter of the symbols are the wildcard.
      for (auto& symbol : q.symbols) symbol = Chance(0.25) ? kWildcard : Int(0, 2);
      q.minOccurrences = static_cast<std::uint8_t>(Int(0, 2));
      q.maxOccurrences = static_cast<std::uint8_t>(Int(q.minOccurrences, 5));
      // Active is 1 in about 80% of cases and otherwise any of 0..2, so the value 2 also appears.
      q.active = static_cast<std::uint8_t>(Chance(0.8) ? 1 : Int(0, 2));
      q.orLink = Chance(0.3) ? 1 : 0;
      g.sequences.push_back(q);
    }
    g.minHitSequences = Int(0, 1);
    g.maxHitSequences = Int(g.minHitSequences, 3);
    g.orLink = Chance(0.3) ? 1 : 0;
    return g;
  }

  std::mt19937 random_;
};

}  // namespace sorvanta::test

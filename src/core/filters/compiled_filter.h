#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "core/filters/records.h"
#include "core/filters/row_test.h"

namespace sorvanta {

// The filter settings prepared once per run for the hot loops: per-block sign masks, per-game
// value tables, parts that cannot fail dropped, the cheap parts first. Gives exactly the
// verdict of RowPassesFilters for the same settings, game count and caller, allocates nothing
// per row, and stops at the first part that fails.
class CompiledFilter {
 public:
  CompiledFilter(const FilterSettings& filters, int gameCount, CallerKind kind);

  // What one caller keeps between rows: the running sums of the percent values, the odds
  // product and the windows of the repetition test, game by game. A row that shares its first games
  // with the row tested before starts from there; the sums still run game by game in order, so they
  // round exactly as before.
  class Cursor {
   public:
    Cursor() = default;

   private:
    friend class CompiledFilter;
    const CompiledFilter* owner_ = nullptr;  // running values belong to one filter
    int valid_ = 0;  // games of last_ whose running values below are up to date
    std::array<std::uint8_t, kMaxGames> last_;
    std::array<std::array<double, kMaxGames + 1>, kPercentFilterCount> sums_;
    std::array<double, kMaxGames + 1> products_;
    // The repetition test's windows: seen_[w] and repeats_[w] after windows 0..w-1.
    std::array<std::uint32_t, kMaxGames> seen_;
    std::array<std::uint8_t, kMaxGames> repeats_;
  };

  int GameCount() const { return games_; }
  // True when no row can fail (the default settings): callers may skip the test.
  bool AlwaysPasses() const { return alwaysPasses_; }
  bool Passes(const std::uint8_t* row) const;
  // The same verdict; faster when consecutive rows share their first games.
  bool Passes(const std::uint8_t* row, Cursor& cursor) const;

 private:
  struct Block {
    std::array<std::uint32_t, 3> marks{};  // bit g-1 set when tip t of game g is marked
    std::uint8_t minHits = 0;
    std::uint8_t maxHits = 0;
    std::uint8_t maxRun = 0;
    std::uint8_t minRun = 0;
    bool active = false;
    bool linked = false;
  };
  struct Group {
    std::uint32_t firstBlock = 0;
    std::uint32_t blockCount = 0;
    bool blocksOn = true;
    bool linked = false;
    std::int32_t minHitBlocks = 0;
    std::int32_t maxHitBlocks = 0;
    std::int32_t minHitPercent = 0;
    std::int32_t maxHitPercent = 0;
    PercentBoundsList bounds{};
  };
  struct Sequence {
    std::uint32_t positions = 0;  // start positions where the pattern fits into the row
    std::array<std::uint8_t, 9> symbols{};
    std::uint8_t fixedCount = 0;  // non-wildcard symbols, in symbols[0..fixedCount)
    std::array<std::uint8_t, 9> offsets{};
    bool impossible = false;  // a symbol no row can hold
    std::uint8_t minOccurrences = 0;
    std::uint8_t maxOccurrences = 0;
    bool active = false;
    bool inactive = false;
    bool linked = false;
  };
  struct SequenceGroup {
    std::uint32_t first = 0;
    std::uint32_t count = 0;
    std::int32_t minHits = 0;
    std::int32_t maxHits = 0;
    bool linked = false;
  };
  struct Ratio {
    int left = 0;
    int right = 0;
    double percentage = 0.0;
  };
  struct RowContext;

  bool BlockHoldsFast(const Block& block, const RowContext& ctx) const;
  bool GroupHoldsFast(const Group& group, const RowContext& ctx) const;
  int PercentCount(const PercentBoundsList& bounds, const RowContext& ctx) const;
  void Advance(const std::uint8_t* row, Cursor& cursor) const;
  void ComputeSums(RowContext& ctx, const Cursor& cursor) const;
  int Occurrences(const Sequence& sequence, const RowContext& ctx) const;
  bool SequenceHoldsFast(const Sequence& sequence, const RowContext& ctx) const;
  bool SequenceGroupHoldsFast(const SequenceGroup& group, const RowContext& ctx) const;

  void CompileGroups(const FilterSettings& filters);
  void CompileSequences(const FilterSettings& filters);

  int games_;
  const std::uint8_t* hitTable_;
  bool alwaysPasses_ = false;
  bool alwaysFails_ = false;

  bool testSignChanges_ = false;
  std::uint32_t allowedChanges_ = 0;  // bit c: c changes pass

  bool testRepeats_ = false;
  bool cyclic_ = false;
  std::uint32_t allowedRepeats_ = 0;  // bit r: r repeats pass (5 for five and more)

  bool testGroups_ = false;
  std::vector<Block> blocks_;
  std::vector<Group> groups_;

  bool testSequences_ = false;
  std::vector<Sequence> sequences_;
  std::vector<SequenceGroup> sequenceGroups_;

  std::array<bool, kPercentFilterCount> percentActive_{};
  std::array<bool, kPercentFilterCount> percentLinked_{};
  // The percent filters whose means a row needs, and their values laid out per game:
  // sumValues_[(g * sumCount_ + i) * 3 + t] is the value of tip t in game g+1 for filter
  // sumFilters_[i].
  int sumCount_ = 0;
  std::array<int, kPercentFilterCount> sumFilters_{};
  std::vector<double> sumValues_;
  bool anyPercentActive_ = false;
  std::array<std::uint8_t, 1u << kPercentFilterCount> percentCounts_{};
  bool testGlobal_ = false;
  std::int32_t globalMinimum_ = 0;
  PercentBoundsList ownBounds_{};

  std::vector<Ratio> ratios_;

  bool testOdds_ = false;
  std::array<double, 42> odds_{};
  double oddsLower_ = 0.0;
  double oddsUpper_ = 0.0;
};

}  // namespace sorvanta

/*
 * Turns FilterSettings into a precompiled form and tests rows of game signs against it. The
 * constructor reduces each part of the settings to bit masks, tables and flags, notes which tests
 * are needed and whether the verdict is fixed for every row. Passes then runs the sign-change,
 * repeat, group, sequence, global-percent, ratio and odds tests in that order and returns at the
 * first failure. Running percent sums, odds products and repeat counts live in a Cursor, which
 * Advance brings forward only from the first game where the row differs from the cursor's last
 * row; a Cursor last used with another CompiledFilter starts over.
 */
#include "core/filters/compiled_filter.h"

#include <algorithm>
#include <bit>
#include <cstring>

#include "core/filters/filter_walks.h"

namespace sorvanta {

namespace {

// For every pattern of up to 14 games: the number of set bits (low nibble) and the longest run
// of set bits (high nibble).
const std::array<std::uint8_t, 1u << kMaxGames>& HitTable() {
  // Built once on first use; the count and the longest run are each at most 14, so both fit in
  // four bits of one byte.
  static const auto table = [] {
    std::array<std::uint8_t, 1u << kMaxGames> t{};
    for (std::uint32_t x = 0; x < t.size(); ++x) {
      int run = 0;
      int longest = 0;
      for (int g = 0; g < kMaxGames; ++g) {
        // The run grows with each consecutive set bit from game 1 upward and restarts at 0 on
        // every clear bit.
        run = (x >> g) & 1u ? run + 1 : 0;
        longest = std::max(longest, run);
      }
      t[x] = static_cast<std::uint8_t>(std::popcount(x) | (longest << 4));
    }
    return t;
  }();
  return table;
}

// Cuts a pattern down to the table's 14-bit index.
constexpr std::uint32_t kHitTableMask = (1u << kMaxGames) - 1;

// Per sign, one bit per game (bit g-1 for game g). Eight games at a time: the low bit of every
// byte of a word is gathered into eight adjacent bits by one multiplication.
inline std::uint32_t GatherLowBits(std::uint64_t bytes) {
  // Every byte of the input must be 0 or 1; the bit of byte i lands at bit i of the result,
  // matching bit g-1 for game g.
  return static_cast<std::uint32_t>((bytes * 0x0102040810204080ull) >> 56);
}

inline std::array<std::uint32_t, 3> SignMasksOfWord(std::uint64_t x) {
  constexpr std::uint64_t kLow = 0x0101010101010101ull;
  // Per byte, low holds bit 0 and high bit 1 of the sign: sign 0 has neither, 1 only bit 0, 2 only
  // bit 1, giving the masks in sign order 0, 1, 2.
  const std::uint64_t low = x & kLow;
  const std::uint64_t high = (x >> 1) & kLow;
  return {GatherLowBits(~(low | high) & kLow), GatherLowBits(low & ~high), GatherLowBits(high)};
}

std::array<std::uint32_t, 3> SignMasks(const std::uint8_t* row, int games) {
  if constexpr (std::endian::native == std::endian::little) {
    // The word path needs at least 8 games and a little-endian load, so byte i is game i+1;
    // shorter rows and other platforms take the loop.
    if (games >= 8) {
      std::uint64_t first = 0;
      std::uint64_t last = 0;
      std::memcpy(&first, row, 8);
      std::memcpy(&last, row + games - 8, 8);  // overlaps the first word for fewer than 16 games
      const auto a = SignMasksOfWord(first);
      const auto b = SignMasksOfWord(last);
      // The second word covers the last eight games, so its masks move up by games - 8 (6 for 14
      // games); overlapping bits describe the same games and OR to the same value.
      const int shift = games - 8;
      return {a[0] | (b[0] << shift), a[1] | (b[1] << shift), a[2] | (b[2] << shift)};
    }
  }
  std::array<std::uint32_t, 3> masks{};
  // The loop takes the sign modulo 3.
  for (int g = 0; g < games; ++g) masks[row[g] % 3u] |= 1u << g;
  return masks;
}

// Returns no bits for a count of 0 or below; the count must stay below 32.
std::uint32_t LowBits(int count) { return count <= 0 ? 0u : (1u << count) - 1u; }

}  // namespace

struct CompiledFilter::RowContext {
  const std::uint8_t* row;
  std::array<std::uint32_t, 3> signs{};  // bit g-1 set when game g holds that sign
  std::array<double, kPercentFilterCount> means{};
  double oddsProduct = 1.0;
};

CompiledFilter::CompiledFilter(const FilterSettings& filters, int gameCount, CallerKind kind)
    : games_(std::clamp(gameCount, 1, kMaxGames)), hitTable_(HitTable().data()) {
  const int n = games_;

  const TSignChangeSettings& t = filters.signChange;
  // A row of n games has 0..n-1 sign changes; bit c set means c changes pass, and mode 2 adds a
  // second range.
  if (SignChangeGuard(t, kind)) {
    for (int c = 0; c <= n - 1; ++c) {
      const bool pass = (t.min1 <= c && c <= t.max1) || (t.mode == 2 && t.min2 <= c && c <= t.max2);
      if (pass) allowedChanges_ |= 1u << c;
    }
    // When every possible count is allowed the test is skipped.
    testSignChanges_ = allowedChanges_ != LowBits(n);
  }

  // Bit r set allows r repeated windows; six bits cover 0..5, and Passes tests larger counts as 5.
  if (filters.seqRepeat.on) {
    cyclic_ = filters.seqRepeat.cyclic;
    for (int r = 0; r < 6; ++r) {
      if (filters.seqRepeat.allowed[static_cast<std::size_t>(r)]) allowedRepeats_ |= 1u << r;
    }
    // With all six counts allowed the repeat test is skipped.
    testRepeats_ = allowedRepeats_ != 0x3Fu;
  }

  for (std::size_t k = 0; k < kPercentFilterCount; ++k) {
    const TPercentRecord& p = filters.percent[k];
    percentActive_[k] = p.IsActive();
    percentLinked_[k] = p.IsOrLinked();
    anyPercentActive_ = anyPercentActive_ || p.IsActive();
    ownBounds_[k] = {p.lower, p.upper};
  }
  globalMinimum_ = filters.globalPercentMinimum;
  // The walk over the five filters decides its count from which active filters hold alone.
  for (unsigned inside = 0; inside < percentCounts_.size(); ++inside) {
    // Each index of percentCounts_ is a set of filters whose mean lies inside their bounds, one
    // bit per filter, so the walk runs once per set here instead of once per row.
    percentCounts_[inside] = static_cast<std::uint8_t>(walks::PercentFilters(
        kPercentFilterCount, [&](int k) { return percentActive_[static_cast<std::size_t>(k - 1)]; },
        [&](int k) { return percentLinked_[static_cast<std::size_t>(k - 1)]; },
        [&](int k) { return ((inside >> (k - 1)) & 1u) != 0; }));
  }
  // Without an active filter the count is 0.
  testGlobal_ = anyPercentActive_ || globalMinimum_ > 0;

  // Inactive conditions and those naming a filter outside 1..kPercentFilterCount are dropped.
  for (const auto& c : filters.ratioConditions) {
    if (!c.active) continue;
    if (c.left < 1 || c.left > kPercentFilterCount || c.right < 1 ||
        c.right > kPercentFilterCount) {
      continue;
    }
    ratios_.push_back({c.left, c.right, c.percentage});
  }

  if (filters.odds.IsActive()) {
    testOdds_ = true;
    odds_ = filters.odds.values;
    oddsLower_ = filters.odds.lower;
    oddsUpper_ = filters.odds.upper;
  }

  CompileGroups(filters);
  CompileSequences(filters);

  // Means are needed by the group and global walks for the active filters, and by the ratio
  // conditions whatever the filters' state.
  std::array<bool, kPercentFilterCount> needed{};
  // Only needed filters get running sums; sumFilters_ lists them in filter order and sumCount_
  // counts them.
  for (std::size_t k = 0; k < kPercentFilterCount; ++k) {
    needed[k] = percentActive_[k] && (testGroups_ || testGlobal_);
  }
  for (const Ratio& ratio : ratios_) {
    needed[static_cast<std::size_t>(ratio.left - 1)] = true;
    needed[static_cast<std::size_t>(ratio.right - 1)] = true;
  }
  for (std::size_t k = 0; k < kPercentFilterCount; ++k) {
    if (needed[k]) sumFilters_[static_cast<std::size_t>(sumCount_++)] = static_cast<int>(k);
  }
  // Laid out as game, then needed filter, then sign, so Advance reads one game's values at stride
  // 3; room for one filter is kept even when none is needed.
  sumValues_.resize(static_cast<std::size_t>(games_ * std::max(sumCount_, 1) * 3));
  for (int g = 0; g < games_; ++g) {
    for (int i = 0; i < sumCount_; ++i) {
      const TPercentRecord& p =
          filters.percent[static_cast<std::size_t>(sumFilters_[static_cast<std::size_t>(i)])];
      for (TipSign t = 0; t < 3; ++t) {
        sumValues_[static_cast<std::size_t>((g * sumCount_ + i) * 3 + t)] = p.Value(g + 1, t);
      }
    }
  }

  if (testGlobal_ && !anyPercentActive_) alwaysFails_ = true;  // 0 < minimum
  // With no test left, every row passes without being read.
  alwaysPasses_ = !alwaysFails_ && !testSignChanges_ && !testRepeats_ && !testGroups_ &&
                  !testSequences_ && !testGlobal_ && ratios_.empty() && !testOdds_;
}

void CompiledFilter::CompileGroups(const FilterSettings& filters) {
  for (const auto& g : filters.groups) {
    Group group;
    // The blocks of all groups share one array; each group records its first block and its count.
    group.firstBlock = static_cast<std::uint32_t>(blocks_.size());
    group.blockCount = static_cast<std::uint32_t>(g.blocks.size());
    group.blocksOn = g.blocksOn != 0;
    group.linked = g.orLink != 0;
    group.minHitBlocks = g.minHitBlocks;
    group.maxHitBlocks = g.maxHitBlocks;
    group.minHitPercent = g.minHitPercent;
    group.maxHitPercent = g.maxHitPercent;
    group.bounds = GroupBounds(g);
    for (const auto& b : g.blocks) {
      Block block;
      for (int game = 1; game <= games_; ++game) {
        for (TipSign tip = 0; tip < 3; ++tip) {
          // Only games within the game count enter the masks, so marks beyond it have no effect.
          if (b.Marked(game, tip)) block.marks[tip] |= 1u << (game - 1);
        }
      }
      block.minHits = b.minHits;
      block.maxHits = b.maxHits;
      block.maxRun = b.maxRun;
      block.minRun = b.minRun;
      block.active = b.active != 0;
      // Only or-link value 1 counts as linked.
      block.linked = b.orLink == 1;
      blocks_.push_back(block);
    }
    groups_.push_back(group);
  }
  // Whether the group list can fail at all: with every group's counts fixed (no active block
  // counted, no active percent filter), its verdict is the same for every row.
  bool constant = !anyPercentActive_;
  for (const auto& group : groups_) {
    if (!group.blocksOn) continue;
    for (std::uint32_t i = 0; i < group.blockCount; ++i) {
      if (blocks_[group.firstBlock + i].active) constant = false;
    }
  }
  if (!constant) {
    testGroups_ = true;
    return;
  }
  // With fixed counts each group holds exactly when its bounds admit 0 block hits and 0 percent
  // filters; the walk combines these once, and a false verdict fails every row while a true one
  // leaves the group test off.
  const bool verdict = walks::GroupList(
      groups_.size(), [&](std::size_t i) { return groups_[i].linked; },
      [&](std::size_t i) {
        const Group& g = groups_[i];
        return g.minHitBlocks <= 0 && 0 <= g.maxHitBlocks && g.minHitPercent <= 0 &&
               0 <= g.maxHitPercent;
      });
  if (!verdict) alwaysFails_ = true;
}

void CompiledFilter::CompileSequences(const FilterSettings& filters) {
  const int n = games_;
  bool constant = true;
  for (const auto& sg : filters.sequenceGroups) {
    SequenceGroup group;
    group.first = static_cast<std::uint32_t>(sequences_.size());
    group.count = static_cast<std::uint32_t>(sg.sequences.size());
    group.minHits = sg.minHitSequences;
    group.maxHits = sg.maxHitSequences;
    group.linked = sg.orLink != 0;
    for (const auto& q : sg.sequences) {
      Sequence s;
      const int length = std::min<int>(q.length, 9);
      // One bit per start game where the sequence fits: with 13 games and length 4 that is starts
      // 1..10; a sequence longer than the row has no start, and lengths are capped at 9.
      s.positions = length > n ? 0u : LowBits(n - length + 1);
      for (int j = 0; j < length; ++j) {
        const std::uint8_t symbol = q.symbols[static_cast<std::size_t>(j)];
        // Wildcards constrain nothing; only fixed symbols are stored with their offset.
        if (symbol == kWildcard) continue;
        // A symbol above 2 can never match, so the sequence counts 0 occurrences.
        if (symbol > 2) s.impossible = true;
        s.symbols[s.fixedCount] = symbol;
        s.offsets[s.fixedCount] = static_cast<std::uint8_t>(j);
        ++s.fixedCount;
      }
      s.minOccurrences = q.minOccurrences;
      s.maxOccurrences = q.maxOccurrences;
      // Both flags come from the same byte but are not complements: a value other than 0 and 1
      // sets neither.
      s.active = q.active == 1;
      s.inactive = q.active == 0;
      s.linked = q.orLink == 1;
      // Only an active sequence makes the verdict depend on the row.
      if (s.active) constant = false;
      sequences_.push_back(s);
    }
    sequenceGroups_.push_back(group);
  }
  if (!constant) {
    testSequences_ = true;
    return;
  }
  // As for the block groups, each sequence group then holds when its bounds admit 0 hits.
  const bool verdict = walks::GroupList(
      sequenceGroups_.size(), [&](std::size_t i) { return sequenceGroups_[i].linked; },
      [&](std::size_t i) {
        return sequenceGroups_[i].minHits <= 0 && 0 <= sequenceGroups_[i].maxHits;
      });
  if (!verdict) alwaysFails_ = true;
}

// The running values of the games this row shares with the cursor's last row are taken over;
// from the first game that differs they are brought forward game by game, in order, so every
// sum and product rounds exactly as the plain test rounds it.
void CompiledFilter::Advance(const std::uint8_t* row, Cursor& cursor) const {
  // A cursor last used with another filter holds foreign values, so it starts from game 1.
  if (cursor.owner_ != this) {
    cursor.owner_ = this;
    cursor.valid_ = 0;
  }
  int first = 0;
  // first becomes the length of the prefix shared with the cursor's last row; valid_ is 0 on a
  // fresh cursor.
  while (first < cursor.valid_ && cursor.last_[static_cast<std::size_t>(first)] == row[first]) {
    ++first;
  }
  // An identical row keeps all running values.
  if (first == games_) return;
  // Index 0 holds the start values: empty sums, product 1, no window seen, no repeat.
  if (first == 0) {
    for (int i = 0; i < sumCount_; ++i) cursor.sums_[static_cast<std::size_t>(i)][0] = 0.0;
    cursor.products_[0] = 1.0;
    cursor.seen_[0] = 0;
    cursor.repeats_[0] = 0;
  }
  const int count = sumCount_;
  for (int g = first; g < games_; ++g) {
    const unsigned t = row[g];
    cursor.last_[static_cast<std::size_t>(g)] = row[g];
    // values points at sign t of this game for the first needed filter; each further filter lies 3
    // entries on.
    const double* values = sumValues_.data() + static_cast<std::size_t>(g * count * 3) + t;
    for (int i = 0; i < count; ++i) {
      auto& sums = cursor.sums_[static_cast<std::size_t>(i)];
      // sums[g+1] is the sum over games 1..g+1, so entries up to first stay valid from the
      // previous row.
      sums[static_cast<std::size_t>(g + 1)] =
          sums[static_cast<std::size_t>(g)] + values[static_cast<std::size_t>(i * 3)];
    }
    if (testOdds_) {
      cursor.products_[static_cast<std::size_t>(g + 1)] =
          cursor.products_[static_cast<std::size_t>(g)] *
          odds_[static_cast<std::size_t>(3 * g) + t];
    }
  }
  if (testRepeats_) {
    // Window w covers games w..w+2, so the windows from first - 2 on have changed.
    for (int w = std::max(first - 2, 0); w + 2 < games_; ++w) {
      // A window of three signs is a base-3 number 0..26 and so one bit of a 27-bit set.
      const std::uint32_t bit = 1u << (row[w] * 9u + row[w + 1] * 3u + row[w + 2]);
      const std::uint32_t seen = cursor.seen_[static_cast<std::size_t>(w)];
      // repeats_[w+1] counts the windows among 0..w that repeat an earlier one, and seen_[w+1]
      // holds all windows up to w.
      cursor.repeats_[static_cast<std::size_t>(w + 1)] = static_cast<std::uint8_t>(
          cursor.repeats_[static_cast<std::size_t>(w)] + ((seen & bit) ? 1 : 0));
      cursor.seen_[static_cast<std::size_t>(w + 1)] = seen | bit;
    }
  }
  cursor.valid_ = games_;
}

void CompiledFilter::ComputeSums(RowContext& ctx, const Cursor& cursor) const {
  for (int i = 0; i < sumCount_; ++i) {
    // Each needed filter's full-row sum becomes its mean over the games; filters without a running
    // sum keep a mean of 0.
    ctx.means[static_cast<std::size_t>(sumFilters_[static_cast<std::size_t>(i)])] = MeanOfSum(
        cursor.sums_[static_cast<std::size_t>(i)][static_cast<std::size_t>(games_)], games_);
  }
  ctx.oddsProduct = cursor.products_[static_cast<std::size_t>(games_)];
}

bool CompiledFilter::BlockHoldsFast(const Block& block, const RowContext& ctx) const {
  const std::uint32_t hitBits = (block.marks[0] & ctx.signs[0]) | (block.marks[1] & ctx.signs[1]) |
                                (block.marks[2] & ctx.signs[2]);
  // hitBits has a bit for each game whose sign the block marks; the table entry gives their count
  // and longest run.
  const std::uint8_t entry = hitTable_[hitBits];
  const int hits = entry & 0x0F;
  if (hits < block.minHits || hits > block.maxHits) return false;
  const int longest = entry >> 4;
  // A minimum run of 0 or 1 sets no requirement.
  return longest <= block.maxRun && (block.minRun <= 1 || longest >= block.minRun);
}

int CompiledFilter::PercentCount(const PercentBoundsList& bounds, const RowContext& ctx) const {
  unsigned inside = 0;
  for (std::size_t k = 0; k < kPercentFilterCount; ++k) {
    // Only active filters can be inside; inactive ones leave their bit clear.
    if (percentActive_[k] && Within(ctx.means[k], bounds[k])) inside |= 1u << k;
  }
  return percentCounts_[inside];
}

bool CompiledFilter::GroupHoldsFast(const Group& group, const RowContext& ctx) const {
  int hits = 0;
  // With blocks off the group has 0 block hits.
  if (group.blocksOn) {
    const Block* blocks = blocks_.data() + group.firstBlock;
    hits = walks::BlockHits(
        group.blockCount, [&](std::size_t i) { return blocks[i].active; },
        [&](std::size_t i) { return blocks[i].linked; },
        [&](std::size_t i) { return BlockHoldsFast(blocks[i], ctx); });
  }
  if (hits < group.minHitBlocks || hits > group.maxHitBlocks) return false;
  // Without any active percent filter the count is 0 without looking at the means.
  const int count = anyPercentActive_ ? PercentCount(group.bounds, ctx) : 0;
  return group.minHitPercent <= count && count <= group.maxHitPercent;
}

int CompiledFilter::Occurrences(const Sequence& sequence, const RowContext& ctx) const {
  if (sequence.impossible) return 0;
  std::uint32_t starts = sequence.positions;
  // Shifting a sign mask right by a symbol's offset aligns it with start games, so the AND keeps
  // only starts where every fixed symbol matches; e.g. symbol 2 at offset 1 keeps start s only
  // where game s+1 holds 2. The loop stops once no start is left.
  for (int j = 0; j < sequence.fixedCount && starts; ++j) {
    starts &= ctx.signs[sequence.symbols[static_cast<std::size_t>(j)]] >>
              sequence.offsets[static_cast<std::size_t>(j)];
  }
  // The remaining start bits are counted through the table's low nibble.
  return (hitTable_[starts & kHitTableMask] & 0x0F) + static_cast<int>(starts >> kMaxGames);
}

bool CompiledFilter::SequenceHoldsFast(const Sequence& sequence, const RowContext& ctx) const {
  const int occurrences = Occurrences(sequence, ctx);
  return sequence.minOccurrences <= occurrences && occurrences <= sequence.maxOccurrences;
}

bool CompiledFilter::SequenceGroupHoldsFast(const SequenceGroup& group,
                                            const RowContext& ctx) const {
  const Sequence* records = sequences_.data() + group.first;
  // The walk gets the group's maximum as well as each sequence's state and verdict.
  const int hits = walks::SequenceHits(
      group.count, group.maxHits, [&](std::size_t i) { return records[i].active; },
      [&](std::size_t i) { return records[i].inactive; },
      [&](std::size_t i) { return records[i].linked; },
      [&](std::size_t i) { return SequenceHoldsFast(records[i], ctx); });
  return group.minHits <= hits && hits <= group.maxHits;
}

bool CompiledFilter::Passes(const std::uint8_t* row) const {
  // A fresh cursor per call means the running values are built from game 1.
  Cursor cursor;
  return Passes(row, cursor);
}

[[gnu::flatten]] bool CompiledFilter::Passes(const std::uint8_t* row, Cursor& cursor) const {
  if (alwaysFails_) return false;
  if (alwaysPasses_) return true;
  const int n = games_;
  RowContext ctx{row};
  ctx.signs = SignMasks(row, n);
  // Running values are brought up to date only when a later test reads them.
  if (sumCount_ > 0 || testOdds_ || testRepeats_) Advance(row, cursor);

  if (testSignChanges_) {
    // same has a bit for each neighbouring pair of games holding the same sign, limited to the n-1
    // pairs; the other pairs are changes, e.g. 13 games with 4 equal pairs give 8 changes.
    const std::uint32_t same =
        ((ctx.signs[0] & (ctx.signs[0] >> 1)) | (ctx.signs[1] & (ctx.signs[1] >> 1)) |
         (ctx.signs[2] & (ctx.signs[2] >> 1))) &
        LowBits(n - 1);
    const int changes = n - 1 - (hitTable_[same] & 0x0F);
    if (!((allowedChanges_ >> changes) & 1u)) return false;
  }

  if (testRepeats_) {
    const auto lastWindow = static_cast<std::size_t>(std::max(n - 2, 0));
    std::uint32_t seen = cursor.seen_[lastWindow];
    int repeats = cursor.repeats_[lastWindow];
    // A cyclic row also wraps around: the two windows running from the last games back into games
    // 1 and 2 join the set.
    if (cyclic_ && n >= 3) {
      for (const unsigned value :
           {row[n - 2] * 9u + row[n - 1] * 3u + row[0], row[n - 1] * 9u + row[0] * 3u + row[1]}) {
        const std::uint32_t bit = 1u << value;
        repeats += (seen & bit) ? 1 : 0;
        seen |= bit;
      }
    }
    // Repeat counts above 5 are tested as 5.
    if (!((allowedRepeats_ >> std::min(repeats, 5)) & 1u)) return false;
  }

  // Means and the odds product are read from the cursor only once the sign tests have passed.
  if (sumCount_ > 0 || testOdds_) ComputeSums(ctx, cursor);

  if (testGroups_ && !walks::GroupList(
                         groups_.size(), [&](std::size_t i) { return groups_[i].linked; },
                         [&](std::size_t i) { return GroupHoldsFast(groups_[i], ctx); })) {
    return false;
  }

  if (testSequences_ &&
      !walks::GroupList(
          sequenceGroups_.size(), [&](std::size_t i) { return sequenceGroups_[i].linked; },
          [&](std::size_t i) { return SequenceGroupHoldsFast(sequenceGroups_[i], ctx); })) {
    return false;
  }

  // The global test uses each filter's own bounds, not a group's.
  if (testGlobal_ && PercentCount(ownBounds_, ctx) < globalMinimum_) return false;

  for (const Ratio& ratio : ratios_) {
    if (!RatioHolds(ctx.means[static_cast<std::size_t>(ratio.left - 1)],
                    ctx.means[static_cast<std::size_t>(ratio.right - 1)], ratio.percentage)) {
      return false;
    }
  }

  // The odds product must lie within both bounds, ends included.
  if (testOdds_ && !(oddsLower_ <= ctx.oddsProduct && ctx.oddsProduct <= oddsUpper_)) {
    return false;
  }
  return true;
}

}  // namespace sorvanta

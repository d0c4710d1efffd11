#include "core/filters/compiled_filter.h"

#include <algorithm>
#include <bit>

#include "core/filters/filter_walks.h"

namespace sorvanta {

namespace {

// Longest run of set bits for every pattern of up to 14 games.
const std::array<std::uint8_t, 1u << kMaxGames>& LongestRuns() {
  static const auto table = [] {
    std::array<std::uint8_t, 1u << kMaxGames> t{};
    for (std::uint32_t x = 0; x < t.size(); ++x) {
      int run = 0;
      int longest = 0;
      for (int g = 0; g < kMaxGames; ++g) {
        run = (x >> g) & 1u ? run + 1 : 0;
        longest = std::max(longest, run);
      }
      t[x] = static_cast<std::uint8_t>(longest);
    }
    return t;
  }();
  return table;
}

std::uint32_t LowBits(int count) { return count <= 0 ? 0u : (1u << count) - 1u; }

}  // namespace

struct CompiledFilter::RowContext {
  const std::uint8_t* row;
  std::array<std::uint32_t, 3> signs{};  // bit g-1 set when game g holds that sign
  std::array<double, kPercentFilterCount> means{};
  std::uint32_t meansKnown = 0;
};

CompiledFilter::CompiledFilter(const FilterSettings& filters, int gameCount, CallerKind kind)
    : games_(std::clamp(gameCount, 1, kMaxGames)) {
  const int n = games_;

  const TSignChangeSettings& t = filters.signChange;
  if (SignChangeGuard(t, kind)) {
    for (int c = 0; c <= n - 1; ++c) {
      const bool pass = (t.min1 <= c && c <= t.max1) || (t.mode == 2 && t.min2 <= c && c <= t.max2);
      if (pass) allowedChanges_ |= 1u << c;
    }
    testSignChanges_ = allowedChanges_ != LowBits(n);
  }

  if (filters.seqRepeat.on) {
    cyclic_ = filters.seqRepeat.cyclic;
    for (int r = 0; r < 6; ++r) {
      if (filters.seqRepeat.allowed[static_cast<std::size_t>(r)]) allowedRepeats_ |= 1u << r;
    }
    testRepeats_ = allowedRepeats_ != 0x3Fu;
  }

  for (std::size_t k = 0; k < kPercentFilterCount; ++k) {
    const TPercentRecord& p = filters.percent[k];
    percentActive_[k] = p.IsActive();
    percentLinked_[k] = p.IsOrLinked();
    percentValues_[k] = p.values;
    anyPercentActive_ = anyPercentActive_ || p.IsActive();
    ownBounds_[k] = {p.lower, p.upper};
  }
  globalMinimum_ = filters.globalPercentMinimum;
  // Without an active filter the count is 0.
  testGlobal_ = anyPercentActive_ || globalMinimum_ > 0;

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

  if (testGlobal_ && !anyPercentActive_) alwaysFails_ = true;  // 0 < minimum
  alwaysPasses_ = !alwaysFails_ && !testSignChanges_ && !testRepeats_ && !testGroups_ &&
                  !testSequences_ && !testGlobal_ && ratios_.empty() && !testOdds_;
}

void CompiledFilter::CompileGroups(const FilterSettings& filters) {
  for (const auto& g : filters.groups) {
    Group group;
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
          if (b.Marked(game, tip)) block.marks[tip] |= 1u << (game - 1);
        }
      }
      block.minHits = b.minHits;
      block.maxHits = b.maxHits;
      block.maxRun = b.maxRun;
      block.minRun = b.minRun;
      block.active = b.active != 0;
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
      s.positions = length > n ? 0u : LowBits(n - length + 1);
      for (int j = 0; j < length; ++j) {
        const std::uint8_t symbol = q.symbols[static_cast<std::size_t>(j)];
        if (symbol == kWildcard) continue;
        if (symbol > 2) s.impossible = true;
        s.symbols[s.fixedCount] = symbol;
        s.offsets[s.fixedCount] = static_cast<std::uint8_t>(j);
        ++s.fixedCount;
      }
      s.minOccurrences = q.minOccurrences;
      s.maxOccurrences = q.maxOccurrences;
      s.active = q.active == 1;
      s.inactive = q.active == 0;
      s.linked = q.orLink == 1;
      if (s.active) constant = false;
      sequences_.push_back(s);
    }
    sequenceGroups_.push_back(group);
  }
  if (!constant) {
    testSequences_ = true;
    return;
  }
  const bool verdict = walks::GroupList(
      sequenceGroups_.size(), [&](std::size_t i) { return sequenceGroups_[i].linked; },
      [&](std::size_t i) {
        return sequenceGroups_[i].minHits <= 0 && 0 <= sequenceGroups_[i].maxHits;
      });
  if (!verdict) alwaysFails_ = true;
}

double CompiledFilter::Mean(int filter, RowContext& ctx) const {
  const std::uint32_t bit = 1u << filter;
  if (!(ctx.meansKnown & bit)) {
    const auto& values = percentValues_[static_cast<std::size_t>(filter)];
    double s = 0.0;
    for (int g = 0; g < games_; ++g) s = s + values[static_cast<std::size_t>(3 * g + ctx.row[g])];
    ctx.means[static_cast<std::size_t>(filter)] = MeanOfSum(s, games_);
    ctx.meansKnown |= bit;
  }
  return ctx.means[static_cast<std::size_t>(filter)];
}

bool CompiledFilter::BlockHoldsFast(const Block& block, const RowContext& ctx) const {
  const std::uint32_t hitBits = (block.marks[0] & ctx.signs[0]) | (block.marks[1] & ctx.signs[1]) |
                                (block.marks[2] & ctx.signs[2]);
  const int hits = std::popcount(hitBits);
  if (hits < block.minHits || hits > block.maxHits) return false;
  const int longest = LongestRuns()[hitBits];
  return longest <= block.maxRun && (block.minRun <= 1 || longest >= block.minRun);
}

int CompiledFilter::PercentCount(const PercentBoundsList& bounds, RowContext& ctx) const {
  auto at = [](int k) { return static_cast<std::size_t>(k - 1); };
  return walks::PercentFilters(
      kPercentFilterCount, [&](int k) { return percentActive_[at(k)]; },
      [&](int k) { return percentLinked_[at(k)]; },
      [&](int k) { return Within(Mean(k - 1, ctx), bounds[at(k)]); });
}

bool CompiledFilter::GroupHoldsFast(const Group& group, RowContext& ctx) const {
  int hits = 0;
  if (group.blocksOn) {
    const Block* blocks = blocks_.data() + group.firstBlock;
    hits = walks::BlockHits(
        group.blockCount, [&](std::size_t i) { return blocks[i].active; },
        [&](std::size_t i) { return blocks[i].linked; },
        [&](std::size_t i) { return BlockHoldsFast(blocks[i], ctx); });
  }
  if (hits < group.minHitBlocks || hits > group.maxHitBlocks) return false;
  const int count = anyPercentActive_ ? PercentCount(group.bounds, ctx) : 0;
  return group.minHitPercent <= count && count <= group.maxHitPercent;
}

int CompiledFilter::Occurrences(const Sequence& sequence, const RowContext& ctx) const {
  if (sequence.impossible) return 0;
  std::uint32_t starts = sequence.positions;
  for (int j = 0; j < sequence.fixedCount && starts; ++j) {
    starts &= ctx.signs[sequence.symbols[static_cast<std::size_t>(j)]] >>
              sequence.offsets[static_cast<std::size_t>(j)];
  }
  return std::popcount(starts);
}

bool CompiledFilter::SequenceGroupHoldsFast(const SequenceGroup& group,
                                            const RowContext& ctx) const {
  const Sequence* records = sequences_.data() + group.first;
  const int hits = walks::SequenceHits(
      group.count, group.maxHits, [&](std::size_t i) { return records[i].active; },
      [&](std::size_t i) { return records[i].inactive; },
      [&](std::size_t i) { return records[i].linked; },
      [&](std::size_t i) {
        const int occurrences = Occurrences(records[i], ctx);
        return records[i].minOccurrences <= occurrences && occurrences <= records[i].maxOccurrences;
      });
  return group.minHits <= hits && hits <= group.maxHits;
}

bool CompiledFilter::Passes(const std::uint8_t* row) const {
  if (alwaysFails_) return false;
  if (alwaysPasses_) return true;
  const int n = games_;
  RowContext ctx{row};
  for (int g = 0; g < n; ++g) ctx.signs[row[g]] |= 1u << g;

  if (testSignChanges_) {
    const std::uint32_t same =
        ((ctx.signs[0] & (ctx.signs[0] >> 1)) | (ctx.signs[1] & (ctx.signs[1] >> 1)) |
         (ctx.signs[2] & (ctx.signs[2] >> 1))) &
        LowBits(n - 1);
    const int changes = n - 1 - std::popcount(same);
    if (!((allowedChanges_ >> changes) & 1u)) return false;
  }

  if (testRepeats_) {
    std::uint32_t seen = 0;
    int repeats = 0;
    auto take = [&](unsigned value) {
      const std::uint32_t bit = 1u << value;
      repeats += (seen & bit) ? 1 : 0;
      seen |= bit;
    };
    for (int g = 0; g + 2 < n; ++g) take(row[g] * 9u + row[g + 1] * 3u + row[g + 2]);
    if (cyclic_ && n >= 3) {
      take(row[n - 2] * 9u + row[n - 1] * 3u + row[0]);
      take(row[n - 1] * 9u + row[0] * 3u + row[1]);
    }
    if (!((allowedRepeats_ >> std::min(repeats, 5)) & 1u)) return false;
  }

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

  if (testGlobal_ && PercentCount(ownBounds_, ctx) < globalMinimum_) return false;

  for (const Ratio& ratio : ratios_) {
    if (!RatioHolds(Mean(ratio.left - 1, ctx), Mean(ratio.right - 1, ctx), ratio.percentage)) {
      return false;
    }
  }

  if (testOdds_) {
    double p = 1.0;
    for (int g = 0; g < n; ++g) p = p * odds_[static_cast<std::size_t>(3 * g + row[g])];
    if (!(oddsLower_ <= p && p <= oddsUpper_)) return false;
  }
  return true;
}

}  // namespace sorvanta

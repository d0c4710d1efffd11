/*
 * Judges one row, one tip sign per game from game 1, against each kind of filter. RowPassesFilters
 * chains the tests in a fixed order and stops at the first that fails. Block, percent, sequence
 * and group-list counts come from the walks, which see the records only through the predicates
 * built here. Percent means and odds products read each game's value for the row's tip. Groups
 * supply their own stored bounds in place of the percent filters' own.
 */
#include "core/filters/row_test.h"

#include <algorithm>

#include "core/filters/filter_walks.h"

namespace sorvanta {

double OddsProduct(RowView row, const TPercentRecord& record) {
  double p = 1.0;
  for (std::size_t g = 0; g < row.size(); ++g) {
    // Every game multiplies in the odds of the tip the row holds, so odds 2.0, 1.5 and 3.0 give
    // 9.0.
    p = p * record.Value(static_cast<int>(g) + 1, row[g]);
  }
  return p;
}

double PercentMean(RowView row, const TPercentRecord& record) {
  double s = 0.0;
  for (std::size_t g = 0; g < row.size(); ++g) {
    s = s + record.Value(static_cast<int>(g) + 1, row[g]);
  }
  return MeanOfSum(s, static_cast<int>(row.size()));
}

bool BlockHolds(RowView row, const TBlockRecord& block) {
  int hits = 0;
  int run = 0;
  // A minRun of 0 or 1 is met before any game is read. Any larger minRun must be reached by some
  // run of consecutive hits.
  bool longRunSeen = block.minRun <= 1;
  bool ok = true;
  for (std::size_t g = 0; g < row.size(); ++g) {
    if (block.Marked(static_cast<int>(g) + 1, row[g])) {
      ++hits;
      ++run;
      // Hits in games 3, 4 and 5 give runs 1, 2 and 3. So maxRun 2 fails the block, while minRun 3
      // is met.
      if (run > block.maxRun) ok = false;
      if (run >= block.minRun) longRunSeen = true;
    } else {
      run = 0;
    }
  }
  return ok && block.minHits <= hits && hits <= block.maxHits && longRunSeen;
}

int GroupBlockHits(RowView row, const TTippfiltertyp& group) {
  if (group.blocksOn == 0) return 0;
  const auto& blocks = group.blocks;
  return walks::BlockHits(
      blocks.size(), [&](std::size_t i) { return blocks[i].active != 0; },
      [&](std::size_t i) { return blocks[i].orLink == 1; },
      [&](std::size_t i) { return BlockHolds(row, blocks[i]); });
}

int PercentWalkCount(RowView row, const PercentFilters& percent, const PercentBoundsList& bounds) {
  // The walk numbers filters 1..5; at turns that into the array index.
  auto at = [](int k) { return static_cast<std::size_t>(k - 1); };
  return walks::PercentFilters(
      kPercentFilterCount, [&](int k) { return percent[at(k)].IsActive(); },
      [&](int k) { return percent[at(k)].IsOrLinked(); },
      [&](int k) { return Within(PercentMean(row, percent[at(k)]), bounds[at(k)]); });
}

PercentBoundsList GroupBounds(const TTippfiltertyp& group) {
  PercentBoundsList bounds;
  for (std::size_t k = 0; k < bounds.size(); ++k) {
    bounds[k] = {group.percentBounds[k].lower.ToDouble(), group.percentBounds[k].upper.ToDouble()};
  }
  return bounds;
}

PercentBoundsList OwnBounds(const PercentFilters& percent) {
  PercentBoundsList bounds;
  for (std::size_t k = 0; k < bounds.size(); ++k) bounds[k] = {percent[k].lower, percent[k].upper};
  return bounds;
}

bool GroupHolds(RowView row, const TTippfiltertyp& group, const PercentFilters& percent) {
  const int hits = GroupBlockHits(row, group);
  // The block range is checked first, so the percent walk runs only for rows within it.
  if (hits < group.minHitBlocks || hits > group.maxHitBlocks) return false;
  const int count = PercentWalkCount(row, percent, GroupBounds(group));
  return group.minHitPercent <= count && count <= group.maxHitPercent;
}

bool FilterGroupsPass(RowView row, const std::vector<TTippfiltertyp>& groups,
                      const PercentFilters& percent) {
  return walks::GroupList(
      groups.size(), [&](std::size_t i) { return groups[i].orLink != 0; },
      [&](std::size_t i) { return GroupHolds(row, groups[i], percent); });
}

bool GlobalPercentPass(RowView row, const PercentFilters& percent, std::int32_t minimum) {
  // With a minimum of 0 every row passes.
  return PercentWalkCount(row, percent, OwnBounds(percent)) >= minimum;
}

// Left and right must lie in 1..5; RatioConditionsPass checks this before calling.
bool RatioConditionHolds(RowView row, const TRatioCondition& condition,
                         const PercentFilters& percent) {
  return RatioHolds(PercentMean(row, percent[static_cast<std::size_t>(condition.left - 1)]),
                    PercentMean(row, percent[static_cast<std::size_t>(condition.right - 1)]),
                    condition.percentage);
}

bool RatioConditionsPass(RowView row, const std::vector<TRatioCondition>& conditions,
                         const PercentFilters& percent) {
  // An empty list, or one holding only inactive or misnumbered conditions, passes. Any one failing
  // condition fails the row.
  for (const auto& condition : conditions) {
    if (!condition.active) continue;
    if (condition.left < 1 || condition.left > kPercentFilterCount || condition.right < 1 ||
        condition.right > kPercentFilterCount) {
      continue;
    }
    if (!RatioConditionHolds(row, condition, percent)) return false;
  }
  return true;
}

int SequenceOccurrences(RowView row, const TSequenceRecord& sequence) {
  // Windows overlap, so row 1 1 1 1 holds the pattern 1 1 three times, at starts 0, 1 and 2. A
  // wildcard matches any tip.
  const std::size_t length = std::min<std::size_t>(sequence.length, sequence.symbols.size());
  if (length > row.size()) return 0;
  int occurrences = 0;
  for (std::size_t s = 0; s + length <= row.size(); ++s) {
    bool match = true;
    for (std::size_t j = 0; j < length && match; ++j) {
      const std::uint8_t symbol = sequence.symbols[j];
      match = symbol == kWildcard || row[s + j] == symbol;
    }
    occurrences += match ? 1 : 0;
  }
  return occurrences;
}

bool SequenceHolds(RowView row, const TSequenceRecord& sequence) {
  const int occurrences = SequenceOccurrences(row, sequence);
  return sequence.minOccurrences <= occurrences && occurrences <= sequence.maxOccurrences;
}

int SequenceGroupHits(RowView row, const TSeqgruptyp& group) {
  const auto& records = group.sequences;
  // Active == 1 and active == 0 go in as separate predicates, so any other active byte is neither.
  return walks::SequenceHits(
      records.size(), group.maxHitSequences, [&](std::size_t i) { return records[i].active == 1; },
      [&](std::size_t i) { return records[i].active == 0; },
      [&](std::size_t i) { return records[i].orLink == 1; },
      [&](std::size_t i) { return SequenceHolds(row, records[i]); });
}

bool SequenceGroupHolds(RowView row, const TSeqgruptyp& group) {
  const int hits = SequenceGroupHits(row, group);
  return group.minHitSequences <= hits && hits <= group.maxHitSequences;
}

bool SequenceGroupsPass(RowView row, const std::vector<TSeqgruptyp>& groups) {
  return walks::GroupList(
      groups.size(), [&](std::size_t i) { return groups[i].orLink != 0; },
      [&](std::size_t i) { return SequenceGroupHolds(row, groups[i]); });
}

int SequenceRepeats(RowView row, bool cyclic) {
  const std::size_t n = row.size();
  if (n < 3) return 0;
  // A window of three tips is one of 27 values (rows hold only 0, 1 and 2).
  std::uint32_t seen = 0;
  int repeats = 0;
  auto take = [&](std::uint8_t a, std::uint8_t b, std::uint8_t c) {
    // The base-3 code a*9+b*3+c picks one of 27 bits. The first window with a code sets its bit,
    // and each later one counts a repeat. Row 0 1 0 1 0 has windows 010, 101 and 010, so it has 1
    // repeat.
    const std::uint32_t bit = 1u << ((a * 9u + b * 3u + c) % 27u);
    if (seen & bit) {
      ++repeats;
    } else {
      seen |= bit;
    }
  };
  for (std::size_t g = 0; g + 2 < n; ++g) take(row[g], row[g + 1], row[g + 2]);
  if (cyclic) {
    // With five games the loop adds the windows of games 4, 5, 1 and 5, 1, 2.
    take(row[n - 2], row[n - 1], row[0]);
    take(row[n - 1], row[0], row[1]);
  }
  return repeats;
}

bool SequenceRepetitionPass(RowView row, const TSeqRepeatSettings& settings) {
  if (!settings.on) return true;
  const int repeats = SequenceRepeats(row, settings.cyclic);
  // Five or more repeats all use the last entry of allowed.
  return settings.allowed[static_cast<std::size_t>(std::min(repeats, 5))];
}

int SignChanges(RowView row) {
  int changes = 0;
  // Row 0 0 1 2 changes sign twice.
  for (std::size_t g = 0; g + 1 < row.size(); ++g) changes += row[g] != row[g + 1] ? 1 : 0;
  return changes;
}

bool SignChangePass(RowView row, const TSignChangeSettings& settings) {
  const int changes = SignChanges(row);
  // Both windows are inclusive. The second counts only in mode 2, so modes 0 and 1 test the same
  // here.
  if (settings.min1 <= changes && changes <= settings.max1) return true;
  return settings.mode == 2 && settings.min2 <= changes && changes <= settings.max2;
}

bool SignChangeGuard(const TSignChangeSettings& settings, CallerKind kind) {
  // The full-system pass is switched on by mode, every other caller by max2.
  return kind == CallerKind::FullSystemPass ? settings.mode != 0 : settings.max2 != 0;
}

bool OddsPass(RowView row, const TPercentRecord& odds) {
  if (!odds.IsActive()) return true;
  const double product = OddsProduct(row, odds);
  return odds.lower <= product && product <= odds.upper;
}

bool RowPassesFilters(RowView row, const FilterSettings& filters, CallerKind kind) {
  // The filter pass tests odds first, and every other caller tests them after the ratio
  // conditions.
  if (kind == CallerKind::FilterPass && !OddsPass(row, filters.odds)) return false;
  if (!FilterGroupsPass(row, filters.groups, filters.percent)) return false;
  if (!GlobalPercentPass(row, filters.percent, filters.globalPercentMinimum)) return false;
  if (!RatioConditionsPass(row, filters.ratioConditions, filters.percent)) return false;
  if (kind != CallerKind::FilterPass && !OddsPass(row, filters.odds)) return false;
  if (!SequenceGroupsPass(row, filters.sequenceGroups)) return false;
  if (!SequenceRepetitionPass(row, filters.seqRepeat)) return false;
  if (SignChangeGuard(filters.signChange, kind) && !SignChangePass(row, filters.signChange)) {
    return false;
  }
  return true;
}

}  // namespace sorvanta

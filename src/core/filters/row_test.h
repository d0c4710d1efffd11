#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "core/filters/records.h"

namespace sorvanta {

// A tip row: game-count sign bytes.
using RowView = std::span<const std::uint8_t>;

// Who tests a row decides whether the tip-sign change test runs: the full-system pass when the
// mode is not 0, every other caller when the stored second maximum is not 0. "Filtern" also
// tests the odds filter first.
enum class CallerKind { FullSystemPass, FilterPass, Other };

// Each test below runs over the games of the row (row.size() is the game count).

double OddsProduct(RowView row, const TPercentRecord& record);
double PercentMean(RowView row, const TPercentRecord& record);
// 1/1 .. 1/14 as extended-precision constants: the mean multiplies by them, since a division by
// n can differ in the last bit and move a row across a bound.
inline constexpr long double kInverseGames[kMaxGames + 1] = {
    0.0L,     1.0L,     1.0L / 2,  1.0L / 3,  1.0L / 4,  1.0L / 5,  1.0L / 6, 1.0L / 7,
    1.0L / 8, 1.0L / 9, 1.0L / 10, 1.0L / 11, 1.0L / 12, 1.0L / 13, 1.0L / 14};

// The mean from the sum of a row's values: the sum times the extended constant 1/n, rounded.
inline double MeanOfSum(double sum, int games) {
  return static_cast<double>(static_cast<long double>(sum) * kInverseGames[games]);
}

bool BlockHolds(RowView row, const TBlockRecord& block);
// Hit blocks of a group: or-linked blocks count once when any active member holds.
int GroupBlockHits(RowView row, const TTippfiltertyp& group);

using PercentFilters = std::array<TPercentRecord, kPercentFilterCount>;
struct DoubleBounds {
  double lower = 0.0;
  double upper = 0.0;
};
using PercentBoundsList = std::array<DoubleBounds, kPercentFilterCount>;
inline bool Within(double value, const DoubleBounds& bounds) {
  return bounds.lower <= value && value <= bounds.upper;
}
// The walk over the five percent filters with the given bounds: inactive filters are
// transparent, an or-chain of active filters counts once.
int PercentWalkCount(RowView row, const PercentFilters& percent, const PercentBoundsList& bounds);
PercentBoundsList GroupBounds(const TTippfiltertyp& group);
PercentBoundsList OwnBounds(const PercentFilters& percent);

bool GroupHolds(RowView row, const TTippfiltertyp& group, const PercentFilters& percent);
bool FilterGroupsPass(RowView row, const std::vector<TTippfiltertyp>& groups,
                      const PercentFilters& percent);
bool GlobalPercentPass(RowView row, const PercentFilters& percent, std::int32_t minimum);

// PFx > PFy + p %: the right-hand mean rounded to a 6-byte real, compared in extended precision,
// every step rounded to extended: a + ((a x 0.01) x percentage) < b, with 0.01 the extended
// constant nearest to 1/100.
inline bool RatioHolds(double leftMean, double rightMean, double percentage) {
  const long double a = RoundToReal48(rightMean);
  const long double b = leftMean;
  return a + (a * 0.01L) * static_cast<long double>(percentage) < b;
}
bool RatioConditionHolds(RowView row, const TRatioCondition& condition,
                         const PercentFilters& percent);
// Conditions whose filter numbers lie outside 1..5 cannot be entered; a stored one is skipped.
bool RatioConditionsPass(RowView row, const std::vector<TRatioCondition>& conditions,
                         const PercentFilters& percent);

int SequenceOccurrences(RowView row, const TSequenceRecord& sequence);
bool SequenceHolds(RowView row, const TSequenceRecord& sequence);
int SequenceGroupHits(RowView row, const TSeqgruptyp& group);
bool SequenceGroupHolds(RowView row, const TSeqgruptyp& group);
bool SequenceGroupsPass(RowView row, const std::vector<TSeqgruptyp>& groups);

int SequenceRepeats(RowView row, bool cyclic);
bool SequenceRepetitionPass(RowView row, const TSeqRepeatSettings& settings);

int SignChanges(RowView row);
bool SignChangePass(RowView row, const TSignChangeSettings& settings);
// Whether the tip-sign change test runs for this caller.
bool SignChangeGuard(const TSignChangeSettings& settings, CallerKind kind);

bool OddsPass(RowView row, const TPercentRecord& odds);

bool RowPassesFilters(RowView row, const FilterSettings& filters, CallerKind kind);

}  // namespace sorvanta

#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "core/filters/real48.h"
#include "core/model/tip_plan.h"

namespace sorvanta {

inline constexpr int kPercentFilterCount = 5;

// Which bound of a (minimum, maximum) pair a control sets.
enum class Bound { Minimum, Maximum };

// A block: a set of (game, tip) marks with bounds on hits and runs. 48 bytes when stored.
struct TBlockRecord {
  std::array<std::uint8_t, 42> marks{};  // byte 3*(g-1)+t is 1 when tip t of game g is marked
  std::uint8_t minHits = 0;
  std::uint8_t maxHits = 0;
  std::uint8_t orLink = 0;  // 1 = "oder" with the next block
  std::uint8_t maxRun = 0;
  std::uint8_t minRun = 0;  // 0 and 1 both mean no run requirement
  std::uint8_t active = 0;  // check mark in the block list; 0 = ignored

  bool Marked(int game, TipSign tip) const { return marks[3 * (game - 1) + tip] != 0; }
  void SetMark(int game, TipSign tip, bool on) { marks[3 * (game - 1) + tip] = on ? 1 : 0; }
  friend bool operator==(const TBlockRecord&, const TBlockRecord&) = default;
};

struct PercentBounds {
  Real48 lower;
  Real48 upper;
  friend bool operator==(const PercentBounds&, const PercentBounds&) = default;
};

// A filter group: its blocks and its own bounds.
struct TTippfiltertyp {
  std::vector<TBlockRecord> blocks;
  std::int32_t minHitBlocks = 0;
  std::int32_t maxHitBlocks = 0;
  std::int32_t minHitPercent = 0;
  std::int32_t maxHitPercent = 5;
  std::array<PercentBounds, kPercentFilterCount> percentBounds = DefaultPercentBounds();
  std::uint8_t orLink = 0;    // "oder nächste Filtergruppe"
  std::uint8_t blocksOn = 1;  // when 0 the group's block hit count is 0

  static std::array<PercentBounds, kPercentFilterCount> DefaultPercentBounds();
  friend bool operator==(const TTippfiltertyp&, const TTippfiltertyp&) = default;
};

// Odds record and percent filter records share this layout (356 bytes when stored).
struct TPercentRecord {
  std::array<double, 42> values{};  // value of tip t in game g at index 3*(g-1)+t
  double lower = 0.0;
  double upper = 0.0;
  std::uint8_t active = 0;
  std::uint8_t orLink = 0;
  std::array<std::uint8_t, 2> padding{};

  double Value(int game, TipSign tip) const { return values[3 * (game - 1) + tip]; }
  double& Value(int game, TipSign tip) { return values[3 * (game - 1) + tip]; }
  bool IsActive() const { return active != 0; }
  bool IsOrLinked() const { return orLink != 0; }
  friend bool operator==(const TPercentRecord&, const TPercentRecord&) = default;
};

// The odds record of a new main window: every odds 1.0, bounds 1.0 and 1000000.0, off.
TPercentRecord DefaultOddsRecord();
// Values 0, lower bound 0, upper bound 100, inactive, no or-link.
void ResetPercentRecord(TPercentRecord& record);

// PFx > PFy + p %; in memory only.
struct TRatioCondition {
  std::int32_t left = 2;
  std::int32_t right = 1;
  double percentage = 0.0;
  bool active = true;
  friend bool operator==(const TRatioCondition&, const TRatioCondition&) = default;
};

inline constexpr std::uint8_t kWildcard = 9;

// A sequence: up to nine pattern symbols (0, 1, 2 or the wildcard 9). 14 bytes when stored.
struct TSequenceRecord {
  std::array<std::uint8_t, 9> symbols{};
  std::uint8_t active = 0;  // only 1 counts as active
  std::uint8_t orLink = 0;  // 1 = "oder" with the next sequence
  std::uint8_t length = 0;
  std::uint8_t minOccurrences = 0;
  std::uint8_t maxOccurrences = 0;
  friend bool operator==(const TSequenceRecord&, const TSequenceRecord&) = default;
};

struct TSeqgruptyp {
  std::vector<TSequenceRecord> sequences;
  std::int32_t minHitSequences = 0;
  std::int32_t maxHitSequences = 0;
  std::uint8_t orLink = 0;  // " oder nächste Sequenzgruppe"
  std::uint8_t reserved = 0;
  friend bool operator==(const TSeqgruptyp&, const TSeqgruptyp&) = default;
};

struct TSeqRepeatSettings {
  bool on = false;
  std::array<bool, 6> allowed{};  // repeat counts 0, 1, 2, 3, 4 and 5 or more
  bool cyclic = false;
  friend bool operator==(const TSeqRepeatSettings&, const TSeqRepeatSettings&) = default;
};

struct TSignChangeSettings {
  std::uint8_t min1 = 0;
  std::uint8_t max1 = 10;
  std::uint8_t min2 = 0;
  std::uint8_t max2 = 10;
  std::uint8_t mode = 0;  // 0 no test in the full-system pass, 1 window 1, 2 window 1 or 2
  friend bool operator==(const TSignChangeSettings&, const TSignChangeSettings&) = default;
};

// Every filter setting the main window owns.
struct FilterSettings {
  std::vector<TTippfiltertyp> groups{TTippfiltertyp{}};
  std::size_t currentGroup = 0;
  TPercentRecord odds = DefaultOddsRecord();
  std::array<TPercentRecord, kPercentFilterCount> percent{};
  std::vector<TRatioCondition> ratioConditions;
  std::int32_t globalPercentMinimum = 0;
  std::vector<TSeqgruptyp> sequenceGroups{TSeqgruptyp{}};
  std::size_t currentSequenceGroup = 0;
  TSeqRepeatSettings seqRepeat;
  TSignChangeSettings signChange;
  bool signChangeOr = false;  // the "oder" box of the tip-sign change filter
};

// Percent filters that are on and whose or-link is clear.
int ActivePercentCount(const std::array<TPercentRecord, kPercentFilterCount>& percent);

}  // namespace sorvanta

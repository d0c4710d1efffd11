#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "core/compute/row_space.h"
#include "core/evaluation/abort_poll.h"
#include "core/model/tip_system.h"

namespace sorvanta {

// c0..c5 of a case: how many rows of the system differ from it in exactly 0..5 games.
struct WinPattern {
  std::array<std::int32_t, 6> c{};
  friend bool operator==(const WinPattern&, const WinPattern&) = default;
};

// Win patterns of cases against a system that may grow while the cases are walked.
//
// For many cases against many rows, the counts for every point of the space are computed at once
// by a transform game by game (each game mixes its digits: the same digit keeps the distance,
// another one adds a game); rows added later are compared one by one until comparing them costs
// more than computing the transform again, which then takes them in. For few cases the rows are
// simply compared.
class PatternCounter {
 public:
  // The space must hold every row that will be counted or asked about; expectedQueries (an
  // upper bound is fine) decides whether the transform is worth computing at once. A poll hears
  // of the work done, and an abort heard during a transform drops it: the rows are then compared
  // one by one, which is slower but gives the same counts.
  PatternCounter(const RowSpace& space, const TipSystem& rows, std::uint64_t expectedQueries,
                 AbortPoll* poll = nullptr);

  WinPattern Evaluate(const std::uint8_t* row);
  // The system gained this row.
  void Add(std::span<const std::uint8_t> row);
  // Takes the loose rows into the transform once comparing them has cost more than computing it.
  // Called between cases, so that a transform cut short by an abort never leaves the rest of a
  // case to the slow comparisons.
  void Settle();

 private:
  void Rebuild();

  const RowSpace& space_;
  AbortPoll* poll_;
  std::size_t games_;
  std::vector<std::uint8_t> counted_;  // rows inside the transform, back to back
  std::vector<std::uint8_t> loose_;    // rows compared one by one
  std::vector<std::int32_t> table_;    // six counts per point
  std::uint64_t looseWork_ = 0;        // comparisons made since the last transform
  std::uint64_t transformCost_ = 0;
};

}  // namespace sorvanta

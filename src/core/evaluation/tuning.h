#pragma once

#include <array>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "core/evaluation/case_run.h"
#include "core/evaluation/pattern_counter.h"

namespace sorvanta {

// The guarantee the system must give every case ("Gewinngarantie").
struct TuningSettings {
  bool rank1 = false;            // "+n": a row at rank 1
  std::array<int, 4> minimum{};  // rows required at ranks 2 to 5 (m2..m5)
  bool fromForeign = false;      // "zufügen aus Fremdsystem"
};

// Adds rows to the system for cases it covers worse than required, the first matching rule only:
// the case itself, or rows of the foreign system near it.
class Tuner {
 public:
  Tuner(Workspace& ws, const CaseRun& run, PatternCounter& counter);

  // Applies the rules to a case with its pattern; the pattern is evaluated again when the case
  // itself was added. rowLimit: during a raise no row is added once the system holds this many.
  void Apply(const std::uint8_t* row, WinPattern& pattern, const TuningSettings& settings,
             std::size_t rowLimit);

 private:
  void AddRows(const std::uint8_t* row, WinPattern& pattern, bool fromForeign, int level, int need,
               std::size_t rowLimit);
  void AddFromForeign(const std::uint8_t* row, int level, int need);
  void Append(std::span<const std::uint8_t> row);
  // Foreign positions within the level of the case, in order.
  void ForeignNear(const std::uint8_t* row, int level, std::vector<std::size_t>& out) const;

  Workspace& ws_;
  const CaseRun& run_;
  PatternCounter& counter_;
  std::unordered_map<std::uint32_t, std::vector<std::uint32_t>> foreignAt_;
  std::vector<std::size_t> scratch_;
};

}  // namespace sorvanta

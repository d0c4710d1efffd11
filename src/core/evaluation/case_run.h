#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>

#include "core/compute/enumeration.h"
#include "core/compute/row_space.h"
#include "core/evaluation/abort_poll.h"
#include "core/evaluation/pattern_counter.h"
#include "core/filters/compiled_filter.h"
#include "core/result.h"
#include "core/workspace/workspace.h"

namespace sorvanta {

// Which outcomes of the tip plan count as cases.
struct CaseOptions {
  bool firstChoice = false;  // "Grundtippvorgabe": exactly k games on their first-choice tip
  int k = 0;
  bool allOptions = true;  // "mit allen Optionen": only outcomes that pass the row test
};

// What every walk over the cases shares: the plan in tendency order, the case test, and the
// space that holds the cases, the system's rows and (when asked for) the foreign rows.
class CaseRun {
 public:
  // Fails with "Spielezahlen stimmen nicht überein" when the system (or, with withForeign, the
  // foreign system) holds rows of another game count.
  static Status Prepare(Workspace& ws, const CaseOptions& options, bool withForeign,
                        std::unique_ptr<CaseRun>& out);

  bool IsCase(const std::uint8_t* row) const;
  // Calls visit(row) for every case, in the order of the full-system expansion. With a poll, the
  // walk stops between two cases once the abort has been heard, and the poll knows how many
  // candidates of the full system have been walked.
  template <class Visit>
  std::size_t ForEachCase(Visit visit, AbortPoll* poll = nullptr) const;

  const RowSpace& Space() const { return *space_; }
  // At most this many cases: the size of the full system.
  std::uint64_t MaxCases() const { return static_cast<std::uint64_t>(ws_.FullSystem().size); }
  int Games() const { return games_; }

 private:
  CaseRun(Workspace& ws, const CaseOptions& options, bool withForeign);

  Workspace& ws_;
  int games_;
  CaseOptions options_;
  std::array<std::uint8_t, kMaxGames> firstChoice_{};
  std::optional<CompiledFilter> filter_;
  // Cases come in expansion order; neighbours share their first games.
  mutable CompiledFilter::Cursor cursor_;
  std::unique_ptr<RowSpace> space_;
};

template <class Visit>
std::size_t CaseRun::ForEachCase(Visit visit, AbortPoll* poll) const {
  std::size_t cases = 0;
  bool stopped = false;
  std::uint64_t walked = 0;
  const std::uint64_t total = MaxCases();
  EnumerateFullSystem(
      ws_.plan, games_, ws_.FullSystem().size,
      [&](const std::uint8_t* row) {
        // The enumeration only stops between its main combinations; the rest are passed over.
        if (stopped) return;
        if (poll != nullptr) {
          poll->Walked(++walked, total);
          if (poll->Add(AbortPoll::kCaseWork)) {
            stopped = true;
            return;
          }
        }
        if (!IsCase(row)) return;
        ++cases;
        visit(row);
      },
      [&](std::size_t) { return !stopped; });
  return cases;
}

}  // namespace sorvanta

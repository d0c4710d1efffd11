#pragma once

#include <cstdint>

#include "core/compute/progress.h"

namespace sorvanta {

// Asks progress.ShouldAbort() once a given amount of work has gathered since the last question,
// so that a walk over millions of cases hears "Abbruch" within milliseconds without asking per
// case. Work is counted in comparisons of a case with one row (a few nanoseconds each); other
// steps are weighed against that.
class AbortPoll {
 public:
  // Some ten milliseconds of work between two questions.
  static constexpr std::uint64_t kWorkPerQuestion = std::uint64_t{1} << 20;
  // One step on a case: producing and testing it, looking up its counts, or queueing it.
  static constexpr std::uint64_t kCaseWork = 32;

  explicit AbortPoll(Progress& progress) : progress_(progress) {}

  // Counts work done and asks when enough has gathered. True once the abort has been heard.
  bool Add(std::uint64_t work) {
    if (aborted_) return true;
    due_ += work;
    return due_ >= kWorkPerQuestion && Ask();
  }
  // Asks now; the work gathered so far counts as asked about.
  bool Ask() {
    due_ = 0;
    aborted_ = progress_.ShouldAbort();
    return aborted_;
  }
  bool Aborted() const { return aborted_; }

 private:
  Progress& progress_;
  std::uint64_t due_ = 0;
  bool aborted_ = false;
};

}  // namespace sorvanta

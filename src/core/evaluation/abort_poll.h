#pragma once

#include <cstdint>

#include "core/compute/progress.h"
#include "core/model/tip_system.h"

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
  // Asks now; the work gathered so far counts as asked about. The progress hears first how far
  // the walk is and how many rows the system has, where the run told the poll.
  bool Ask() {
    due_ = 0;
    if (total_ > 0) {
      progress_.Advance(static_cast<std::size_t>(done_), static_cast<std::size_t>(total_));
    }
    if (rows_ != nullptr) progress_.Report(rows_->Size());
    aborted_ = progress_.ShouldAbort();
    return aborted_;
  }
  bool Aborted() const { return aborted_; }

  // How far a walk is, passed on with each question; total 0 passes nothing on.
  void Walked(std::uint64_t done, std::uint64_t total) {
    done_ = done;
    total_ = total;
  }
  // The system whose row count each question passes on, as the progress window's count.
  void ShowRows(const TipSystem& rows) { rows_ = &rows; }

 private:
  Progress& progress_;
  std::uint64_t due_ = 0;
  bool aborted_ = false;
  std::uint64_t done_ = 0;
  std::uint64_t total_ = 0;
  const TipSystem* rows_ = nullptr;
};

}  // namespace sorvanta

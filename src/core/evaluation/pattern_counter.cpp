#include "core/evaluation/pattern_counter.h"

namespace sorvanta {

PatternCounter::PatternCounter(const RowSpace& space, const TipSystem& rows,
                               std::uint64_t expectedQueries, AbortPoll* poll)
    : space_(space), poll_(poll), games_(static_cast<std::size_t>(space.Games())) {
  loose_ = rows.Bytes();
  // A transform touches every point once per game with a choice; comparing a row costs about as
  // much as that per point.
  transformCost_ = static_cast<std::uint64_t>(space.Size()) * (space.Axes().size() + 1) * 4;
  if (expectedQueries * rows.Size() > transformCost_) Rebuild();
}

void PatternCounter::Rebuild() {
  if (poll_ != nullptr && poll_->Aborted()) return;
  counted_.insert(counted_.end(), loose_.begin(), loose_.end());
  loose_.clear();
  looseWork_ = 0;
  table_.assign(static_cast<std::size_t>(space_.Size()) * 6, 0);
  for (std::size_t i = 0; i < counted_.size(); i += games_) {
    ++table_[static_cast<std::size_t>(space_.Code(&counted_[i])) * 6];
  }
  for (const auto& axis : space_.Axes()) {
    // A pass over a large space takes some ten milliseconds.
    if (poll_ != nullptr && poll_->Add(space_.Size())) {
      // The half-made table is dropped; every row is compared one by one again.
      loose_.swap(counted_);
      table_.clear();
      return;
    }
    const std::uint32_t stride = axis.stride;
    const std::uint32_t block = stride * axis.digits;
    for (std::uint32_t high = 0; high < space_.Size(); high += block) {
      for (std::uint32_t low = 0; low < stride; ++low) {
        std::int32_t* point[3];
        for (std::uint32_t d = 0; d < axis.digits; ++d) {
          point[d] = &table_[(static_cast<std::size_t>(high) + low + d * stride) * 6];
        }
        std::int32_t sum[6] = {};
        for (std::uint32_t d = 0; d < axis.digits; ++d) {
          for (int e = 0; e < 6; ++e) sum[e] += point[d][e];
        }
        // Another digit in this game adds one differing game; counts beyond five fall away.
        for (std::uint32_t d = 0; d < axis.digits; ++d) {
          for (int e = 5; e >= 1; --e) point[d][e] += sum[e - 1] - point[d][e - 1];
        }
      }
    }
  }
}

WinPattern PatternCounter::Evaluate(const std::uint8_t* row) {
  WinPattern pattern;
  if (!table_.empty()) {
    const std::int32_t* counts = &table_[static_cast<std::size_t>(space_.Code(row)) * 6];
    for (int e = 0; e < 6; ++e) pattern.c[static_cast<std::size_t>(e)] = counts[e];
  }
  for (std::size_t i = 0; i < loose_.size(); i += games_) {
    int differing = 0;
    for (std::size_t g = 0; g < games_ && differing < 6; ++g) {
      differing += loose_[i + g] != row[g] ? 1 : 0;
    }
    if (differing < 6) ++pattern.c[static_cast<std::size_t>(differing)];
  }
  looseWork_ += loose_.size() / games_;
  if (poll_ != nullptr) poll_->Add(AbortPoll::kCaseWork + loose_.size() / games_);
  return pattern;
}

void PatternCounter::Settle() {
  if (looseWork_ > transformCost_) Rebuild();
}

void PatternCounter::Add(std::span<const std::uint8_t> row) {
  loose_.insert(loose_.end(), row.begin(), row.end());
}

}  // namespace sorvanta

#pragma once

// The covering engines behind the smallest system: the candidates as a set to be covered, a
// greedy with exact gains, the removal of redundant rows and a local search with row weights.

#include <algorithm>
#include <array>
#include <bit>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <random>
#include <span>
#include <vector>

#include "core/compute/row_space.h"
#include "core/model/tip_system.h"

namespace sorvanta {

class Progress;

namespace smallest {

// Codes and digits of rows in a RowSpace, from a table per game (the space's own coding divides).
class RowCoder {
 public:
  RowCoder(const RowSpace& space, const RowSpace::SignSets& signs);
  // The signs that occur per game, in one pass over the rows.
  static RowSpace::SignSets SignsOf(const TipSystem& system);

  std::uint32_t Code(const std::uint8_t* row) const {
    std::uint32_t code = 0;
    for (int g = 0; g < games_; ++g) code += code_[static_cast<std::size_t>(g)][row[g]];
    return code;
  }
  std::uint32_t Digits(const std::uint8_t* row) const {
    std::uint32_t digits = 0;
    for (int g = 0; g < games_; ++g) digits |= digits_[static_cast<std::size_t>(g)][row[g]];
    return digits;
  }

 private:
  int games_ = 0;
  std::array<std::array<std::uint32_t, 3>, kMaxGames> code_{};
  std::array<std::array<std::uint32_t, 3>, kMaxGames> digits_{};
};

// The distinct candidates ("elements"), numbered in the order of their first occurrence, placed
// in the product space of the signs they use. A row of the result is always an element, so it
// passes the filters as the candidate did.
class CandidateSpace {
 public:
  // The rows must hold signs 0..2 and at most kMaxGames games.
  explicit CandidateSpace(const TipSystem& candidates);

  std::uint32_t Count() const { return static_cast<std::uint32_t>(codes_.size()); }
  const RowSpace& Space() const { return space_; }
  // Every point of the space is a candidate: the candidates are a whole product of tips.
  bool Whole() const { return Count() == space_.Size(); }
  std::uint32_t Code(std::uint32_t e) const { return codes_[e]; }
  std::uint32_t DigitsOf(std::uint32_t e) const { return digits_[e]; }
  // Where the element first stands among the candidates.
  std::size_t Position(std::uint32_t e) const { return positions_[e]; }
  // The element at a point of the space, or -1.
  std::int32_t At(std::uint32_t code) const { return at_[code]; }
  std::uint64_t BallSize(int radius) const {
    return balls_[static_cast<std::size_t>(std::clamp(radius, 0, kMaxGames))];
  }

  int Distance(std::uint32_t a, std::uint32_t b) const {
    const std::uint32_t x = digits_[a] ^ digits_[b];
    return std::popcount((x | (x >> 1)) & 0x55555555u);
  }

  // Calls visit(element) for every element within radius of element e, e included. Small
  // candidate sets in large spaces are scanned; otherwise the ball is walked point by point.
  template <class Visit>
  void ForEachNear(std::uint32_t e, int radius, Visit&& visit) const {
    if (BallSize(radius) > 2ull * Count()) {
      for (std::uint32_t x = 0; x < Count(); ++x) {
        if (Distance(e, x) <= radius) visit(x);
      }
      return;
    }
    space_.ForEachInBall(codes_[e], digits_[e], radius, [&](std::uint32_t code) {
      const std::int32_t x = at_[code];
      if (x >= 0) visit(static_cast<std::uint32_t>(x));
    });
  }

 private:
  CandidateSpace(const TipSystem& candidates, const RowSpace::SignSets& signs);

  RowSpace space_;
  std::array<std::uint64_t, kMaxGames + 1> balls_{};
  std::vector<std::uint32_t> codes_;
  std::vector<std::uint32_t> digits_;
  std::vector<std::uint32_t> positions_;  // a system of 2^32 rows would not fit in memory
  std::vector<std::int32_t> at_;
};

// When a phase has to stop: the user's abort (which stays), and in the search the end of the
// time budget. Asked after a bounded amount of work, so that "Abbruch" is heard quickly without
// a question per step; each question also shows the share of the budget used.
class StopWatch {
 public:
  using Clock = std::chrono::steady_clock;
  // With steps above 0 the budget is the step count and the clock is never looked at.
  StopWatch(Progress& progress, Clock::time_point start, double seconds, std::uint64_t steps);

  // Counts work; every so often asks whether to stop. Returns true once stopped.
  bool Tick(std::uint64_t work = 1) {
    work_ += work;
    if (work_ < kAskEvery) return stopped_;
    work_ = 0;
    return Ask();
  }
  bool Ask();
  void CountStep() { ++stepsDone_; }
  // The deadline stops only the search; the first cover is always completed.
  void UseDeadline(bool use) { useDeadline_ = use; }
  bool Aborted() const { return aborted_; }
  bool PastDeadline() const { return steps_ == 0 && Clock::now() >= deadline_; }
  Progress& Reporter() { return progress_; }

 private:
  static constexpr std::uint64_t kAskEvery = 1u << 15;
  Progress& progress_;
  Clock::time_point start_;
  Clock::time_point deadline_;
  std::uint64_t steps_;
  std::uint64_t stepsDone_ = 0;
  std::uint64_t work_ = 0;
  bool useDeadline_ = false;
  bool aborted_ = false;
  bool stopped_ = false;
};

// Greedy with exact gains: each element's count of still uncovered elements within d, kept
// exact by decrements as rows are chosen, in a bucket queue. The fixed element (if any) is chosen
// first. Returns the chosen elements in the order chosen, or nothing when stopped.
std::optional<std::vector<std::uint32_t>> GreedyCover(const CandidateSpace& space, int d,
                                                      std::optional<std::uint32_t> fixed,
                                                      StopWatch& watch);

// Drops rows whose every element is covered by another row as well; rows that cover the fewest
// elements go first, the fixed element stays.
void RemoveRedundant(const CandidateSpace& space, int d, std::optional<std::uint32_t> fixed,
                     std::vector<std::uint32_t>& rows);

// Row-weighting local search for unicost set cover (after Gao, Weise, Li, Yao 2015): the size
// stays fixed while a row near a random uncovered element enters and a row of least loss leaves;
// uncovered elements gain weight each step. The two rows are chosen together, the leaving row's
// loss net of what the entering row covers too: with the loss alone, large covers drift into
// thousands of uncovered elements. Every full cover is kept and the search goes on with one row
// fewer. Deterministic for a seed and a number of steps.
class RowWeightingSearch {
 public:
  // start must cover every element; fixed, when given, must be one of its rows.
  RowWeightingSearch(const CandidateSpace& space, int d, std::span<const std::uint32_t> start,
                     std::optional<std::uint32_t> fixed, std::uint64_t seed);

  // Runs up to maxSteps steps (or until stopped). improved(size) is called on every smaller
  // cover. Returns the number of steps made.
  template <class Improved>
  std::uint64_t Run(std::uint64_t maxSteps, StopWatch& watch, Improved&& improved);

  // The smallest cover found (the start if none was smaller).
  const std::vector<std::uint32_t>& Best() const { return best_; }
  // No cover can be smaller than the space's points over the largest ball.
  bool AtLowerBound() const { return best_.size() <= lowerBound_; }

 private:
  // One more row; keeps counts, scores and the uncovered list exact.
  void Add(std::uint32_t t);
  void Remove(std::uint32_t s);
  void RaiseWeights();
  // A chosen row that uncovers fewest elements when it leaves (then: least weight, oldest),
  // other than the one given; the fixed row never.
  std::optional<std::uint32_t> LeastLoss(std::optional<std::uint32_t> except) const;
  void KeepBest();
  bool Step();  // one exchange; false when nothing can be exchanged

  // Indexed binary heap of the chosen rows (except the fixed one) keyed by their loss.
  bool HeapLess(std::uint32_t a, std::uint32_t b) const {
    if (unique_[a] != unique_[b]) return unique_[a] < unique_[b];
    if (score_[a] != score_[b]) return score_[a] < score_[b];
    return stamp_[a] < stamp_[b];
  }
  void HeapPush(std::uint32_t s);
  void HeapErase(std::uint32_t s);
  void HeapFix(std::uint32_t s);
  void SiftUp(std::size_t i);
  void SiftDown(std::size_t i);

  static constexpr std::uint32_t kNone = 0xffffffffu;

  const CandidateSpace& space_;
  int d_;
  std::optional<std::uint32_t> fixed_;
  std::mt19937_64 random_;
  std::uint64_t step_ = 0;
  std::size_t lowerBound_ = 1;
  std::uint64_t stepWork_ = 1;  // elements walked per ball, for the stop watch

  std::vector<std::uint32_t> weight_;    // per element
  std::vector<std::uint16_t> count_;     // chosen rows within d, per element
  std::vector<std::uint32_t> coverXor_;  // xor of those rows: the one row when count is 1
  std::vector<std::int64_t> score_;      // chosen: loss; otherwise: gain (both weighted)
  std::vector<std::uint16_t> unique_;    // chosen: elements covered by no other chosen row
  std::vector<std::uint32_t> stamp_;     // step of the last change
  std::vector<std::uint8_t> chosen_;
  std::vector<std::uint32_t> uncovered_;  // the uncovered elements, unordered
  std::vector<std::uint32_t> uncoveredAt_;
  std::vector<std::uint32_t> heap_;
  std::vector<std::uint32_t> heapAt_;
  std::size_t size_ = 0;  // rows chosen now
  std::uint32_t lastAdded_ = kNone;
  std::uint32_t lastRemoved_ = kNone;
  std::vector<std::uint32_t> adders_;  // scratch of Step
  struct Shared {
    std::uint32_t row;
    std::uint32_t weight;
    friend bool operator<(const Shared& a, const Shared& b) { return a.row < b.row; }
  };
  std::vector<Shared> shared_;  // scratch of Step
  std::vector<std::uint32_t> best_;
};

template <class Improved>
std::uint64_t RowWeightingSearch::Run(std::uint64_t maxSteps, StopWatch& watch,
                                      Improved&& improved) {
  std::uint64_t done = 0;
  while (done < maxSteps && !AtLowerBound()) {
    while (uncovered_.empty()) {
      if (size_ < best_.size()) {
        KeepBest();
        improved(best_.size());
        if (AtLowerBound()) return done;
      }
      const auto s = LeastLoss(std::nullopt);
      if (!s) return done;  // nothing left to take away
      Remove(*s);
    }
    if (!Step()) return done;
    ++done;
    watch.CountStep();
    if (watch.Tick(stepWork_ * (2 + uncovered_.size()))) break;
  }
  return done;
}

}  // namespace smallest
}  // namespace sorvanta

#include "core/compute/guarantee.h"

#include <algorithm>

#include "core/compute/progress.h"

namespace sorvanta {

CoverIndex::CoverIndex(const TipSystem& candidates, int cap)
    : candidates_(candidates), cap_(static_cast<std::uint8_t>(cap)), space_(candidates) {
  const std::size_t n = candidates.Size();
  codes_.resize(n);
  firstAt_.assign(static_cast<std::size_t>(space_.Size()) + 1, 0);
  for (std::size_t i = 0; i < n; ++i) {
    codes_[i] = space_.Code(candidates.Row(i).data());
    ++firstAt_[codes_[i] + 1];
  }
  for (std::size_t c = 1; c < firstAt_.size(); ++c) firstAt_[c] += firstAt_[c - 1];
  positions_.resize(n);
  std::vector<std::uint32_t> fill(firstAt_.begin(), firstAt_.end() - 1);
  for (std::size_t i = 0; i < n; ++i) positions_[fill[codes_[i]]++] = static_cast<std::uint32_t>(i);
  distance_.assign(space_.Size(), cap_);
  for (int r = 0; r <= 4; ++r) ballSizes_[r] = space_.BallSize(r);
}

bool CoverIndex::IsCovered(int radius, std::size_t position) const {
  const std::uint8_t known = distance_[codes_[position]];
  if (known < cap_) return known <= radius;
  if (radius < cap_) return false;
  const auto row = candidates_.Row(position);
  for (std::size_t chosen : chosen_) {
    if (RowDistance(candidates_.Row(chosen), row) <= radius) return true;
  }
  return false;
}

// Breadth-first from the new row over the points it brings closer (up to the cap); a point is
// reached again only when the new row is nearer than every row chosen before.
void CoverIndex::Choose(std::size_t position) {
  chosen_.push_back(position);
  const std::uint32_t code = codes_[position];
  if (distance_[code] == 0) return;
  distance_[code] = 0;
  queue_.clear();
  queue_.push_back(RowSpace::Queued(code, space_.Digits(code)));
  space_.SpreadDistances(distance_, queue_, cap_);
}

void CoverIndex::PositionsNear(std::size_t of, int radius, std::size_t after, std::size_t upTo,
                               std::vector<std::size_t>& out) const {
  out.clear();
  if (upTo <= after) return;
  const std::uint64_t span = upTo - after;
  if (ballSizes_[radius] < span) {
    const std::uint32_t code = codes_[of];
    space_.ForEachInBall(code, space_.Digits(code), radius, [&](std::uint32_t c) {
      for (std::uint32_t i = firstAt_[c]; i < firstAt_[c + 1]; ++i) {
        const std::size_t p = positions_[i];
        if (p > after && p <= upTo) out.push_back(p);
      }
    });
    std::sort(out.begin(), out.end());
  } else {
    const auto reference = candidates_.Row(of);
    for (std::size_t p = after + 1; p <= upTo; ++p) {
      if (RowDistance(candidates_.Row(p), reference) <= radius) out.push_back(p);
    }
  }
}

std::size_t FindReplacement(std::size_t f, std::size_t b, int d, const CoverIndex& index,
                            std::vector<std::size_t>& scratch) {
  index.PositionsNear(f, d, f, b, scratch);
  std::size_t current = f;
  int k = 0;
  for (std::size_t p : scratch) {
    if (!index.IsCovered(2 * d + k, p)) {
      current = p;
      ++k;
    }
  }
  return current;
}

// How far beyond 2d the distances are kept exactly; larger radii are rare questions.
constexpr int kExactBeyondDouble = 2;

bool ReduceToGuarantee(TipSystem& system, int d, Progress& progress) {
  const std::size_t n = system.Size();
  std::vector<std::size_t> chosen;
  // The bar still stands where the expansion left it; the reduction starts it afresh.
  progress.Advance(0, n);
  bool aborted = progress.ShouldAbort();
  if (!aborted && n > 0) {
    CoverIndex index(system, 2 * d + kExactBeyondDouble);
    std::vector<std::size_t> scratch;
    auto choose = [&](std::size_t position) {
      chosen.push_back(position);
      index.Choose(position);
      if (chosen.size() % 10 == 0) progress.Report(chosen.size());
    };
    // Positions are kept signed: the back position runs below 0 when it meets the front.
    const auto last = static_cast<long long>(n) - 1;
    const long long half = static_cast<long long>(n / 2);
    long long f = 0;
    long long b = last;
    bool frontTurn = true;
    bool frontOpen = true;
    bool backOpen = true;
    // The share is the candidates both walks have passed. They overlap by up to two candidates
    // around the middle, so the sum is capped at n; it is n once both walks are closed.
    auto advance = [&] {
      progress.Advance(std::min(n, static_cast<std::size_t>(f + (last - b))), n);
    };
    // As with the message loop of a window: each step first serves pending events (where the
    // user may press "Abbruch") and is then carried out; the request is heard before the next.
    while (true) {
      // The front stops at the last candidate even where half + 1 lies beyond it.
      while (f <= half + 1 && f <= last && frontTurn && !aborted) {
        advance();
        aborted = progress.ShouldAbort();
        if (!index.IsCovered(d, static_cast<std::size_t>(f))) {
          choose(FindReplacement(static_cast<std::size_t>(f),
                                 static_cast<std::size_t>(std::max(b, f)), d, index, scratch));
          frontTurn = false;
        }
        ++f;
      }
      if (f > half || f > last) {
        frontTurn = false;
        frontOpen = false;
      }
      while (half <= b && !frontTurn && !aborted) {
        advance();
        aborted = progress.ShouldAbort();
        if (!index.IsCovered(d, static_cast<std::size_t>(b))) {
          choose(static_cast<std::size_t>(b));
          frontTurn = true;
        }
        --b;
      }
      if (half > b) {
        frontTurn = true;
        backOpen = false;
      }
      aborted = aborted || progress.ShouldAbort();
      if (aborted || (!frontOpen && !backOpen)) break;
    }
    advance();
  }
  TipSystem result(system.RowLength());
  result.Reserve(chosen.size());
  for (std::size_t position : chosen) result.Append(system.Row(position));
  system = std::move(result);
  return aborted;
}

}  // namespace sorvanta

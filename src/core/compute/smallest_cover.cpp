/*
 * Picks a small set of candidate rows such that every distinct candidate lies within d differing
 * games of a picked one. CandidateSpace dedupes the candidates and places them as codes in the
 * product space of the signs they use, with RowCoder building those codes. GreedyCover builds a
 * first cover from exact gains, and RemoveRedundant thins it. RowWeightingSearch then swaps rows
 * at a fixed size to look for smaller covers. StopWatch is ticked with the work done so that
 * aborts and deadlines are checked in bounded slices.
 */
#include "core/compute/smallest_cover.h"

#include <algorithm>
#include <numeric>

#include "core/compute/progress.h"

namespace sorvanta::smallest {

// Bit s of signs[g] is set when any row holds sign s in game g, so each entry is a mask below 8.
RowSpace::SignSets RowCoder::SignsOf(const TipSystem& system) {
  RowSpace::SignSets signs{};
  const auto games = static_cast<std::size_t>(system.RowLength());
  const std::uint8_t* bytes = system.Bytes().data();
  for (std::size_t i = 0; i < system.Size(); ++i) {
    for (std::size_t g = 0; g < games; ++g) signs[g] |= 1u << bytes[i * games + g];
  }
  return signs;
}

// Present signs are renumbered densely in sign order. For a game using signs {0,2} on axis 1 with
// stride 3, sign 0 gets code 0 and digits 0, while sign 2 gets code 3 and digits 1<<2. Games not
// among the axes keep the zeroed tables and add nothing.
RowCoder::RowCoder(const RowSpace& space, const RowSpace::SignSets& signs) : games_(space.Games()) {
  const auto& axes = space.Axes();
  for (std::size_t a = 0; a < axes.size(); ++a) {
    const std::size_t g = axes[a].game;
    std::uint32_t digit = 0;
    for (std::uint32_t sign = 0; sign < 3; ++sign) {
      if (!(signs[g] & (1u << sign))) continue;
      code_[g][sign] = digit * axes[a].stride;
      digits_[g][sign] = digit << (2 * a);
      ++digit;
    }
  }
}

// SignsOf runs first so that the space and the coder are built from the same masks.
CandidateSpace::CandidateSpace(const TipSystem& candidates)
    : CandidateSpace(candidates, RowCoder::SignsOf(candidates)) {}

CandidateSpace::CandidateSpace(const TipSystem& candidates, const RowSpace::SignSets& signs)
    : space_(candidates.RowLength(), signs) {
  const RowCoder coder(space_, signs);
  // Ball sizes are cached for every radius, so BallSize becomes a table lookup that clamps its
  // radius.
  for (int r = 0; r <= kMaxGames; ++r) balls_[static_cast<std::size_t>(r)] = space_.BallSize(r);
  at_.assign(space_.Size(), -1);
  const std::size_t n = candidates.Size();
  // The number of distinct elements can exceed neither the row count nor the number of points.
  codes_.reserve(std::min<std::size_t>(n, space_.Size()));
  digits_.reserve(codes_.capacity());
  positions_.reserve(codes_.capacity());
  for (std::size_t i = 0; i < n; ++i) {
    const std::uint8_t* row = candidates.Row(i).data();
    const std::uint32_t code = coder.Code(row);
    if (at_[code] >= 0) continue;  // a repeated row is one element
    at_[code] = static_cast<std::int32_t>(codes_.size());
    codes_.push_back(code);
    digits_.push_back(coder.Digits(row));
    positions_.push_back(static_cast<std::uint32_t>(i));
  }
}

// A negative budget is treated as zero, which puts the deadline at start.
StopWatch::StopWatch(Progress& progress, Clock::time_point start, double seconds,
                     std::uint64_t steps)
    : progress_(progress),
      start_(start),
      deadline_(start + std::chrono::duration_cast<Clock::duration>(
                            std::chrono::duration<double>(std::max(0.0, seconds)))),
      steps_(steps) {}

// The abort flag is sticky, so one abort is enough to keep every later call stopped.
bool StopWatch::Ask() {
  if (!aborted_ && progress_.ShouldAbort()) aborted_ = true;
  if (steps_ > 0) {
    progress_.Advance(std::min(stepsDone_, steps_), steps_);
  } else {
    // The total is at least 1 ms, so a zero budget still reports a valid share. The time used is
    // clamped so it never shows past the total.
    const auto total = std::max<std::int64_t>(
        1, std::chrono::duration_cast<std::chrono::milliseconds>(deadline_ - start_).count());
    const auto used =
        std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start_).count();
    progress_.Advance(static_cast<std::size_t>(std::clamp<std::int64_t>(used, 0, total)),
                      static_cast<std::size_t>(total));
  }
  // In step mode PastDeadline is false, so only an abort stops a step-bounded run.
  stopped_ = aborted_ || (useDeadline_ && PastDeadline());
  return stopped_;
}

namespace {

// For every point of the space the number of candidates within d of it, axis after axis: after
// the axes done so far, near[j][p] counts the candidates that differ from p in exactly j of
// them and agree elsewhere. Far cheaper than a ball walk per candidate when the ball is large.
std::vector<std::uint32_t> CandidatesWithin(const CandidateSpace& space, int d) {
  const RowSpace& rows = space.Space();
  const std::size_t size = rows.Size();
  // The line buffer below holds three digits and five levels, so d + 1 must not exceed 5 here.
  const auto levels = static_cast<std::size_t>(d) + 1;
  std::vector<std::uint16_t> near(levels * size, 0);
  // Level 0 starts as an indicator of the candidates; codes are distinct because the elements are
  // deduplicated.
  for (std::uint32_t e = 0; e < space.Count(); ++e) near[space.Code(e)] = 1;
  for (const RowSpace::Axis& axis : rows.Axes()) {
    const std::size_t stride = axis.stride;
    const std::size_t block = stride * axis.digits;
    for (std::size_t base = 0; base < size; base += block) {
      for (std::size_t low = 0; low < stride; ++low) {
        // One line of the axis: its points differ only there.
        std::array<std::array<std::uint16_t, 5>, 3> old{};
        // The old values are copied first, so the updates along this line read only the counts
        // from before this axis.
        for (std::size_t v = 0; v < axis.digits; ++v) {
          for (std::size_t j = 0; j < levels; ++j)
            old[v][j] = near[j * size + base + low + v * stride];
        }
        for (std::size_t v = 0; v < axis.digits; ++v) {
          // Level 0 stays as it is. For one 3-digit axis with a candidate at digit 0, level 1
          // becomes [0,1,1], so within for d=1 is [1,1,1].
          for (std::size_t j = 1; j < levels; ++j) {
            std::uint32_t sum = old[v][j];
            for (std::size_t u = 0; u < axis.digits; ++u) {
              if (u != v) sum += old[u][j - 1];
            }
            near[j * size + base + low + v * stride] = static_cast<std::uint16_t>(sum);
          }
        }
      }
    }
  }
  std::vector<std::uint32_t> within(size, 0);
  // Counts at distance greater than d are never formed, so summing levels 0..d gives exactly the
  // candidates within d.
  for (std::size_t j = 0; j < levels; ++j) {
    for (std::size_t p = 0; p < size; ++p) within[p] += near[j * size + p];
  }
  return within;
}

}  // namespace

std::optional<std::vector<std::uint32_t>> GreedyCover(const CandidateSpace& space, int d,
                                                      std::optional<std::uint32_t> fixed,
                                                      StopWatch& watch) {
  const std::uint32_t n = space.Count();
  const RowSpace& rows = space.Space();
  // Few candidates in a large space are scanned; otherwise balls are walked over all points and
  // gains are kept per point, which spares a look-up per point.
  const bool sparse = space.BallSize(d) > 2ull * n;
  // This is the cost of one ball walk, the smaller of a scan over n and a ball walk; it is charged
  // per newly covered element.
  const std::uint64_t ballWork = std::min<std::uint64_t>(space.BallSize(d), n);
  std::vector<std::uint32_t> gain;
  if (sparse) {
    // In the sparse case gains are only filled at candidate codes, and only those are ever read.
    gain.assign(rows.Size(), 0);
    for (std::uint32_t e = 0; e < n; ++e) {
      space.ForEachNear(e, d, [&](std::uint32_t) { ++gain[space.Code(e)]; });
    }
  } else {
    gain = CandidatesWithin(space, d);
  }
  // In the sparse case only candidate points are decremented. In the dense case every point of the
  // ball is, which keeps the table exact without an at_ look-up.
  auto forEachPointNear = [&](std::uint32_t x, auto&& visit) {
    if (sparse) {
      space.ForEachNear(x, d, [&](std::uint32_t y) { visit(space.Code(y)); });
    } else {
      rows.ForEachInBall(space.Code(x), space.DigitsOf(x), d, visit);
    }
  };

  // Buckets by gain, looked at from the top. A gain only falls, so an element found in a bucket
  // above its gain is moved down then; the earliest candidate comes first among equal gains.
  std::uint32_t top = 0;
  // top is the highest starting gain, so every element's bucket index lies within range.
  for (std::uint32_t e = 0; e < n; ++e) top = std::max(top, gain[space.Code(e)]);
  std::vector<std::vector<std::uint32_t>> buckets(top + 1);
  // Elements are pushed in reverse and popped from the back, which makes the lowest index come out
  // first.
  for (std::uint32_t e = n; e-- > 0;) buckets[gain[space.Code(e)]].push_back(e);

  std::vector<std::uint8_t> covered(n, 0);
  std::uint32_t uncovered = n;
  std::vector<std::uint32_t> chosen;
  bool stopped = false;
  // Each element newly covered lowers the gain of every point near it by one, since no point gains
  // it any more. Choosing e also covers e itself, so its own gain falls to 0.
  auto choose = [&](std::uint32_t e) {
    chosen.push_back(e);
    space.ForEachNear(e, d, [&](std::uint32_t x) {
      if (covered[x]) return;
      covered[x] = 1;
      --uncovered;
      forEachPointNear(x, [&](std::uint32_t point) { --gain[point]; });
      // Tick is evaluated first so work is still counted after a stop. The walk completes and the
      // outer loop exits afterwards.
      stopped = watch.Tick(ballWork) || stopped;
    });
  };
  // The fixed element is still in its bucket, but it has gain 0 when popped, so it is dropped and
  // never chosen twice.
  if (fixed) choose(*fixed);
  while (uncovered > 0 && !stopped) {
    while (buckets[top].empty()) --top;
    // An uncovered element counts itself, so its gain is at least 1 and it has not left the
    // buckets. This keeps the empty-bucket scan above from running below 0.
    const std::uint32_t e = buckets[top].back();
    buckets[top].pop_back();
    const std::uint32_t now = gain[space.Code(e)];
    // A stale entry is moved to its true gain. Gain 0 means everything near it is already covered,
    // so it is discarded.
    if (now < top) {
      if (now > 0) buckets[now].push_back(e);
      continue;
    }
    choose(e);
  }
  // A partial cover is never returned.
  if (stopped) return std::nullopt;
  return chosen;
}

// Rows are element indices. count and reach are filled in one pass over each row's ball.
void RemoveRedundant(const CandidateSpace& space, int d, std::optional<std::uint32_t> fixed,
                     std::vector<std::uint32_t>& rows) {
  std::vector<std::uint16_t> count(space.Count(), 0);
  std::vector<std::uint32_t> reach(rows.size(), 0);
  for (std::size_t i = 0; i < rows.size(); ++i) {
    space.ForEachNear(rows[i], d, [&](std::uint32_t x) {
      ++count[x];
      ++reach[i];
    });
  }
  // The stable sort keeps the input order among rows of equal reach, so the result is
  // deterministic.
  std::vector<std::size_t> order(rows.size());
  std::iota(order.begin(), order.end(), std::size_t{0});
  std::stable_sort(order.begin(), order.end(),
                   [&](std::size_t a, std::size_t b) { return reach[a] < reach[b]; });
  std::vector<bool> drop(rows.size(), false);
  for (std::size_t i : order) {
    if (fixed && rows[i] == *fixed) continue;
    bool redundant = true;
    // Checks run against the current counts, so dropping rows one by one never leaves an element
    // uncovered. Of two equal rows one survives.
    space.ForEachNear(rows[i], d, [&](std::uint32_t x) { redundant = redundant && count[x] >= 2; });
    if (!redundant) continue;
    drop[i] = true;
    space.ForEachNear(rows[i], d, [&](std::uint32_t x) { --count[x]; });
  }
  std::size_t out = 0;
  // Compaction keeps the survivors in their original order.
  for (std::size_t i = 0; i < rows.size(); ++i) {
    if (!drop[i]) rows[out++] = rows[i];
  }
  rows.resize(out);
}

// The lower bound rounds up: with n=100 and a ball of 7 it is 15.
RowWeightingSearch::RowWeightingSearch(const CandidateSpace& space, int d,
                                       std::span<const std::uint32_t> start,
                                       std::optional<std::uint32_t> fixed, std::uint64_t seed)
    : space_(space), d_(d), fixed_(fixed), random_(seed) {
  const std::uint32_t n = space.Count();
  const std::uint64_t ball = std::max<std::uint64_t>(1, space.BallSize(d));
  lowerBound_ = static_cast<std::size_t>((n + ball - 1) / ball);
  stepWork_ = std::min<std::uint64_t>(ball, n);
  weight_.assign(n, 1);
  count_.assign(n, 0);
  coverXor_.assign(n, 0);
  score_.assign(n, 0);
  unique_.assign(n, 0);
  stamp_.assign(n, 0);
  chosen_.assign(n, 0);
  uncoveredAt_.assign(n, kNone);
  heapAt_.assign(n, kNone);
  for (std::uint32_t s : start) {
    // Repeated start rows are counted once.
    if (chosen_[s]) continue;
    chosen_[s] = 1;
    ++size_;
    space.ForEachNear(s, d, [&](std::uint32_t x) {
      ++count_[x];
      coverXor_[x] ^= s;
    });
  }
  // An element covered once charges its weight to its sole row's loss, found through coverXor_. An
  // uncovered one adds its weight to the gain of every row near it, none of which can be chosen.
  for (std::uint32_t x = 0; x < n; ++x) {
    if (count_[x] == 1) {
      score_[coverXor_[x]] += weight_[x];
      ++unique_[coverXor_[x]];
    } else if (count_[x] == 0) {
      uncoveredAt_[x] = static_cast<std::uint32_t>(uncovered_.size());
      uncovered_.push_back(x);
      space.ForEachNear(x, d, [&](std::uint32_t y) { score_[y] += weight_[x]; });
    }
  }
  // best_ is filled in element order. The fixed row is kept out of the heap, so it can never be
  // picked to leave.
  for (std::uint32_t s = 0; s < n; ++s) {
    if (chosen_[s]) {
      best_.push_back(s);
      if (!(fixed_ && *fixed_ == s)) HeapPush(s);
    }
  }
}

// The heap holds every chosen row except the fixed one, so together they make up the current
// cover.
void RowWeightingSearch::KeepBest() {
  best_.clear();
  best_.reserve(size_);
  if (fixed_ && chosen_[*fixed_]) best_.push_back(*fixed_);
  best_.insert(best_.end(), heap_.begin(), heap_.end());
}

// A previously uncovered x becomes covered only by t, so its weight moves from the gains of its
// neighbours to t's loss. An x that had one cover v is now shared, so it leaves v's loss.
void RowWeightingSearch::Add(std::uint32_t t) {
  chosen_[t] = 1;
  stamp_[t] = static_cast<std::uint32_t>(step_);
  std::int64_t loss = 0;
  std::uint16_t unique = 0;
  space_.ForEachNear(t, d_, [&](std::uint32_t x) {
    if (count_[x] == 0) {
      ++unique;
      const std::uint32_t at = uncoveredAt_[x];
      // The uncovered list is updated by swap-with-last, and uncoveredAt_ is kept pointing at each
      // entry's slot.
      uncovered_[at] = uncovered_.back();
      uncoveredAt_[uncovered_[at]] = at;
      uncovered_.pop_back();
      uncoveredAt_[x] = kNone;
      const std::uint32_t w = weight_[x];
      // This walk also lowers score_[t], which the assignment after the walk overwrites.
      space_.ForEachNear(x, d_, [&](std::uint32_t y) { score_[y] -= w; });
      loss += w;
    } else if (count_[x] == 1) {
      const std::uint32_t v = coverXor_[x];
      score_[v] -= weight_[x];
      --unique_[v];
      if (heapAt_[v] != kNone) HeapFix(v);
    }
    ++count_[x];
    coverXor_[x] ^= t;
  });
  // t's score and unique count are set before HeapPush, so it sifts on its final key.
  score_[t] = loss;
  unique_[t] = unique;
  ++size_;
  if (!(fixed_ && *fixed_ == t)) HeapPush(t);
}

// s leaves the heap before its score turns from loss into gain, so the heap never orders on a
// changed key.
void RowWeightingSearch::Remove(std::uint32_t s) {
  HeapErase(s);
  chosen_[s] = 0;
  stamp_[s] = static_cast<std::uint32_t>(step_);
  --size_;
  std::int64_t gain = 0;
  space_.ForEachNear(s, d_, [&](std::uint32_t x) {
    --count_[x];
    coverXor_[x] ^= s;
    if (count_[x] == 0) {
      uncoveredAt_[x] = static_cast<std::uint32_t>(uncovered_.size());
      uncovered_.push_back(x);
      const std::uint32_t w = weight_[x];
      space_.ForEachNear(x, d_, [&](std::uint32_t y) { score_[y] += w; });
      gain += w;
    } else if (count_[x] == 1) {
      // After the xor, coverXor_ names the one remaining row, which now alone covers x.
      const std::uint32_t v = coverXor_[x];
      score_[v] += weight_[x];
      ++unique_[v];
      if (heapAt_[v] != kNone) HeapFix(v);
    }
  });
  // The walks above also raised s itself once per element it left uncovered.
  score_[s] = gain;
}

// Rows near an uncovered element are never chosen, so only gains rise. Heap keys stay unchanged
// and no HeapFix is needed.
void RowWeightingSearch::RaiseWeights() {
  for (std::uint32_t x : uncovered_) {
    ++weight_[x];
    space_.ForEachNear(x, d_, [&](std::uint32_t y) { ++score_[y]; });
  }
}

// If the root is excluded, the next least entry of a binary heap is one of its two children. The
// result is nothing when the heap holds no other row.
std::optional<std::uint32_t> RowWeightingSearch::LeastLoss(
    std::optional<std::uint32_t> except) const {
  if (heap_.empty()) return std::nullopt;
  if (!except || heap_[0] != *except) return heap_[0];
  std::optional<std::uint32_t> pick;
  for (std::size_t i : {std::size_t{1}, std::size_t{2}}) {
    if (i < heap_.size() && (!pick || HeapLess(heap_[i], *pick))) pick = heap_[i];
  }
  return pick;
}

// One exchange at the size reached: a random uncovered element, a row near it to enter and a row
// to leave, chosen together. A row leaving uncovers only the elements the entering row does not
// cover as well, so rows near the entering one are valued by that difference and the rest by
// their loss alone (the least of them is the heap's top). The exchange that leaves the fewest
// elements uncovered wins; among those the weights decide, then the age of the rows. Only the
// best-gaining entering rows are looked at when the ball is large.
bool RowWeightingSearch::Step() {
  constexpr std::size_t kMostAdders = 48;
  ++step_;
  // Run calls Step only while some element is uncovered, so the modulo never divides by 0.
  const std::uint32_t e = uncovered_[random_() % uncovered_.size()];
  adders_.clear();
  space_.ForEachNear(e, d_, [&](std::uint32_t y) {
    // Adders are unchosen, since any chosen row near e would cover it. The row just removed is
    // held back from re-entering at once.
    if (y != lastRemoved_) adders_.push_back(y);
  });
  // The walk includes e, so the list is empty only when e was itself the last row removed.
  if (adders_.empty()) adders_.push_back(lastRemoved_);
  if (adders_.size() > kMostAdders) {
    // Only the 48 highest gains are kept, with ties going to the lower index, which keeps the
    // choice deterministic.
    std::nth_element(adders_.begin(), adders_.begin() + kMostAdders, adders_.end(),
                     [&](std::uint32_t a, std::uint32_t b) {
                       return score_[a] != score_[b] ? score_[a] > score_[b] : a < b;
                     });
    adders_.resize(kMostAdders);
  }
  // The row just added is barred from leaving at once.
  const std::optional<std::uint32_t> far =
      LeastLoss(lastAdded_ == kNone ? std::nullopt : std::optional(lastAdded_));
  struct Move {
    std::uint32_t add = kNone;
    std::uint32_t drop = kNone;
    std::int64_t uncovered = 0;  // change in the number of covered elements
    std::int64_t weighted = 0;   // change in their weight
  } best;
  auto consider = [&](const Move& m) {
    if (best.add == kNone || m.uncovered > best.uncovered ||
        (m.uncovered == best.uncovered &&
         (m.weighted > best.weighted ||
          (m.weighted == best.weighted &&
           (stamp_[m.add] < stamp_[best.add] ||
            (m.add == best.add && m.drop != kNone && stamp_[m.drop] < stamp_[best.drop])))))) {
      best = m;
    }
  };
  for (std::uint32_t t : adders_) {
    shared_.clear();
    std::int64_t gain = 0;
    space_.ForEachNear(t, d_, [&](std::uint32_t x) {
      if (count_[x] == 0) {
        ++gain;
      } else if (count_[x] == 1) {
        // Elements covered only by some row v are gathered here; if v leaves while t enters, they
        // stay covered.
        shared_.push_back({coverXor_[x], weight_[x]});
      }
    });
    // Sorting groups the entries by row, so each group's count and weight is what t keeps of that
    // row's loss.
    std::sort(shared_.begin(), shared_.end());
    std::int64_t farCount = 0;
    std::int64_t farWeight = 0;
    for (std::size_t i = 0; i < shared_.size();) {
      const std::uint32_t v = shared_[i].row;
      std::int64_t count = 0;
      std::int64_t weight = 0;
      for (; i < shared_.size() && shared_[i].row == v; ++i) {
        ++count;
        weight += shared_[i].weight;
      }
      if (far && v == *far) {
        farCount = count;
        farWeight = weight;
      }
      if (heapAt_[v] == kNone || v == lastAdded_) continue;  // the fixed row, or just entered
      // The new covered count is t's gain, minus v's unique elements, plus those of them t also
      // covers. The weights are combined the same way.
      consider({t, v, gain - unique_[v] + count, score_[t] - score_[v] + weight});
    }
    // far is priced here even when it shares nothing with t, in which case its count and weight
    // stay 0.
    if (far) {
      consider({t, *far, gain - unique_[*far] + farCount, score_[t] - score_[*far] + farWeight});
    } else if (best.add == kNone) {
      consider({t, kNone, gain, score_[t]});  // only the fixed row is chosen: nothing can leave
    }
  }
  // With the drop done first, elements covered by both rows are briefly uncovered and Add covers
  // them again. This keeps the counts exact.
  if (best.drop != kNone) Remove(best.drop);
  Add(best.add);
  lastAdded_ = best.add;
  lastRemoved_ = best.drop;
  RaiseWeights();
  return true;
}

void RowWeightingSearch::HeapPush(std::uint32_t s) {
  heapAt_[s] = static_cast<std::uint32_t>(heap_.size());
  heap_.push_back(s);
  SiftUp(heap_.size() - 1);
}

// A row not in the heap, such as the fixed row, is left alone. Otherwise the last entry fills the
// hole and is moved up or down.
void RowWeightingSearch::HeapErase(std::uint32_t s) {
  const std::uint32_t at = heapAt_[s];
  if (at == kNone) return;
  const std::uint32_t last = heap_.back();
  heap_.pop_back();
  heapAt_[s] = kNone;
  if (last == s) return;
  heap_[at] = last;
  heapAt_[last] = at;
  HeapFix(last);
}

// heapAt_ is read again after SiftUp, so SiftDown starts wherever the row came to rest.
void RowWeightingSearch::HeapFix(std::uint32_t s) {
  SiftUp(heapAt_[s]);
  SiftDown(heapAt_[s]);
}

// Parents are shifted down into a hole and s is written once at the end, with heapAt_ updated for
// every move.
void RowWeightingSearch::SiftUp(std::size_t i) {
  const std::uint32_t s = heap_[i];
  while (i > 0) {
    const std::size_t parent = (i - 1) / 2;
    if (!HeapLess(s, heap_[parent])) break;
    heap_[i] = heap_[parent];
    heapAt_[heap_[i]] = static_cast<std::uint32_t>(i);
    i = parent;
  }
  heap_[i] = s;
  heapAt_[s] = static_cast<std::uint32_t>(i);
}

void RowWeightingSearch::SiftDown(std::size_t i) {
  const std::uint32_t s = heap_[i];
  const std::size_t n = heap_.size();
  while (true) {
    std::size_t child = 2 * i + 1;
    if (child >= n) break;
    // The smaller child is taken, so the parent stays no larger than either child.
    if (child + 1 < n && HeapLess(heap_[child + 1], heap_[child])) ++child;
    if (!HeapLess(heap_[child], s)) break;
    heap_[i] = heap_[child];
    heapAt_[heap_[i]] = static_cast<std::uint32_t>(i);
    i = child;
  }
  heap_[i] = s;
  heapAt_[s] = static_cast<std::uint32_t>(i);
}

}  // namespace sorvanta::smallest

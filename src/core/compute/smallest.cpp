#include "core/compute/smallest.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <string>
#include <utility>

#include "core/compute/expansion.h"
#include "core/compute/guarantee.h"
#include "core/compute/progress.h"
#include "core/compute/row_space.h"
#include "core/compute/smallest_codes.h"
#include "core/compute/smallest_cover.h"
#include "core/texts.h"

namespace sorvanta {

namespace {

using smallest::CandidateSpace;
using Clock = std::chrono::steady_clock;

// Rows the product space can code: at most kMaxGames games, signs 0..2.
bool Codable(const TipSystem& system) {
  if (system.RowLength() < 1 || system.RowLength() > kMaxGames) return system.Empty();
  return std::all_of(system.Bytes().begin(), system.Bytes().end(),
                     [](std::uint8_t b) { return b <= 2; });
}

// With a stored code for a whole product the greedy runs only where the code may be weak (games
// with two tips, onto which the code is projected) and where it is quick: its work grows with
// the candidates times the ball.
constexpr std::uint64_t kGreedyWorkBesideCode = 50'000'000;

bool HasTwoTipGame(const RowSpace& space) {
  return std::any_of(space.Axes().begin(), space.Axes().end(),
                     [](const RowSpace::Axis& axis) { return axis.digits == 2; });
}

// Passes the user's abort through, keeps the budget's share moving in the progress window, and
// stops ReduceToGuarantee as soon as it has chosen as many rows as the cap: from then on it can
// no longer be the smaller system.
class CappedProgress final : public Progress {
 public:
  CappedProgress(smallest::StopWatch& watch, std::size_t cap) : watch_(watch), cap_(cap) {}
  void Report(std::size_t count) override { over_ = over_ || count >= cap_; }
  bool ShouldAbort() override {
    if (over_) return true;
    watch_.Ask();
    return watch_.Aborted();
  }
  bool UserAborted() const { return watch_.Aborted(); }

 private:
  smallest::StopWatch& watch_;
  std::size_t cap_;
  bool over_ = false;
};

// The candidates' rows of the given elements, in the candidates' order.
TipSystem RowsOf(const TipSystem& candidates, const CandidateSpace& space,
                 std::vector<std::uint32_t> elements) {
  std::sort(elements.begin(), elements.end(), [&](std::uint32_t a, std::uint32_t b) {
    return space.Position(a) < space.Position(b);
  });
  TipSystem rows(candidates.RowLength());
  rows.Reserve(elements.size());
  for (std::uint32_t e : elements) rows.Append(candidates.Row(space.Position(e)));
  return rows;
}

std::optional<std::uint32_t> ElementOf(const CandidateSpace& space, const TipSystem& candidates,
                                       std::span<const std::uint8_t> row) {
  if (row.size() != static_cast<std::size_t>(candidates.RowLength())) return std::nullopt;
  if (std::any_of(row.begin(), row.end(), [](std::uint8_t b) { return b > 2; })) {
    return std::nullopt;
  }
  const std::int32_t e = space.At(space.Space().Code(row.data()));
  if (e < 0) return std::nullopt;
  // Codes only see the signs that occur; a sign that never occurs would alias another.
  const auto found = candidates.Row(space.Position(static_cast<std::uint32_t>(e)));
  if (!std::equal(found.begin(), found.end(), row.begin())) return std::nullopt;
  return static_cast<std::uint32_t>(e);
}

// Rows "Garantiesystem" gives for the full system of a plan with three tips in each of 11 to 14
// games (rows), unfiltered, at distance 1 to 4 (columns). Its choices depend on nothing but the
// candidates' positions and the distances between them; the expansion lists the rows by first,
// second and third choices whatever the signs are, and relabelling a game's signs keeps every
// distance: the counts hold for every such plan.
constexpr std::size_t kThreeWayGuaranteeRows[4][4] = {
    {31'255, 3'296, 735, 158},
    {88'929, 8'812, 1'837, 366},
    {260'676, 23'885, 4'475, 834},
    {777'451, 64'847, 11'399, 1'976},
};

}  // namespace

std::optional<std::size_t> KnownGuaranteeRows(const TipSystem& candidates, int d) {
  const int games = candidates.RowLength();
  if (d < 1 || d > 4 || games < 11 || games > kMaxGames) return std::nullopt;
  const auto n = static_cast<std::size_t>(games);
  std::size_t size = 1;
  for (std::size_t g = 0; g < n; ++g) size *= 3;
  if (candidates.Size() != size) return std::nullopt;
  // The plan such a list comes from: each game's tips in the order the rows bring them (the row
  // of first choices, then each game alone on its second and on its third choice).
  TipPlan plan;
  for (std::size_t g = 0; g < n; ++g) {
    plan[g].entries = {{{candidates.Row(0)[g], 3},
                        {candidates.Row(1 + 2 * g)[g], 2},
                        {candidates.Row(2 + 2 * g)[g], 1}}};
    if (!HoldsEachSignOnce(plan[g])) return std::nullopt;
  }
  // The known count holds only for exactly that plan's full system in the expansion's order.
  TipSystem expanded(games);
  expanded.Reserve(size);
  const CompiledFilter none(FilterSettings{}, games, CallerKind::FullSystemPass);
  NoProgress quiet;
  ExpandFullSystem(plan, games, static_cast<std::int32_t>(size), none, expanded, quiet);
  if (expanded != candidates) return std::nullopt;
  return kThreeWayGuaranteeRows[n - 11][static_cast<std::size_t>(d - 1)];
}

bool VerifyCover(const TipSystem& candidates, const TipSystem& system, int d) {
  if (d < 0) return false;
  if (candidates.Empty()) return system.Empty();
  if (system.RowLength() != candidates.RowLength()) return false;
  if (!Codable(candidates) || !Codable(system)) return false;
  const RowSpace::SignSets signs = smallest::RowCoder::SignsOf(candidates);
  const RowSpace space(candidates.RowLength(), signs);
  const smallest::RowCoder coder(space, signs);
  constexpr std::uint32_t kNone = std::numeric_limits<std::uint32_t>::max();
  std::vector<std::uint32_t> codes(candidates.Size());
  std::vector<std::uint32_t> firstAt(space.Size(), kNone);
  for (std::size_t i = 0; i < candidates.Size(); ++i) {
    codes[i] = coder.Code(candidates.Row(i).data());
    if (firstAt[codes[i]] == kNone) firstAt[codes[i]] = static_cast<std::uint32_t>(i);
  }
  // Breadth-first, one distance after the other, from every row of the system at once.
  const auto far = static_cast<std::uint8_t>(std::min(d, 254) + 1);
  std::vector<std::uint8_t> distance(space.Size(), far);
  std::vector<std::uint64_t> level;
  for (std::size_t i = 0; i < system.Size(); ++i) {
    const auto row = system.Row(i);
    for (std::size_t g = 0; g < row.size(); ++g) {
      if (!(signs[g] & (1u << row[g]))) return false;  // a sign no candidate has there
    }
    const std::uint32_t code = coder.Code(row.data());
    if (firstAt[code] == kNone) return false;
    const auto candidate = candidates.Row(firstAt[code]);
    if (!std::equal(row.begin(), row.end(), candidate.begin())) return false;
    if (distance[code] == 0) continue;
    distance[code] = 0;
    level.push_back(RowSpace::Queued(code, coder.Digits(row.data())));
  }
  const auto& axes = space.Axes();
  std::vector<std::uint64_t> next;
  for (int reached = 1; reached <= d && !level.empty(); ++reached) {
    next.clear();
    for (const std::uint64_t queued : level) {
      const auto code = static_cast<std::uint32_t>(queued);
      const auto digits = static_cast<std::uint32_t>(queued >> 32);
      for (std::size_t a = 0; a < axes.size(); ++a) {
        const std::uint32_t own = (digits >> (2 * a)) & 3u;
        for (std::uint32_t v = 0; v < axes[a].digits; ++v) {
          const std::uint32_t point = code + v * axes[a].stride - own * axes[a].stride;
          if (distance[point] <= reached) continue;
          distance[point] = static_cast<std::uint8_t>(reached);
          if (reached < d) {
            next.push_back(RowSpace::Queued(point, (digits & ~(3u << (2 * a))) | (v << (2 * a))));
          }
        }
      }
    }
    level.swap(next);
  }
  return std::all_of(codes.begin(), codes.end(),
                     [&](std::uint32_t code) { return distance[code] <= d; });
}

bool IsWholeProduct(const TipSystem& candidates) {
  if (candidates.Empty() || !Codable(candidates)) return false;
  const RowSpace::SignSets signs = smallest::RowCoder::SignsOf(candidates);
  const RowSpace space(candidates.RowLength(), signs);
  if (candidates.Size() != space.Size()) return false;
  const smallest::RowCoder coder(space, signs);
  std::vector<bool> seen(space.Size(), false);
  for (std::size_t i = 0; i < candidates.Size(); ++i) {
    const std::uint32_t code = coder.Code(candidates.Row(i).data());
    if (seen[code]) return false;
    seen[code] = true;
  }
  return true;
}

bool IsWholeProductOf(const TipSystem& candidates, const TipPlan& plan, int gameCount) {
  if (candidates.RowLength() != gameCount || !IsValidGameCount(gameCount)) return false;
  const FullSystemCount full = CountFullSystem(plan, gameCount);
  if (!full.complete || candidates.Size() != static_cast<std::size_t>(full.size)) return false;
  if (!IsWholeProduct(candidates)) return false;
  // A whole product of the right size: it is the plan's when every row uses selected tips only.
  for (std::size_t i = 0; i < candidates.Size(); ++i) {
    const auto row = candidates.Row(i);
    for (int g = 0; g < gameCount; ++g) {
      const auto game = static_cast<std::size_t>(g);
      if (!plan[game].EntryOf(row[game]).Selected()) return false;
    }
  }
  return true;
}

std::vector<std::uint8_t> FirstChoiceRow(const TipPlan& plan, int gameCount) {
  std::vector<std::uint8_t> row;
  for (int g = 0; g < gameCount && g < kSlotCount; ++g) {
    TGameTips slot = plan[static_cast<std::size_t>(g)];
    SortDisplayOrder(slot);
    SortTendencyOrder(slot);
    row.push_back(slot.entries[0].sign);
  }
  return row;
}

SmallestOutcome ReduceToSmallest(TipSystem& candidates, int d, const SmallestBudget& budget,
                                 Progress& progress, std::span<const std::uint8_t> favourite) {
  const auto start = Clock::now();
  SmallestOutcome outcome;
  if (d < 0 || d > 4) {
    outcome.status = Status::Fail(
        {std::string(texts::kCaptionProblem), std::string(texts::kGuaranteeOutOfRange)});
    return outcome;
  }
  if (!Codable(candidates)) {
    outcome.status =
        Status::Fail({std::string(texts::kCaptionProblem), std::string(texts::kInvalidTipSign)});
    return outcome;
  }
  if (d == 0 || candidates.Size() <= 1) return outcome;
  smallest::StopWatch watch(progress, start, budget.seconds, budget.steps);
  if (watch.Ask()) {
    outcome.aborted = true;
    return outcome;
  }

  // The smallest verified system so far, and its elements.
  std::optional<TipSystem> best;
  std::vector<std::uint32_t> bestElements;
  auto seconds = [&] { return std::chrono::duration<double>(Clock::now() - start).count(); };

  {
    const CandidateSpace space(candidates);
    const std::uint32_t fixed = [&] {
      if (!favourite.empty()) {
        if (auto e = ElementOf(space, candidates, favourite)) return *e;
      }
      return std::uint32_t{0};
    }();
    auto offer = [&](std::vector<std::uint32_t> elements, SmallestSource source) {
      if (best && elements.size() >= best->Size()) return;
      TipSystem rows = RowsOf(candidates, space, elements);
      if (!VerifyCover(candidates, rows, d)) return;  // never shown, never written
      best = std::move(rows);
      bestElements = std::move(elements);
      outcome.source = source;
      progress.Report(best->Size());
    };

    // The first cover: a stored code for a whole product, and the greedy.
    const std::uint64_t greedyWork =
        std::uint64_t{space.Count()} * std::min<std::uint64_t>(space.BallSize(d), space.Count());
    bool coded = false;
    if (space.Whole()) {
      offer(smallest::CodeCover(space, d, fixed), SmallestSource::StoredCode);
      coded = best.has_value();
    }
    if (!coded || (HasTwoTipGame(space.Space()) && greedyWork <= kGreedyWorkBesideCode)) {
      if (auto rows = smallest::GreedyCover(space, d, fixed, watch)) {
        smallest::RemoveRedundant(space, d, fixed, *rows);
        offer(std::move(*rows), SmallestSource::Greedy);
      }
    }
    if (best) {
      outcome.firstCoverRows = best->Size();
      outcome.firstCoverSeconds = seconds();
    }
    // No cover has fewer rows than the candidates over the largest ball. A system that small is
    // beaten neither by "Garantiesystem" nor by the search, so neither runs.
    const std::uint64_t ball = std::max<std::uint64_t>(1, space.BallSize(d));
    auto atLowerBound = [&] { return best && best->Size() * ball <= space.Count() + ball - 1; };
    if (watch.Aborted()) {
      outcome.aborted = true;
    } else if (atLowerBound()) {
      // Nothing to compare.
    } else if (const auto known = KnownGuaranteeRows(candidates, d);
               known && best && best->Size() <= *known) {
      outcome.guaranteeRows = *known;  // no need to run it: it cannot be smaller
    } else {
      // "Garantiesystem" for the same candidates, given up once it has chosen as many rows.
      TipSystem guarantee = candidates;
      CappedProgress capped(watch, best ? best->Size() : std::numeric_limits<std::size_t>::max());
      const bool stopped = ReduceToGuarantee(guarantee, d, capped);
      if (!stopped) {
        outcome.guaranteeRows = guarantee.Size();
        if ((!best || guarantee.Size() < best->Size()) && VerifyCover(candidates, guarantee, d)) {
          best = std::move(guarantee);
          bestElements.clear();
          for (std::size_t i = 0; i < best->Size(); ++i) {
            bestElements.push_back(*ElementOf(space, candidates, best->Row(i)));
          }
          outcome.source = SmallestSource::Guarantee;
          progress.Report(best->Size());
        }
      }
      outcome.aborted = capped.UserAborted();
    }

    // The local search, for the rest of the budget.
    if (!outcome.aborted && best && !atLowerBound() &&
        (budget.steps > 0 || !watch.PastDeadline())) {
      std::vector<std::uint32_t> start = bestElements;
      if (std::find(start.begin(), start.end(), fixed) == start.end()) start.push_back(fixed);
      smallest::RowWeightingSearch search(space, d, start, fixed, budget.seed);
      watch.UseDeadline(true);
      const std::uint64_t steps =
          budget.steps > 0 ? budget.steps : std::numeric_limits<std::uint64_t>::max();
      outcome.searchSteps = search.Run(steps, watch, [&](std::size_t size) {
        if (size < best->Size()) progress.Report(size);
      });
      offer(search.Best(), SmallestSource::LocalSearch);
      outcome.aborted = watch.Aborted();
    }
  }
  if (best) candidates = std::move(*best);
  progress.Report(candidates.Size());
  return outcome;
}

}  // namespace sorvanta

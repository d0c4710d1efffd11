#include "core/compute/distribution.h"

#include <algorithm>
#include <bit>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "core/compute/given_count.h"
#include "core/files/system_file.h"
#include "core/texts.h"

namespace sorvanta {

namespace {

struct Tip {
  int game = 0;  // 0-based
  int sign = 0;
};

// One bit per candidate, in candidate order.
class RowBits {
 public:
  explicit RowBits(std::size_t rows, bool set = false)
      : words_((rows + 63) / 64, set ? ~std::uint64_t{0} : 0) {
    if (set && rows % 64 != 0) words_.back() = (std::uint64_t{1} << (rows % 64)) - 1;
  }
  void Set(std::size_t i) { words_[i / 64] |= std::uint64_t{1} << (i % 64); }
  void Clear(std::size_t i) { words_[i / 64] &= ~(std::uint64_t{1} << (i % 64)); }
  std::uint64_t Word(std::size_t w) const { return words_[w]; }
  std::size_t Words() const { return words_.size(); }

 private:
  std::vector<std::uint64_t> words_;
};

// The two phases of the distribution. The candidate list is never compacted while rows are
// taken: a taken row only loses its bit, and positions stay those of the expansion, which keeps
// the walk order of a list that closes up behind every taken row.
//
// The second phase asks again and again for the next row, from the walk position on, that
// carries the critical tip and no tip whose target is below the threshold. Each tip has a bit
// per candidate that carries it, so the next such row is a scan over words: the rows still there
// and carrying the critical tip, less the rows carrying any of the few tips below the threshold.
class Distributor {
 public:
  Distributor(const TipSystem& candidates, int games, std::int32_t count, const TipTable& targets)
      : candidates_(candidates),
        games_(games),
        rows_(candidates.Size()),
        count_(static_cast<std::size_t>(count)),
        target_(targets),
        present_(rows_, true),
        selection_(games) {}

  // Counts the tips of the candidates; false when a row holds something else.
  bool CountAvailable() {
    tipRows_.assign(static_cast<std::size_t>(games_) * 3, RowBits(rows_));
    for (std::size_t i = 0; i < rows_; ++i) {
      const auto row = candidates_.Row(i);
      for (int g = 0; g < games_; ++g) {
        const std::uint8_t sign = row[static_cast<std::size_t>(g)];
        if (sign > 2) return false;
        ++Available({g, sign});
        tipRows_[Index({g, sign})].Set(i);
      }
    }
    // A selected tip that no candidate carries wants nothing: left with its target it would
    // become the critical tip with ratio 0, and no row could ever satisfy it.
    for (int g = 0; g < games_; ++g) {
      for (int s = 0; s < 3; ++s) {
        if (Available({g, s}) == 0) Target({g, s}) = 0;
      }
    }
    for (int g = 0; g < games_; ++g) {
      for (int s = 0; s < 3; ++s) UpdateBelow({g, s});
    }
    return true;
  }

  void FirstPhase() {
    std::array<std::uint8_t, kSlotCount> scarce{};  // per game, a bit per scarce sign
    bool any = false;
    for (int g = 0; g < games_; ++g) {
      int first = 3;
      int second = 3;  // a third scarce sign of the game replaces the second
      for (int s = 0; s < 3; ++s) {
        if (Target({g, s}) <= 0 || Available({g, s}) > Target({g, s})) continue;
        (first == 3 ? first : second) = s;
        any = true;
      }
      for (int s : {first, second}) {
        if (s != 3) scarce[static_cast<std::size_t>(g)] |= static_cast<std::uint8_t>(1u << s);
      }
    }
    if (!any) return;
    for (std::size_t i = 0; i < rows_ && selection_.Size() < count_; ++i) {
      const auto row = candidates_.Row(i);
      for (int g = 0; g < games_; ++g) {
        if (scarce[static_cast<std::size_t>(g)] >> row[static_cast<std::size_t>(g)] & 1u) {
          MoveToSelection(i);
          break;
        }
      }
    }
  }

  void SecondPhase() {
    // The critical tip is what this step finds; one left over from the first phase counts not.
    hasCritical_ = false;
    double ratioMinimum = static_cast<double>(rows_ - selection_.Size());
    for (int g = 0; g < games_; ++g) {
      for (int s = 0; s < 3; ++s) ConsiderCritical({g, s}, ratioMinimum);
    }
    std::size_t from = 0;
    bool taken = false;
    while (selection_.Size() < count_) {
      const std::size_t next = NextEligible(from);
      if (next < rows_) {
        MoveToSelection(next);
        taken = true;
        from = next + 1;
        continue;
      }
      from = 0;
      if (!taken) {
        // A whole pass found nothing. Lowering the threshold one by one would repeat such passes
        // until the first tip below it is freed, so go straight there.
        std::int64_t freed = threshold_ - 1;
        if (!below_.empty()) {
          freed = std::numeric_limits<std::int64_t>::min();
          for (std::size_t index : below_) freed = std::max(freed, target_[index / 3][index % 3]);
        }
        threshold_ = freed;
        for (int g = 0; g < games_; ++g) {
          for (int s = 0; s < 3; ++s) UpdateBelow({g, s});
        }
      }
      taken = false;
    }
  }

  TipSystem TakeSelection() { return std::move(selection_); }

 private:
  std::size_t Index(Tip tip) const { return static_cast<std::size_t>(tip.game * 3 + tip.sign); }
  std::int64_t& Available(Tip tip) {
    return available_[static_cast<std::size_t>(tip.game)][static_cast<std::size_t>(tip.sign)];
  }
  std::int64_t& Target(Tip tip) {
    return target_[static_cast<std::size_t>(tip.game)][static_cast<std::size_t>(tip.sign)];
  }

  void ConsiderCritical(Tip tip, double& ratioMinimum) {
    if (Target(tip) <= 0) return;
    const double ratio = static_cast<double>(Available(tip)) / static_cast<double>(Target(tip));
    if (ratio < ratioMinimum) {
      ratioMinimum = ratio;
      critical_ = tip;
      hasCritical_ = true;
    }
  }

  void MoveToSelection(std::size_t i) {
    present_.Clear(i);
    const auto row = candidates_.Row(i);
    double ratioMinimum = 9999999.0;
    for (int g = 0; g < games_; ++g) {
      const Tip tip{g, row[static_cast<std::size_t>(g)]};
      --Available(tip);
      --Target(tip);
      if (Available(tip) == 0) Target(tip) = 0;
      UpdateBelow(tip);
      for (int k = 0; k < 3; ++k) ConsiderCritical({g, k}, ratioMinimum);
    }
    selection_.Append(row);
  }

  // Keeps the list of tips whose target is below the threshold right after the tip's target or
  // the threshold changed.
  void UpdateBelow(Tip tip) {
    const std::size_t index = Index(tip);
    const bool below = Target(tip) < threshold_;
    if (below == isBelow_[index]) return;
    isBelow_[index] = below;
    if (below) {
      below_.push_back(index);
    } else {
      std::erase(below_, index);
    }
  }

  // The first row from `from` on that the second phase may take, or rows_ when none.
  std::size_t NextEligible(std::size_t from) const {
    if (from >= rows_) return rows_;
    // A critical tip that no row carries any more can hold nobody back.
    const RowBits* withCritical =
        hasCritical_ && available_[static_cast<std::size_t>(critical_.game)]
                                  [static_cast<std::size_t>(critical_.sign)] > 0
            ? &tipRows_[Index(critical_)]
            : nullptr;
    std::uint64_t mask = ~std::uint64_t{0} << (from % 64);
    for (std::size_t w = from / 64; w < present_.Words(); ++w, mask = ~std::uint64_t{0}) {
      std::uint64_t bits = present_.Word(w) & mask;
      if (withCritical != nullptr) bits &= withCritical->Word(w);
      for (std::size_t k = 0; k < below_.size() && bits != 0; ++k) {
        bits &= ~tipRows_[below_[k]].Word(w);
      }
      if (bits != 0) return w * 64 + static_cast<std::size_t>(std::countr_zero(bits));
    }
    return rows_;
  }

  const TipSystem& candidates_;
  int games_;
  std::size_t rows_;
  std::size_t count_;
  TipTable target_;
  TipTable available_{};
  Tip critical_;
  bool hasCritical_ = false;
  std::int64_t threshold_ = 0;
  std::vector<RowBits> tipRows_;  // per tip, the candidates carrying it
  RowBits present_;
  std::array<bool, kSlotCount * 3> isBelow_{};
  std::vector<std::size_t> below_;  // the tips whose target is below the threshold
  TipSystem selection_;
};

}  // namespace

TipTable DistributionTargets(const TipPlan& plan, int gameCount, std::int32_t count) {
  TipTable targets{};
  for (int g = 0; g < gameCount && g < kSlotCount; ++g) {
    const TGameTips& slot = plan[static_cast<std::size_t>(g)];
    std::int64_t sum = 0;
    for (const TTipEntry& entry : slot.entries) sum += entry.tendency;
    if (sum <= 0) continue;
    const std::int64_t share = count / sum + (count % sum != 0 ? 1 : 0);
    for (TipSign s = 0; s < 3; ++s) {
      targets[static_cast<std::size_t>(g)][s] = slot.EntryOf(s).tendency * share;
    }
  }
  return targets;
}

Status DistributeByTipPlan(TipSystem& candidates, const TipPlan& plan, int gameCount,
                           std::int32_t count) {
  if (candidates.RowLength() != gameCount || gameCount < 1 || gameCount > kSlotCount) {
    return Status::Fail(GameCountMismatchMessage());
  }
  if (count >= 0 && static_cast<std::size_t>(count) >= candidates.Size()) {
    return Status::Fail(GivenCountNotBelowRowsMessage());
  }
  if (count < 0) count = 0;
  Distributor distributor(candidates, gameCount, count,
                          DistributionTargets(plan, gameCount, count));
  if (!distributor.CountAvailable()) {
    return Status::Fail(Message{std::string(texts::kCaptionProblem),
                                std::string(texts::kInvalidTipSign), MessageIcon::Error});
  }
  distributor.FirstPhase();
  distributor.SecondPhase();
  candidates = distributor.TakeSelection();
  return Status::Ok();
}

}  // namespace sorvanta

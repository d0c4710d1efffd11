/*
 * Reference selections that shrink a system. SelectGivenCount drops pseudo-random rows until count
 * remain. BuildDifferenceSystem keeps rows whose distances to the rows already kept are multiples
 * of a difference. DistributeByTipPlan picks count rows so that each game's signs follow the
 * plan's tendencies. The distribution keeps its candidates and the wanted and available counts per
 * game and sign in a Distribution, whose MoveToSelection updates them and picks the next critical
 * tip on each move.
 */
#include "tests/reference/selections_reference.h"

#include <array>
#include <cassert>
#include <string>
#include <vector>

#include "core/files/system_file.h"
#include "core/texts.h"

namespace sorvanta::reference {

namespace {

Message NotBelowRows() {
  return Message{std::string(texts::kCaptionWarning), std::string(texts::kGivenCountNotBelowRows),
                 MessageIcon::Warning};
}

}  // namespace

Status SelectGivenCount(TipSystem& system, std::int32_t count, std::uint32_t seed) {
  // The count must lie below the row count, so asking for all rows fails; a negative count removes
  // every row.
  if (count >= 0 && static_cast<std::size_t>(count) >= system.Size()) {
    return Status::Fail(NotBelowRows());
  }
  // The rows back to back, so that taking one out is a single move of the bytes behind it.
  const auto length = static_cast<std::size_t>(system.RowLength());
  std::vector<std::uint8_t> bytes = system.Bytes();
  std::size_t rows = system.Size();
  while (rows > 0 && (count < 0 || static_cast<std::size_t>(count) < rows)) {
    // A linear congruential step modulo 2^32. Multiplying by rows and keeping the high 32 bits
    // gives a position below rows, so a seed always drops the same rows, and the kept rows keep
    // their order.
    seed = seed * 134775813u + 1u;
    const auto p = static_cast<std::size_t>((static_cast<std::uint64_t>(seed) * rows) >> 32);
    const auto at = bytes.begin() + static_cast<std::ptrdiff_t>(p * length);
    bytes.erase(at, at + static_cast<std::ptrdiff_t>(length));
    --rows;
  }
  system.Clear();
  system.AppendRows(bytes);
  return Status::Ok();
}

// A row fits when its distance to each chosen row is nonzero and a multiple of difference.
// Counting stops at difference+2, so larger distances count as that: with difference 3 a row 6
// away counts 5 and fails, and with difference 2 any row 4 or more away counts 4 and fits.
bool FitsDifference(int difference, const TipSystem& chosen, std::span<const std::uint8_t> row) {
  for (std::size_t i = 0; i < chosen.Size(); ++i) {
    const auto r = chosen.Row(i);
    int count = 0;
    for (std::size_t g = 0; g < row.size(); ++g) {
      if (r[g] != row[g]) ++count;
      if (count > difference + 1) break;
    }
    if (count == 0 || count % difference != 0) return false;
  }
  return true;
}

Status BuildDifferenceSystem(TipSystem& system, int difference, int gameCount) {
  if (system.RowLength() != gameCount) return Status::Fail(GameCountMismatchMessage());
  if (difference < 2 || difference > 5) difference = 2;
  if (system.Empty()) return Status::Ok();
  TipSystem chosen(gameCount);
  chosen.Append(system.Row(0));
  bool appended = true;
  // Row 0 always starts the result; passes repeat while one adds a row, and rows already chosen
  // fail on distance 0.
  while (appended) {
    appended = false;
    for (std::size_t i = 1; i < system.Size(); ++i) {
      if (FitsDifference(difference, chosen, system.Row(i))) {
        chosen.Append(system.Row(i));
        appended = true;
      }
    }
  }
  system = std::move(chosen);
  return Status::Ok();
}

namespace {

using Table = std::array<std::array<std::int64_t, 3>, kSlotCount>;

struct ScarceTip {
  int game;
  int first;
  int second;  // 3: none
};

// The candidate list keeps its rows back to back, so that taking one out is a single move of the
// bytes behind it.
struct Distribution {
  int games;
  std::vector<std::uint8_t> candidates;
  TipSystem selection;
  // Rows still wanted per game, the first index, and sign; it goes negative once more rows than
  // wanted carry a tip.
  Table target{};
  Table available{};
  int criticalGame = -1;  // -1: no critical tip
  int criticalSign = 0;

  std::size_t Size() const { return candidates.size() / static_cast<std::size_t>(games); }
  const std::uint8_t* Row(std::size_t i) const {
    return candidates.data() + i * static_cast<std::size_t>(games);
  }

  // Removes candidate i and lowers available and target for each of its tips. It zeroes the target
  // of a tip no candidate carries any more, then makes the tip with the smallest
  // available-to-target ratio critical; when no target is positive, the previous critical tip
  // stays.
  void MoveToSelection(std::size_t i) {
    const std::vector<std::uint8_t> row(Row(i), Row(i) + games);
    const auto at = candidates.begin() + static_cast<std::ptrdiff_t>(i) * games;
    candidates.erase(at, at + games);
    double ratioMinimum = 9999999.0;
    for (int g = 0; g < games; ++g) {
      const int s = row[static_cast<std::size_t>(g)];
      auto& avail = available[static_cast<std::size_t>(g)];
      auto& want = target[static_cast<std::size_t>(g)];
      --avail[static_cast<std::size_t>(s)];
      --want[static_cast<std::size_t>(s)];
      if (avail[static_cast<std::size_t>(s)] == 0) want[static_cast<std::size_t>(s)] = 0;
      for (int k = 0; k < 3; ++k) {
        const auto t = want[static_cast<std::size_t>(k)];
        if (t <= 0) continue;
        const double ratio =
            static_cast<double>(avail[static_cast<std::size_t>(k)]) / static_cast<double>(t);
        if (ratio < ratioMinimum) {
          ratioMinimum = ratio;
          criticalGame = g;
          criticalSign = k;
        }
      }
    }
    selection.Append(row);
  }
};

}  // namespace

Status DistributeByTipPlan(TipSystem& system, const TipPlan& plan, int gameCount,
                           std::int32_t count) {
  if (system.RowLength() != gameCount) return Status::Fail(GameCountMismatchMessage());
  if (count >= 0 && static_cast<std::size_t>(count) >= system.Size()) {
    return Status::Fail(NotBelowRows());
  }
  // A negative count becomes 0, so the selection ends empty.
  if (count < 0) count = 0;
  const auto n = static_cast<std::size_t>(count);
  Distribution d{gameCount, system.Bytes(), TipSystem(gameCount), {}, {}, -1, 0};

  // Targets, from the tendencies in sign order; a game without proportions wants nothing.
  for (int g = 0; g < gameCount; ++g) {
    TGameTips slot = plan[static_cast<std::size_t>(g)];
    SortSignOrder(slot);
    std::int64_t sum = 0;
    for (const auto& entry : slot.entries) sum += entry.tendency;
    for (int s = 0; s < 3; ++s) {
      auto& t = d.target[static_cast<std::size_t>(g)][static_cast<std::size_t>(s)];
      if (sum <= 0) {
        t = 0;
      } else if (count % sum == 0) {
        t = slot.entries[static_cast<std::size_t>(s)].tendency * (count / sum);
      } else {
        t = slot.entries[static_cast<std::size_t>(s)].tendency * (count / sum + 1);
      }
    }
  }

  // Available counts; a tip no candidate carries wants nothing.
  for (std::size_t i = 0; i < d.Size(); ++i) {
    const std::uint8_t* row = d.Row(i);
    for (int g = 0; g < gameCount; ++g) {
      assert(row[static_cast<std::size_t>(g)] <= 2);
      ++d.available[static_cast<std::size_t>(g)][row[static_cast<std::size_t>(g)]];
    }
  }
  for (int g = 0; g < gameCount; ++g) {
    for (int s = 0; s < 3; ++s) {
      if (d.available[static_cast<std::size_t>(g)][static_cast<std::size_t>(s)] == 0) {
        d.target[static_cast<std::size_t>(g)][static_cast<std::size_t>(s)] = 0;
      }
    }
  }

  // Scarce tips, and the first phase: every row carrying one, in order.
  std::vector<ScarceTip> scarce;
  for (int g = 0; g < gameCount; ++g) {
    for (int s = 0; s < 3; ++s) {
      const auto t = d.target[static_cast<std::size_t>(g)][static_cast<std::size_t>(s)];
      const auto a = d.available[static_cast<std::size_t>(g)][static_cast<std::size_t>(s)];
      // Scarce: every candidate carrying the tip is needed to reach its target. A game keeps one
      // entry with up to two signs; a third scarce sign replaces the second, and 3 matches no
      // sign.
      if (t > 0 && a <= t) {
        if (!scarce.empty() && scarce.back().game == g) {
          scarce.back().second = s;
        } else {
          scarce.push_back({g, s, 3});
        }
      }
    }
  }

  if (!scarce.empty()) {
    std::size_t i = 0;
    // Rows carrying a scarce tip are taken in candidate order; i stays put after a move because
    // the next row slides into its place.
    while (i < d.Size() && d.selection.Size() < n) {
      bool hit = false;
      for (const ScarceTip& tip : scarce) {
        const int sign = d.Row(i)[tip.game];
        if (sign == tip.first || sign == tip.second) hit = true;
      }
      if (hit) {
        d.MoveToSelection(i);
      } else {
        ++i;
      }
    }
  }

  // The critical tip is what this step finds, not what the first phase left.
  d.criticalGame = -1;
  double ratioMinimum = static_cast<double>(d.Size());
  for (int g = 0; g < gameCount; ++g) {
    for (int s = 0; s < 3; ++s) {
      const auto t = d.target[static_cast<std::size_t>(g)][static_cast<std::size_t>(s)];
      if (t <= 0) continue;
      const double ratio =
          static_cast<double>(
              d.available[static_cast<std::size_t>(g)][static_cast<std::size_t>(s)]) /
          static_cast<double>(t);
      if (ratio < ratioMinimum) {
        ratioMinimum = ratio;
        d.criticalGame = g;
        d.criticalSign = s;
      }
    }
  }

  // Second phase. The critical tip holds rows back only while rows carry it.
  std::size_t i = 0;
  std::int64_t threshold = 0;
  bool taken = false;
  // While the critical tip still has candidates, only rows carrying it qualify, and every tip of
  // an eligible row must have a target at or above the threshold. A full pass that takes nothing
  // lowers the threshold by one, letting in rows that overshoot their targets by one more.
  while (d.selection.Size() < n) {
    const std::uint8_t* row = d.Row(i);
    bool eligible = true;
    if (d.criticalGame >= 0 && d.available[static_cast<std::size_t>(d.criticalGame)]
                                          [static_cast<std::size_t>(d.criticalSign)] > 0) {
      eligible = row[d.criticalGame] == d.criticalSign;
    }
    for (int g = 0; g < gameCount && eligible; ++g) {
      if (d.target[static_cast<std::size_t>(g)][row[g]] < threshold) eligible = false;
    }
    if (eligible) {
      d.MoveToSelection(i);
      taken = true;
    } else {
      ++i;
    }
    if (i >= d.Size()) {
      i = 0;
      if (!taken) --threshold;
      taken = false;
    }
  }

  system = std::move(d.selection);
  return Status::Ok();
}

}  // namespace sorvanta::reference

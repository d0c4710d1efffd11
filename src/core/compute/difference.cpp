#include "core/compute/difference.h"

#include <array>
#include <cassert>
#include <utility>
#include <vector>

#include "core/files/system_file.h"

namespace sorvanta {

namespace {

// Distance with the cut-off: counting stops once it exceeds difference + 1.
int CutDistance(const std::uint8_t* a, const std::uint8_t* b, int length, int difference) {
  int count = 0;
  for (int g = 0; g < length; ++g) {
    if (a[g] != b[g] && ++count > difference + 1) break;
  }
  return count;
}

bool Agrees(int cutDistance, int difference) {
  return cutDistance != 0 && cutDistance % difference == 0;
}

// With difference 1 or 2 every distance from difference + 2 upwards is accepted, so the
// distances that reject a candidate are few and small. Each chosen row then marks the rows at
// those distances in a bitmap over all 3^games rows, and a candidate is one lookup instead of a
// walk through the chosen list. A candidate lands on a mark exactly when some chosen row is at a
// rejecting distance, which is when the walk would have said no.
class RejectedRows {
 public:
  RejectedRows(int length, int difference) : length_(length) {
    std::uint32_t power = 1;
    for (int g = 0; g < length; ++g) {
      powers_[static_cast<std::size_t>(g)] = power;
      power *= 3;
    }
    bits_.assign((power + 63) / 64, 0);
    for (int d = 0; d < difference + 2; ++d) {
      if (!Agrees(d, difference)) distances_.push_back(d);
    }
  }

  // Only rows of tip signs have a place in the bitmap.
  static bool Usable(const TipSystem& system, int difference) {
    if (difference > 2 || system.RowLength() > kMaxGames) return false;
    for (std::uint8_t sign : system.Bytes()) {
      if (sign > 2) return false;
    }
    return true;
  }

  std::uint32_t Code(const std::uint8_t* row) const {
    std::uint32_t code = 0;
    for (int g = 0; g < length_; ++g) code += row[g] * powers_[static_cast<std::size_t>(g)];
    return code;
  }

  bool Marked(std::uint32_t code) const { return (bits_[code / 64] >> (code % 64) & 1u) != 0; }

  void MarkAround(const std::uint8_t* row) {
    const std::uint32_t code = Code(row);
    for (int d : distances_) MarkAtDistance(row, code, 0, d);
  }

 private:
  // Marks every row that differs from `row` in exactly `left` of the games from `from` on.
  void MarkAtDistance(const std::uint8_t* row, std::uint32_t code, int from, int left) {
    if (left == 0) {
      bits_[code / 64] |= std::uint64_t{1} << (code % 64);
      return;
    }
    for (int g = from; g <= length_ - left; ++g) {
      const std::uint32_t power = powers_[static_cast<std::size_t>(g)];
      const std::uint32_t base = code - row[g] * power;
      for (std::uint32_t sign = 0; sign < 3; ++sign) {
        if (sign != row[g]) MarkAtDistance(row, base + sign * power, g + 1, left - 1);
      }
    }
  }

  int length_;
  std::array<std::uint32_t, kMaxGames> powers_{};
  std::vector<std::uint64_t> bits_;
  std::vector<int> distances_;
};

void ReportChosen(std::size_t chosen, Progress& progress) {
  if (chosen % 10 == 0) progress.Report(chosen);
}

}  // namespace

bool FitsDifference(int difference, const TipSystem& chosen, std::span<const std::uint8_t> row) {
  assert(difference >= 1 && row.size() == static_cast<std::size_t>(chosen.RowLength()));
  const int length = chosen.RowLength();
  for (std::size_t i = 0; i < chosen.Size(); ++i) {
    if (!Agrees(CutDistance(chosen.Row(i).data(), row.data(), length, difference), difference)) {
      return false;
    }
  }
  return true;
}

// Acceptance only gets harder as the chosen list grows, so a second pass over the candidates
// would never add a row; it is left out.
Status BuildDifferenceSystem(TipSystem& system, int difference, int gameCount, Progress& progress) {
  if (system.RowLength() != gameCount) return Status::Fail(GameCountMismatchMessage());
  if (difference < 2 || difference > 5) difference = 2;
  if (system.Empty()) return Status::Ok();

  TipSystem chosen(gameCount);
  chosen.Append(system.Row(0));
  ReportChosen(chosen.Size(), progress);
  if (RejectedRows::Usable(system, difference)) {
    RejectedRows rejected(gameCount, difference);
    rejected.MarkAround(system.Row(0).data());
    for (std::size_t i = 1; i < system.Size(); ++i) {
      const std::uint8_t* row = system.Row(i).data();
      if (rejected.Marked(rejected.Code(row))) continue;
      chosen.Append(system.Row(i));
      rejected.MarkAround(row);
      ReportChosen(chosen.Size(), progress);
    }
  } else {
    // Only equidistant rows fit from difference 3 on, so the chosen list stays short and most
    // candidates fail at its first row.
    for (std::size_t i = 1; i < system.Size(); ++i) {
      if (!FitsDifference(difference, chosen, system.Row(i))) continue;
      chosen.Append(system.Row(i));
      ReportChosen(chosen.Size(), progress);
    }
  }
  system = std::move(chosen);
  return Status::Ok();
}

}  // namespace sorvanta

#include "core/compute/row_space.h"

namespace sorvanta {

RowSpace::RowSpace(const TipSystem& system) : games_(system.RowLength()) {
  const auto n = static_cast<std::size_t>(games_);
  std::array<unsigned, kMaxGames> present{};
  const auto& bytes = system.Bytes();
  for (std::size_t i = 0; i < bytes.size(); ++i) present[i % n] |= 1u << (bytes[i] % 3u);
  // The last game varies fastest, so rows that differ only late lie close together.
  for (std::size_t g = n; g-- > 0;) {
    std::uint8_t digits = 0;
    for (std::uint8_t sign = 0; sign < 3; ++sign) {
      if (present[g] & (1u << sign)) digitOf_[g][sign] = digits++;
    }
    if (digits > 1) {
      strideOf_[g] = size_;
      axes_.push_back({size_, digits, static_cast<std::uint8_t>(g)});
      size_ *= digits;
    }
  }
}

std::uint32_t RowSpace::Code(const std::uint8_t* row) const {
  std::uint32_t code = 0;
  for (const Axis& axis : axes_) code += digitOf_[axis.game][row[axis.game] % 3u] * axis.stride;
  return code;
}

std::uint32_t RowSpace::Digits(std::uint32_t code) const {
  std::uint32_t digits = 0;
  for (std::size_t a = 0; a < axes_.size(); ++a) {
    digits |= ((code / axes_[a].stride) % axes_[a].digits) << (2 * a);
  }
  return digits;
}

std::uint64_t RowSpace::BallSize(int radius) const {
  // Elementary symmetric sums of (digits - 1) over the axes, up to the radius.
  std::vector<std::uint64_t> ways(static_cast<std::size_t>(radius) + 1, 0);
  ways[0] = 1;
  for (const Axis& axis : axes_) {
    for (int r = radius; r >= 1; --r) {
      ways[static_cast<std::size_t>(r)] +=
          ways[static_cast<std::size_t>(r - 1)] * (axis.digits - 1u);
    }
  }
  std::uint64_t total = 0;
  for (auto w : ways) total += w;
  return total;
}

}  // namespace sorvanta

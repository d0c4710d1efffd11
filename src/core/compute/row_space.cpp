/*
 * Numbers the rows a system can hold as points of a mixed-radix product. Each game with more than
 * one occurring sign becomes an axis whose digit is that sign's rank among them, and a code is the
 * sum of digit times stride. Digits packs the digits two bits per axis, so SpreadDistances and the
 * ball walk form neighbours by adding stride multiples without division. BallSize counts the
 * points within a given number of differing games.
 */
#include "core/compute/row_space.h"

namespace sorvanta {

void RowSpace::CollectSigns(const TipSystem& system, SignSets& signs) {
  const auto n = static_cast<std::size_t>(system.RowLength());
  const auto& bytes = system.Bytes();
  // Byte i of the flat buffer belongs to game i % row length; a byte above 2 is counted as its
  // value mod 3.
  for (std::size_t i = 0; i < bytes.size(); ++i) signs[i % n] |= 1u << (bytes[i] % 3u);
}

namespace {
RowSpace::SignSets SignsOf(const TipSystem& system) {
  RowSpace::SignSets signs{};
  RowSpace::CollectSigns(system, signs);
  return signs;
}
}  // namespace

RowSpace::RowSpace(const TipSystem& system) : RowSpace(system.RowLength(), SignsOf(system)) {}

RowSpace::RowSpace(int games, const SignSets& signs) : games_(games) {
  // The last game varies fastest, so rows that differ only late lie close together.
  for (std::size_t g = static_cast<std::size_t>(games); g-- > 0;) {
    std::uint8_t digits = 0;
    for (std::uint8_t sign = 0; sign < 3; ++sign) {
      if (signs[g] & (1u << sign)) digitOf_[g][sign] = digits++;
    }
    // A game with one occurring sign adds no axis, since every row agrees there. Example: signs
    // {0,2} at the last game give digits 0 and 1 with stride 1, and the next axis gets stride 2.
    if (digits > 1) {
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

void RowSpace::SpreadDistances(std::vector<std::uint8_t>& distance,
                               std::vector<std::uint64_t>& queue, std::uint8_t cap) const {
  for (std::size_t head = 0; head < queue.size(); ++head) {
    const auto x = static_cast<std::uint32_t>(queue[head]);
    const auto digits = static_cast<std::uint32_t>(queue[head] >> 32);
    const auto next = static_cast<std::uint8_t>(distance[x] + 1);
    // Neighbours of this point would reach the cap or beyond, so the walk goes no further from it.
    if (next >= cap) continue;
    for (std::size_t a = 0; a < axes_.size(); ++a) {
      const std::uint32_t own = (digits >> (2 * a)) & 3u;
      const std::uint32_t base = x - own * axes_[a].stride;
      for (std::uint32_t v = 0; v < axes_[a].digits; ++v) {
        if (v == own) continue;
        const std::uint32_t y = base + v * axes_[a].stride;
        // Only points that this spread brings strictly closer are queued, so points already as
        // near to an earlier row are not walked again.
        if (distance[y] <= next) continue;
        distance[y] = next;
        queue.push_back(Queued(y, (digits & ~(3u << (2 * a))) | (v << (2 * a))));
      }
    }
  }
  queue.clear();
}

std::uint64_t RowSpace::BallSize(int radius) const {
  // Elementary symmetric sums of (digits - 1) over the axes, up to the radius.
  std::vector<std::uint64_t> ways(static_cast<std::size_t>(radius) + 1, 0);
  ways[0] = 1;
  for (const Axis& axis : axes_) {
    // Running r downwards lets each axis change at most one game per term. Example: two axes of
    // three signs at radius 1 give 1 + 2 + 2 = 5 points.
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

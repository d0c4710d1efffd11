/*
 * Counts differing tips between two rows and appends or drops rows in TipSystem's flat byte arena.
 */
#include "core/model/tip_system.h"

#include <cassert>

namespace sorvanta {

// Example: {1,0,2} and {1,2,2} differ once, giving 1.
int RowDistance(std::span<const std::uint8_t> a, std::span<const std::uint8_t> b) {
  assert(a.size() == b.size());
  int distance = 0;
  for (std::size_t i = 0; i < a.size(); ++i) distance += a[i] != b[i] ? 1 : 0;
  return distance;
}

void TipSystem::Append(std::span<const std::uint8_t> row) {
  assert(row.size() == static_cast<std::size_t>(rowLength_));
  bytes_.insert(bytes_.end(), row.begin(), row.end());
}

void TipSystem::AppendRows(std::span<const std::uint8_t> rows) {
  assert(rows.size() % static_cast<std::size_t>(rowLength_) == 0);
  bytes_.insert(bytes_.end(), rows.begin(), rows.end());
}

// Flag i matches row i since RemoveIf visits each row once in order; rows past remove.size() are
// kept.
std::size_t TipSystem::RemoveMarked(const std::vector<bool>& remove) {
  std::size_t index = 0;
  return RemoveIf([&](std::span<const std::uint8_t>) {
    const bool drop = index < remove.size() && remove[index];
    ++index;
    return drop;
  });
}

}  // namespace sorvanta

/*
 * Steps through ascending index combinations in lexicographic order, as EnumerateFullSystem does
 * for its sets of variable games and of three-way games.
 */
#include "core/compute/enumeration.h"

namespace sorvanta::detail {

bool NextCombination(std::vector<int>& positions, int limit) {
  const int size = static_cast<int>(positions.size());
  for (int i = size - 1; i >= 0; --i) {
    // Position i may still rise while the size - i - 1 positions after it fit below limit; with
    // size 2 and limit 4, {0,3} becomes {1,2}.
    if (positions[static_cast<std::size_t>(i)] < limit - (size - i)) {
      ++positions[static_cast<std::size_t>(i)];
      for (int j = i + 1; j < size; ++j) {
        positions[static_cast<std::size_t>(j)] = positions[static_cast<std::size_t>(j - 1)] + 1;
      }
      return true;
    }
  }
  return false;
}

void FirstCombination(std::vector<int>& positions, int size) {
  positions.resize(static_cast<std::size_t>(size));
  for (int i = 0; i < size; ++i) positions[static_cast<std::size_t>(i)] = i;
}

}  // namespace sorvanta::detail

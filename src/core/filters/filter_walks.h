#pragma once

// The walks over or-linked records, written once and shared by the plain row test and its
// compiled form, so both take exactly the same path. Each walk gets the test of one record.

#include <cstddef>

namespace sorvanta::walks {

// Groups (filter groups and sequence groups): an or-chain holds when a member holds; members
// after the first that holds are not tested. Every chain and unlinked group must hold.
template <class Linked, class Holds>
bool GroupList(std::size_t count, Linked linked, Holds holds) {
  std::size_t i = 0;
  bool result = true;
  while (result && i < count) {
    result = holds(i);
    while (linked(i) && i + 1 < count) {
      ++i;
      if (!result) result = holds(i);
    }
    ++i;
  }
  return result;
}

// Blocks of a group: inactive blocks are skipped; a block that holds counts once and the rest
// of its chain is passed over untested (an inactive unlinked block ends the chain like any
// other); a block that fails hands over to the next one.
template <class Active, class Linked, class Holds>
int BlockHits(std::size_t count, Active active, Linked linked, Holds holds) {
  int hits = 0;
  std::size_t i = 0;
  while (i < count) {
    const std::size_t block = i++;
    if (!active(block) || !holds(block)) continue;
    ++hits;
    std::size_t last = block;
    while (linked(last) && i < count) last = i++;
  }
  return hits;
}

// Sequences of a group: as blocks, but inactive records inside a chain that has held do not
// end it, and the walk stops once the hits pass the group's maximum.
template <class Active, class Inactive, class Linked, class Holds>
int SequenceHits(std::size_t count, int maximum, Active active, Inactive inactive, Linked linked,
                 Holds holds) {
  int hits = 0;
  std::size_t i = 0;
  while (i < count) {
    const std::size_t record = i++;
    if (active(record)) {
      const bool ok = holds(record);
      if (ok) ++hits;
      if (ok && linked(record)) {
        std::size_t last = record;
        while ((linked(last) || inactive(last)) && i < count) last = i++;
      }
    }
    if (hits > maximum) break;
  }
  return hits;
}

// The five percent filters: inactive filters are transparent, an or-chain of active filters
// counts once when any member lies within its bounds. Filters are numbered 1..5.
template <class Active, class Linked, class Inside>
int PercentFilters(int filterCount, Active active, Linked linked, Inside inside) {
  int count = 0;
  int k = 1;
  while (k <= filterCount) {
    if (!active(k)) {
      ++k;
      continue;
    }
    if (inside(k)) {
      ++count;
    } else if (linked(k)) {
      int j = k + 1;
      while (j <= filterCount) {
        while (j < filterCount && !active(j)) ++j;
        if (active(j) && inside(j)) {
          ++count;
          break;
        }
        if (!linked(j)) break;
        ++j;
      }
    }
    while (k < filterCount && (linked(k) || !active(k))) ++k;
    ++k;
  }
  return count;
}

}  // namespace sorvanta::walks

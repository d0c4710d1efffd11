/*
 * Keeps the filter-group and sequence-group lists in a usable state. Add appends a group and
 * selects it. Delete removes the current group and selects index 0, but refuses when only one
 * group is left. Reset repeats Delete until one group remains, then clears that group and
 * re-clamps its hit bounds to the count of active members outside an or-link.
 */
#include "core/filters/group_lists.h"

#include <algorithm>

namespace sorvanta {

namespace {

// Each bound is clamped on its own, e.g. limit 3 turns 5 and 7 into 3 and 3; limit 0 zeroes both.
void ClampBounds(std::int32_t& minimum, std::int32_t& maximum, int limit) {
  if (limit == 0) {
    minimum = 0;
    maximum = 0;
    return;
  }
  minimum = std::clamp(minimum, 0, limit);
  maximum = std::clamp(maximum, 0, limit);
}

template <class Group>
bool DeleteCurrent(std::vector<Group>& groups, std::size_t& current) {
  if (groups.size() < 2) return false;
  // An index past the end removes the last group instead.
  groups.erase(groups.begin() + static_cast<std::ptrdiff_t>(std::min(current, groups.size() - 1)));
  current = 0;
  return true;
}

template <class Group>
Group& Current(std::vector<Group>& groups, std::size_t& current) {
  // An empty list gets one default group so a reference can always be returned, and the stored
  // index is pulled back inside the list.
  if (groups.empty()) groups.emplace_back();
  current = std::min(current, groups.size() - 1);
  return groups[current];
}

template <class Group>
const Group& Current(const std::vector<Group>& groups, std::size_t current) {
  // The const path cannot repair anything, so an empty list yields a shared default group and only
  // the local index copy is clamped.
  static const Group kEmpty{};
  if (groups.empty()) return kEmpty;
  return groups[std::min(current, groups.size() - 1)];
}

}  // namespace

TTippfiltertyp& CurrentGroup(FilterSettings& filters) {
  return Current(filters.groups, filters.currentGroup);
}

const TTippfiltertyp& CurrentGroup(const FilterSettings& filters) {
  return Current(filters.groups, filters.currentGroup);
}

TSeqgruptyp& CurrentSequenceGroup(FilterSettings& filters) {
  return Current(filters.sequenceGroups, filters.currentSequenceGroup);
}

const TSeqgruptyp& CurrentSequenceGroup(const FilterSettings& filters) {
  return Current(filters.sequenceGroups, filters.currentSequenceGroup);
}

int HitBlockLimit(const TTippfiltertyp& group) {
  int limit = 0;
  // For example, an active block with orLink 1, an active block with orLink 0 and an inactive
  // block give limit 1.
  for (const auto& block : group.blocks) limit += block.active != 0 && block.orLink != 1 ? 1 : 0;
  return limit;
}

int HitSequenceLimit(const TSeqgruptyp& group) {
  int limit = 0;
  // Unlike blocks, a sequence counts only when active is exactly 1.
  for (const auto& seq : group.sequences) limit += seq.active == 1 && seq.orLink != 1 ? 1 : 0;
  return limit;
}

int RebuildBlockList(TTippfiltertyp& group) {
  const int limit = HitBlockLimit(group);
  ClampBounds(group.minHitBlocks, group.maxHitBlocks, limit);
  return limit;
}

int RebuildSequenceList(TSeqgruptyp& group) {
  const int limit = HitSequenceLimit(group);
  ClampBounds(group.minHitSequences, group.maxHitSequences, limit);
  return limit;
}

void AddFilterGroup(FilterSettings& filters) {
  filters.groups.emplace_back();
  filters.currentGroup = filters.groups.size() - 1;
}

bool DeleteFilterGroup(FilterSettings& filters) {
  return DeleteCurrent(filters.groups, filters.currentGroup);
}

void ResetFilterGroups(FilterSettings& filters) {
  // Deleting from the front keeps the last group, whichever tab was in front.
  filters.currentGroup = 0;
  while (DeleteFilterGroup(filters)) {
  }
  // The loop leaves exactly one group, so front() is valid; with no blocks left the limit is 0 and
  // both hit bounds become 0.
  TTippfiltertyp& group = filters.groups.front();
  group.blocks.clear();
  group.percentBounds = TTippfiltertyp::DefaultPercentBounds();
  RebuildBlockList(group);
}

void AddSequenceGroup(FilterSettings& filters) {
  filters.sequenceGroups.emplace_back();
  filters.currentSequenceGroup = filters.sequenceGroups.size() - 1;
}

bool DeleteSequenceGroup(FilterSettings& filters) {
  return DeleteCurrent(filters.sequenceGroups, filters.currentSequenceGroup);
}

void ResetSequenceGroups(FilterSettings& filters) {
  filters.currentSequenceGroup = 0;
  while (DeleteSequenceGroup(filters)) {
  }
  TSeqgruptyp& group = filters.sequenceGroups.front();
  group.sequences.clear();
  RebuildSequenceList(group);
}

int RecountActivePercent(FilterSettings& filters) {
  const int n = ActivePercentCount(filters.percent);
  filters.globalPercentMinimum = n;
  return n;
}

}  // namespace sorvanta

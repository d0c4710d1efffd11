#pragma once

#include <cstddef>

#include "core/filters/records.h"

namespace sorvanta {

// Active blocks that are not or-linked: the upper limit of the hit-block bounds (an or-chain
// counts once, through its last member).
int HitBlockLimit(const TTippfiltertyp& group);
// Sequences with active byte 1 that are not or-linked.
int HitSequenceLimit(const TSeqgruptyp& group);

// The data part of a block list rebuild: the number of active blocks that are not or-linked is
// the upper limit of the group's hit-block bounds; both bounds are held within 0..limit (and are
// 0 when it is 0). Returns the limit for the spin edits.
int RebuildBlockList(TTippfiltertyp& group);
// The same for a sequence group: active sequences (active byte 1) that are not or-linked.
int RebuildSequenceList(TSeqgruptyp& group);

// The group of the active tab. The lists are never empty and the index never points past them;
// the mutable versions restore that should it ever be broken.
TTippfiltertyp& CurrentGroup(FilterSettings& filters);
const TTippfiltertyp& CurrentGroup(const FilterSettings& filters);
TSeqgruptyp& CurrentSequenceGroup(FilterSettings& filters);
const TSeqgruptyp& CurrentSequenceGroup(const FilterSettings& filters);

// Appends a group with defaults and makes it current.
void AddFilterGroup(FilterSettings& filters);
// Drops the current group when there are two or more; the first group becomes current.
// Returns false when nothing was deleted.
bool DeleteFilterGroup(FilterSettings& filters);
// Deletes groups until one is left, always the first, so the former last group stays whichever
// was current; then empties its blocks and resets its percent bounds; its other fields stay.
void ResetFilterGroups(FilterSettings& filters);

void AddSequenceGroup(FilterSettings& filters);
bool DeleteSequenceGroup(FilterSettings& filters);
// As for the filter groups: the former last sequence group stays, without sequences.
void ResetSequenceGroups(FilterSettings& filters);

// Recounts the active percent filters N; the global percent minimum becomes N.
int RecountActivePercent(FilterSettings& filters);

}  // namespace sorvanta

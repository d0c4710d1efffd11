#pragma once

#include <cstddef>
#include <string_view>

#include "core/filters/block_editing.h"
#include "core/filters/odds_editing.h"
#include "core/filters/percent_editing.h"
#include "core/filters/sequence_editing.h"
#include "core/filters/sign_change.h"
#include "core/workspace/outcome.h"

namespace sorvanta {

struct Workspace;

// The filter commands of the main window and the filter editors. Each applies the editing rule
// of its filter (see the headers above); when the settings changed it sets the modified flag and
// reports the filters as touched, otherwise it reports nothing touched.

// How every filter command ends: a change is remembered for the closing question and the
// filters count as touched; no change touches nothing.
Outcome FiltersEdited(Workspace& ws, bool changed);

// Blocks of the current filter group.
Outcome AddBlock(Workspace& ws, const TBlockRecord& edited);
Outcome ChangeBlock(Workspace& ws, std::size_t index, const TBlockRecord& edited);
Outcome DeleteBlock(Workspace& ws, std::size_t index);
Outcome DeleteAllBlocks(Workspace& ws);
Outcome SetBlockActive(Workspace& ws, std::size_t index, bool active);
Outcome MarkTipInAllBlocks(Workspace& ws, int game, TipSign tip);
Outcome ClearGameInAllBlocks(Workspace& ws, int game);
Outcome TransferFilterGroup(Workspace& ws, std::size_t sourceIndex);
Outcome SetHitBlocks(Workspace& ws, Bound which, int value);
Outcome SetHitPercentFilters(Workspace& ws, Bound which, int value);
Outcome SetGroupOrLink(Workspace& ws, bool linked);
Outcome SetGroupPercentBound(Workspace& ws, int filter, Bound which, std::string_view text);
// The marking aids change only the editor's record (and the order within the plan's slots).
Outcome ApplyMarkingAid(Workspace& ws, MarkingAid aid, TBlockRecord& edited, int tendency = 1);

// Central target ("Zentralvorgabe akt. Gruppe:"): the box switches it on or off; the two spin
// edits hold 0..game count and, while it is on, write their value into every block of the
// current group.
Outcome SetCentralTargetOn(Workspace& ws, bool on);
Outcome SetCentralTarget(Workspace& ws, Bound which, int hits);

// Sequences of the current sequence group.
Outcome AddSequence(Workspace& ws, const SequenceEditorFields& fields);
Outcome ChangeSequence(Workspace& ws, std::size_t index, const SequenceEditorFields& fields);
Outcome DeleteSequence(Workspace& ws, std::size_t index);
Outcome DeleteEditedSequence(Workspace& ws, std::size_t index);
Outcome SetSequenceActive(Workspace& ws, std::size_t index, bool active);
Outcome SetHitSequences(Workspace& ws, Bound which, int value);
Outcome SetSequenceGroupOrLink(Workspace& ws, bool linked);

// Percent filters 1..5, the odds filter and "Prozentfiltervorgabe".
Outcome SetPercentActive(Workspace& ws, int filter, bool active);
Outcome ReplacePercentRecord(Workspace& ws, int filter, const TPercentRecord& record);
Outcome CopyPercentRecord(Workspace& ws, int from, int to);
// The editor's OK counts as a change even when a text stops it half-way: what was stored before
// the wrong text stays.
Outcome ApplyPercentEditor(Workspace& ws, int filter, const RecordEditorFields& fields);
Outcome SetGlobalPercentMinimum(Workspace& ws, int value);
Outcome SetOddsActive(Workspace& ws, bool active);
Outcome ApplyOddsEditor(Workspace& ws, const RecordEditorFields& fields);
// "Tipplan einladen" of a percent editor (the plan's slots end in tendency order).
Outcome LoadTipPlanIntoGrid(Workspace& ws, ValueGrid& grid);

// Tip-sign change: "oder" and the four spin edits.
Outcome SetSignChangeOr(Workspace& ws, bool checked);
Outcome SetSignChangeBound(Workspace& ws, SignChangeBound which, int value);

}  // namespace sorvanta

/*
 * Binds each filter editing rule to the workspace and reports its result in one form. Most
 * commands pass ws.filters, plus ws.gameCount where the rule needs it, to the same-named rule.
 * They then treat the bool it returns as "something changed" and hand that to FiltersEdited.
 * Commands whose rule returns a Status also carry its message in the Outcome. The central target
 * bounds live in the workspace and reach the blocks only while ws.centralOn is set.
 */
#include "core/workspace/filter_commands.h"

#include <algorithm>

#include "core/filters/group_lists.h"
#include "core/workspace/workspace.h"

namespace sorvanta {

namespace {

Outcome Edited(Workspace& ws, bool changed) { return FiltersEdited(ws, changed); }

// The change is judged by `changed` alone, so a failed status with `changed` true still sets the
// modified flag and reports Filters; the message simply travels with it.
Outcome Edited(Workspace& ws, bool changed, const Status& status) {
  Outcome outcome = FiltersEdited(ws, changed);
  if (!status) outcome.message = status.message();
  return outcome;
}

// Filter numbers are 1-based: 1..kPercentFilterCount are valid, while 0 and anything above are
// not.
bool IsPercentFilter(int filter) { return filter >= 1 && filter <= kPercentFilterCount; }

}  // namespace

// Never clears ws.modified, so an unchanged edit leaves an earlier change flagged.
Outcome FiltersEdited(Workspace& ws, bool changed) {
  if (!changed) return Outcome::Of(Touched::None);
  ws.modified = true;
  return Outcome::Of(Touched::Filters);
}

Outcome AddBlock(Workspace& ws, const TBlockRecord& edited) {
  // Adding is counted as a change in every case, whatever the rule did with the record.
  AddBlock(ws.filters, edited);
  return Edited(ws, true);
}

Outcome ChangeBlock(Workspace& ws, std::size_t index, const TBlockRecord& edited) {
  return Edited(ws, ChangeBlock(ws.filters, ws.gameCount, index, edited));
}

Outcome DeleteBlock(Workspace& ws, std::size_t index) {
  return Edited(ws, DeleteBlock(ws.filters, index));
}

Outcome DeleteAllBlocks(Workspace& ws) { return Edited(ws, DeleteAllBlocks(ws.filters)); }

Outcome SetBlockActive(Workspace& ws, std::size_t index, bool active) {
  return Edited(ws, SetBlockActive(ws.filters, index, active));
}

Outcome MarkTipInAllBlocks(Workspace& ws, int game, TipSign tip) {
  return Edited(ws, MarkTipInAllBlocks(ws.filters, game, tip));
}

Outcome ClearGameInAllBlocks(Workspace& ws, int game) {
  return Edited(ws, ClearGameInAllBlocks(ws.filters, game));
}

Outcome TransferFilterGroup(Workspace& ws, std::size_t sourceIndex) {
  return Edited(ws, TransferFilterGroup(ws.filters, sourceIndex));
}

Outcome SetHitBlocks(Workspace& ws, Bound which, int value) {
  return Edited(ws, SetHitBlocks(ws.filters, which, value));
}

Outcome SetHitPercentFilters(Workspace& ws, Bound which, int value) {
  return Edited(ws, SetHitPercentFilters(ws.filters, which, value));
}

Outcome SetGroupOrLink(Workspace& ws, bool linked) {
  return Edited(ws, SetGroupOrLink(ws.filters, linked));
}

Outcome SetGroupPercentBound(Workspace& ws, int filter, Bound which, std::string_view text) {
  // The status cannot tell whether anything changed, so the change is found by comparing the
  // current group's percent bounds before and after. A rejected text that altered nothing then
  // reports no change, yet its message is still passed on.
  const auto before = CurrentGroup(ws.filters).percentBounds;
  const Status status = SetGroupPercentBound(ws.filters, filter, which, text);
  return Edited(ws, CurrentGroup(ws.filters).percentBounds != before, status);
}

Outcome ApplyMarkingAid(Workspace& ws, MarkingAid aid, TBlockRecord& edited, int tendency) {
  // Returns None and leaves ws.modified alone, even though ws.plan is handed to the aid.
  ApplyMarkingAid(ws.plan, ws.gameCount, aid, edited, tendency);
  return Outcome::Of(Touched::None);
}

Outcome SetCentralTargetOn(Workspace& ws, bool on) {
  // Switching on does not write the stored bounds into the blocks and sets no modified flag;
  // Filters is reported only so the display follows the box.
  ws.centralOn = on;
  return Outcome::Of(Touched::Filters);
}

Outcome SetCentralTarget(Workspace& ws, Bound which, int hits) {
  // Example with 11 games: hits of 14 is stored as 11, and -2 is stored as 0.
  const int value = std::clamp(hits, 0, ws.gameCount);
  (which == Bound::Minimum ? ws.centralMin : ws.centralMax) = value;
  // Switched off, the spin edits only remember the value: a change of the game count must not
  // silently rewrite the blocks.
  if (!ws.centralOn) return Outcome::Of(Touched::Filters);
  // ApplyCentralTarget's result decides whether the plan counts as modified.
  return Edited(ws, ApplyCentralTarget(ws.filters, which, value));
}

Outcome AddSequence(Workspace& ws, const SequenceEditorFields& fields) {
  return Edited(ws, AddSequence(ws.filters, fields));
}

Outcome ChangeSequence(Workspace& ws, std::size_t index, const SequenceEditorFields& fields) {
  return Edited(ws, ChangeSequence(ws.filters, index, fields));
}

Outcome DeleteSequence(Workspace& ws, std::size_t index) {
  return Edited(ws, DeleteSequence(ws.filters, index));
}

Outcome DeleteEditedSequence(Workspace& ws, std::size_t index) {
  return Edited(ws, DeleteEditedSequence(ws.filters, index));
}

Outcome SetSequenceActive(Workspace& ws, std::size_t index, bool active) {
  return Edited(ws, SetSequenceActive(ws.filters, index, active));
}

Outcome SetHitSequences(Workspace& ws, Bound which, int value) {
  return Edited(ws, SetHitSequences(ws.filters, which, value));
}

Outcome SetSequenceGroupOrLink(Workspace& ws, bool linked) {
  return Edited(ws, SetSequenceGroupOrLink(ws.filters, linked));
}

Outcome SetPercentActive(Workspace& ws, int filter, bool active) {
  return Edited(ws, SetPercentActive(ws.filters, filter, active));
}

Outcome ReplacePercentRecord(Workspace& ws, int filter, const TPercentRecord& record) {
  return Edited(ws, ReplacePercentRecord(ws.filters, filter, record));
}

Outcome CopyPercentRecord(Workspace& ws, int from, int to) {
  return Edited(ws, CopyPercentRecord(ws.filters, from, to));
}

Outcome ApplyPercentEditor(Workspace& ws, int filter, const RecordEditorFields& fields) {
  const Status status = ApplyPercentEditor(ws.filters, ws.gameCount, filter, fields);
  // Any valid filter number counts as a change even when the status failed, since what was written
  // before the failing text stays. An out-of-range number reports no change but still passes on
  // any message.
  return Edited(ws, IsPercentFilter(filter), status);
}

Outcome SetGlobalPercentMinimum(Workspace& ws, int value) {
  return Edited(ws, SetGlobalPercentMinimum(ws.filters, value));
}

Outcome SetOddsActive(Workspace& ws, bool active) {
  return Edited(ws, SetOddsActive(ws.filters, active));
}

Outcome ApplyOddsEditor(Workspace& ws, const RecordEditorFields& fields) {
  const Status status = ApplyOddsEditor(ws.filters, ws.gameCount, fields);
  // Unlike the percent editor, a failing odds editor counts as unchanged; only its message is
  // reported.
  return Edited(ws, status.ok(), status);
}

Outcome LoadTipPlanIntoGrid(Workspace& ws, ValueGrid& grid) {
  LoadTipPlanIntoGrid(ws.plan, ws.gameCount, grid);
  return Outcome::Of(Touched::None);
}

Outcome SetSignChangeOr(Workspace& ws, bool checked) {
  return Edited(ws, SetSignChangeOr(ws.filters, checked));
}

Outcome SetSignChangeBound(Workspace& ws, SignChangeBound which, int value) {
  return Edited(ws, SetSignChangeBound(ws.filters, ws.gameCount, which, value));
}

}  // namespace sorvanta

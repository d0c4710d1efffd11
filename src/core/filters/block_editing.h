#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "core/filters/records.h"
#include "core/model/tip_plan.h"
#include "core/result.h"

namespace sorvanta {

// Every command here works on the current filter group (the active tab). Block positions are
// counted from 0; a position that is no block of the group changes nothing.

// The block edit buffer after a reset: no marks, hits 0..game count, no or-link, runs 1..game
// count, active.
TBlockRecord ResetBlockBuffer(int gameCount);
// What the block editor opens with on position index: a copy of that block, or for
// index == number of blocks a new block (the reset buffer with minimum run 0, as the minimum
// is 0).
TBlockRecord BlockEditorStart(const TTippfiltertyp& group, std::size_t index, int gameCount);

// The editing commands below change only the filter settings; each answers whether it changed
// something the user would lose without saving (the caller keeps the modified flag).

// The editor's OK on a new block: appended with the editor's record as it is (active from the
// buffer). A block that counts towards the hit blocks (active, not or-linked) raises both
// hit-block bounds by 1, so that by default every block must hold. Then the list rebuild.
void AddBlock(FilterSettings& filters, const TBlockRecord& edited);
// The editor's OK on an existing block: the block keeps its own active byte and the marks of
// games above the game count (the editor does not show them). Bounds only follow the rebuild.
bool ChangeBlock(FilterSettings& filters, int gameCount, std::size_t index,
                 const TBlockRecord& edited);
// "Block löschen": later blocks move up; the hit-block bounds change only by the rebuild.
bool DeleteBlock(FilterSettings& filters, std::size_t index);
// "Alle Blöcke löschen": no blocks, so both hit-block bounds become 0.
bool DeleteAllBlocks(FilterSettings& filters);
// Check mark of a block: stores it as the active byte; a block that is not or-linked raises
// (check) or lowers (uncheck, never below 0) both hit-block bounds by 1. No rebuild.
bool SetBlockActive(FilterSettings& filters, std::size_t index, bool active);

// Tip buttons "1", "0", "2" for game 1..14: marks that tip in every block of the group.
bool MarkTipInAllBlocks(FilterSettings& filters, int game, TipSign tip);
// Tip button "-": clears all three tips of the game in every block.
bool ClearGameInAllBlocks(FilterSettings& filters, int game);

// Central target: the minimum or maximum hits of every block of the group, checked or not,
// become the given value; then the list rebuild.
bool ApplyCentralTarget(FilterSettings& filters, Bound which, int hits);

// "Übertrag Filtergruppe": appends the blocks of group sourceIndex (as they stood before the
// command, so a group given itself as source doubles once) to the current group and copies the
// source's hit-block and hit-percent bounds and its five percent bound pairs; or-link and
// blocks-on flag stay. Then the list rebuild. False when there is no such group.
bool TransferFilterGroup(FilterSettings& filters, std::size_t sourceIndex);

// Controls of the group tab. Spin values are held within their ranges.
bool SetHitBlocks(FilterSettings& filters, Bound which, int value);
bool SetHitPercentFilters(FilterSettings& filters, Bound which, int value);
bool SetGroupOrLink(FilterSettings& filters, bool linked);
// The edit of percent filter 1..5's lower or upper bound. Empty text stores nothing (the user
// is still typing); a text that is not a number keeps the stored bound and returns the message.
Status SetGroupPercentBound(FilterSettings& filters, int filter, Bound which,
                            std::string_view text);

// Marking aids of the block editor ("&Einsen", "&Nullen", "&Zweien", "&Grundtip",
// "&int. Tendenz"). They add marks to the editor's record from the tip plan and never remove
// one. They also leave each game's slot in display order; the expansion sorts by tendency from
// the order it finds, so this decides ties there.
enum class MarkingAid { Ones, Draws, Twos, FirstChoice, Tendency };
void ApplyMarkingAid(TipPlan& plan, int gameCount, MarkingAid aid, TBlockRecord& edited,
                     int tendency = 1);

// The minimum-run spin edit of the block editor.
struct RunSpinState {
  int value = 0;
  int lower = 0;
  int upper = kMaxGames;
  bool enabled = true;
  friend bool operator==(const RunSpinState&, const RunSpinState&) = default;
};
// After the minimum hits changed: 0 and 1 fix the minimum run at 0 or 1 (no run requirement)
// and disable it; from 2 on it is free up to the minimum hits.
RunSpinState RunAfterMinimumChange(RunSpinState run, int minimumHits);
// After the maximum hits changed: at 0 the minimum run is 0; otherwise 1.
RunSpinState RunAfterMaximumChange(RunSpinState run, int maximumHits);

// The block list item of block number (from 1), e.g.
// "1.  Min.:2  Max.:3   1__,1__,__2,___,...  zusammenhängend mindest. 1 höchst. 11".
std::string BlockItemText(const TBlockRecord& block, int number, int gameCount);

}  // namespace sorvanta

/*
 * Edits the blocks and bounds of the current filter group and supplies the block editor's start
 * values, marking aids, run spin states and list texts. Most commands that change blocks end with
 * RebuildBlockList on the group; SetBlockActive and the group-tab setters skip it and adjust
 * fields directly. A block counts toward the hit blocks only while it is active and not or-linked,
 * and AddBlock and SetBlockActive move both hit-block bounds by one when such a block is added or
 * toggled.
 */
#include "core/filters/block_editing.h"

#include <algorithm>

#include "core/decimal.h"
#include "core/filters/group_lists.h"
#include "core/texts.h"

namespace sorvanta {

namespace {

// Games that take part: never more than the marks hold.
int GamesInUse(int gameCount) { return std::clamp(gameCount, 0, kMaxGames); }

// Game numbers are 1-based and checked against kMaxGames, not against the current game count.
bool IsGame(int game) { return game >= 1 && game <= kMaxGames; }

// Clamps into 0..kMaxGames before narrowing, so a negative or large value never wraps in the byte.
std::uint8_t ByteValue(int value) {
  return static_cast<std::uint8_t>(std::clamp(value, 0, kMaxGames));
}

// Both bounds move together and each is floored at 0; the upper end is not limited here.
void RaiseHitBlocks(TTippfiltertyp& group, int step) {
  group.minHitBlocks = std::max(0, group.minHitBlocks + step);
  group.maxHitBlocks = std::max(0, group.maxHitBlocks + step);
}

// Only or-link value 1 is treated as linked; any other or-link byte on an active block still
// counts.
bool Counts(const TBlockRecord& block) { return block.active != 0 && block.orLink != 1; }

}  // namespace

// With 12 games the buffer allows hits 0..12 and runs 1..12.
TBlockRecord ResetBlockBuffer(int gameCount) {
  TBlockRecord buffer;
  buffer.minHits = 0;
  buffer.maxHits = ByteValue(gameCount);
  buffer.orLink = 0;
  buffer.maxRun = ByteValue(gameCount);
  buffer.minRun = 1;
  buffer.active = 1;
  return buffer;
}

TBlockRecord BlockEditorStart(const TTippfiltertyp& group, std::size_t index, int gameCount) {
  // Any index past the end opens a new block; its minimum run of 0 matches the minimum hits of 0.
  if (index < group.blocks.size()) return group.blocks[index];
  TBlockRecord start = ResetBlockBuffer(gameCount);
  start.minRun = 0;
  return start;
}

void AddBlock(FilterSettings& filters, const TBlockRecord& edited) {
  TTippfiltertyp& group = CurrentGroup(filters);
  group.blocks.push_back(edited);
  // An inactive or or-linked block is appended without touching the hit-block bounds.
  if (Counts(edited)) RaiseHitBlocks(group, 1);
  RebuildBlockList(group);
}

bool ChangeBlock(FilterSettings& filters, int gameCount, std::size_t index,
                 const TBlockRecord& edited) {
  TTippfiltertyp& group = CurrentGroup(filters);
  if (index >= group.blocks.size()) return false;
  TBlockRecord& block = group.blocks[index];
  TBlockRecord changed = edited;
  // The editor opens on the block itself, so its check mark is what the edit buffer holds: an
  // unchecked block stays unchecked.
  changed.active = block.active;
  // Marks run three per game, so with 11 games the first 33 come from the editor and everything
  // from there on is taken over from the stored block.
  const std::size_t shown = 3 * static_cast<std::size_t>(GamesInUse(gameCount));
  std::copy(block.marks.begin() + static_cast<std::ptrdiff_t>(shown), block.marks.end(),
            changed.marks.begin() + static_cast<std::ptrdiff_t>(shown));
  // The hit-block bounds are not adjusted here, even when the or-link byte changed.
  block = changed;
  RebuildBlockList(group);
  return true;
}

bool DeleteBlock(FilterSettings& filters, std::size_t index) {
  TTippfiltertyp& group = CurrentGroup(filters);
  if (index >= group.blocks.size()) return false;
  group.blocks.erase(group.blocks.begin() + static_cast<std::ptrdiff_t>(index));
  RebuildBlockList(group);
  return true;
}

bool DeleteAllBlocks(FilterSettings& filters) {
  TTippfiltertyp& group = CurrentGroup(filters);
  // Reports a change only when there were blocks, but rebuilds the list either way.
  const bool had = !group.blocks.empty();
  group.blocks.clear();
  RebuildBlockList(group);
  return had;
}

bool SetBlockActive(FilterSettings& filters, std::size_t index, bool active) {
  TTippfiltertyp& group = CurrentGroup(filters);
  // Nothing changes when the block is already in the requested state, so the bounds never move
  // twice for one state.
  if (index >= group.blocks.size() || (group.blocks[index].active != 0) == active) return false;
  TBlockRecord& block = group.blocks[index];
  block.active = active ? 1 : 0;
  // Or-linked blocks never moved the bounds, so toggling one changes only its byte.
  if (block.orLink != 1) RaiseHitBlocks(group, active ? 1 : -1);
  return true;
}

bool MarkTipInAllBlocks(FilterSettings& filters, int game, TipSign tip) {
  // Only tips 0, 1 and 2 are accepted.
  if (!IsGame(game) || tip > 2) return false;
  TTippfiltertyp& group = CurrentGroup(filters);
  for (auto& block : group.blocks) block.SetMark(game, tip, true);
  RebuildBlockList(group);
  return true;
}

bool ClearGameInAllBlocks(FilterSettings& filters, int game) {
  if (!IsGame(game)) return false;
  TTippfiltertyp& group = CurrentGroup(filters);
  for (auto& block : group.blocks) {
    for (TipSign tip = 0; tip < 3; ++tip) block.SetMark(game, tip, false);
  }
  RebuildBlockList(group);
  return true;
}

bool ApplyCentralTarget(FilterSettings& filters, Bound which, int hits) {
  // Clamped to 0..kMaxGames; the rebuild runs even when no block changed.
  const std::uint8_t value = ByteValue(hits);
  TTippfiltertyp& group = CurrentGroup(filters);
  bool changed = false;
  for (auto& block : group.blocks) {
    // Inactive blocks are set as well.
    std::uint8_t& field = which == Bound::Minimum ? block.minHits : block.maxHits;
    if (field == value) continue;
    field = value;
    changed = true;
  }
  RebuildBlockList(group);
  return changed;
}

bool TransferFilterGroup(FilterSettings& filters, std::size_t sourceIndex) {
  TTippfiltertyp& target = CurrentGroup(filters);
  if (sourceIndex >= filters.groups.size()) return false;
  // A copy first: source and target may be the same group.
  const TTippfiltertyp source = filters.groups[sourceIndex];
  // The source blocks go after the target's own; the target's or-link and blocks-on flag are left
  // as they were.
  target.blocks.insert(target.blocks.end(), source.blocks.begin(), source.blocks.end());
  target.minHitBlocks = source.minHitBlocks;
  target.maxHitBlocks = source.maxHitBlocks;
  target.minHitPercent = source.minHitPercent;
  target.maxHitPercent = source.maxHitPercent;
  target.percentBounds = source.percentBounds;
  RebuildBlockList(target);
  return true;
}

bool SetHitBlocks(FilterSettings& filters, Bound which, int value) {
  TTippfiltertyp& group = CurrentGroup(filters);
  // The upper end comes from HitBlockLimit of the group; e.g. a value of -3 is held at 0.
  const int held = std::clamp(value, 0, HitBlockLimit(group));
  std::int32_t& field = which == Bound::Minimum ? group.minHitBlocks : group.maxHitBlocks;
  if (field == held) return false;
  field = held;
  return true;
}

bool SetHitPercentFilters(FilterSettings& filters, Bound which, int value) {
  TTippfiltertyp& group = CurrentGroup(filters);
  // Held within 0..kPercentFilterCount, the number of percent filters.
  const int held = std::clamp(value, 0, kPercentFilterCount);
  std::int32_t& field = which == Bound::Minimum ? group.minHitPercent : group.maxHitPercent;
  if (field == held) return false;
  field = held;
  return true;
}

bool SetGroupOrLink(FilterSettings& filters, bool linked) {
  TTippfiltertyp& group = CurrentGroup(filters);
  const std::uint8_t value = linked ? 1 : 0;
  if (group.orLink == value) return false;
  group.orLink = value;
  return true;
}

Status SetGroupPercentBound(FilterSettings& filters, int filter, Bound which,
                            std::string_view text) {
  // A filter number outside 1..kPercentFilterCount is ignored like empty text and still returns
  // Ok.
  if (filter < 1 || filter > kPercentFilterCount || text.empty()) return Status::Ok();
  const std::optional<double> value = ParseDecimal(text);
  // On text that is no number the stored bound stays as it was.
  if (!value) return Status::Fail(NotANumberMessage(text));
  PercentBounds& pair = CurrentGroup(filters).percentBounds[static_cast<std::size_t>(filter - 1)];
  Real48& bound = which == Bound::Minimum ? pair.lower : pair.upper;
  bound = Real48::FromDouble(*value);
  return Status::Ok();
}

void ApplyMarkingAid(TipPlan& plan, int gameCount, MarkingAid aid, TBlockRecord& edited,
                     int tendency) {
  // Only games within the current game count are visited, and marks are only ever set, never
  // cleared.
  const int games = GamesInUse(gameCount);
  for (int game = 1; game <= games; ++game) {
    TGameTips& slot = plan[static_cast<std::size_t>(game - 1)];
    switch (aid) {
      case MarkingAid::Ones:
      case MarkingAid::Draws:
      case MarkingAid::Twos: {
        // Ones maps to sign 1, Draws to 0, Twos to 2.
        const TipSign sign = aid == MarkingAid::Ones ? 1 : aid == MarkingAid::Draws ? 0 : 2;
        SortDisplayOrder(slot);
        if (slot.EntryOf(sign).Selected()) edited.SetMark(game, sign, true);
        break;
      }
      case MarkingAid::FirstChoice:
        SortTendencyOrder(slot);
        // After the tendency sort entry 0 is the first choice; it is marked only when selected,
        // and the slot is put back into display order.
        if (slot.entries[0].Selected()) edited.SetMark(game, slot.entries[0].sign, true);
        SortDisplayOrder(slot);
        break;
      case MarkingAid::Tendency:
        SortTendencyOrder(slot);
        for (const auto& entry : slot.entries) {
          // Every entry whose tendency equals the requested one is marked, selected or not;
          // entries with a sign above 2 are skipped.
          if (entry.tendency == tendency && entry.sign <= 2) edited.SetMark(game, entry.sign, true);
        }
        SortDisplayOrder(slot);
        break;
    }
  }
}

RunSpinState RunAfterMinimumChange(RunSpinState run, int minimumHits) {
  // Minimum hits 0 or 1 pin the run to that value (negative input gives 0) and disable it; upper
  // keeps its old value.
  if (minimumHits <= 1) {
    run.value = std::max(minimumHits, 0);
    run.lower = run.value;
    run.enabled = false;
    return run;
  }
  run.enabled = true;
  // From 2 on the upper end follows the minimum hits and the value is cut down to it, e.g. value 5
  // with minimum 3 becomes 3; lower keeps its old value.
  run.upper = minimumHits;
  run.value = std::min(run.value, run.upper);
  return run;
}

RunSpinState RunAfterMaximumChange(RunSpinState run, int maximumHits) {
  // Value and lower become 0 at maximum 0 or below, otherwise both become 1; upper and enabled
  // keep their state.
  if (maximumHits <= 0) {
    run.value = 0;
    run.lower = 0;
    return run;
  }
  run.value = 1;
  run.lower = 1;
  return run;
}

std::string BlockItemText(const TBlockRecord& block, int number, int gameCount) {
  std::string text = std::to_string(number);
  text += texts::kBlockItemMin;
  text += std::to_string(block.minHits);
  text += texts::kBlockItemMax;
  text += std::to_string(block.maxHits);
  text += "   ";
  const int games = GamesInUse(gameCount);
  for (int game = 1; game <= games; ++game) {
    for (TipSign sign : kDisplayOrder) {
      // Each game shows its three signs in kDisplayOrder, the sign digit when marked and '_'
      // otherwise.
      text += block.Marked(game, sign) ? static_cast<char>('0' + sign) : '_';
    }
    // Games are separated by commas; the last one is followed by two spaces.
    text += game < games ? "," : "  ";
  }
  text += texts::kBlockItemRunMin;
  text += std::to_string(block.minRun);
  text += texts::kBlockItemRunMax;
  text += std::to_string(block.maxRun);
  // Inactive blocks get the same suffix as or-linked ones.
  if (block.active == 0 || block.orLink == 1) text += texts::kItemOr;
  return text;
}

}  // namespace sorvanta

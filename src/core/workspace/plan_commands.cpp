/*
 * Edits the tip plan held in ws.plan, whose slots are indexed by game number minus one, and
 * adjusts the bounds that follow ws.gameCount. Tendency and tip edits report Plan without setting
 * ws.modified. ChooseGameCount resizes the plan stream and refits the tip-sign change and central
 * target bounds. While the central target is on, it also writes the moved bounds into the blocks.
 */
#include "core/workspace/plan_commands.h"

#include <algorithm>

#include "core/filters/block_editing.h"
#include "core/model/game_record.h"
#include "core/model/plan_editing.h"
#include "core/workspace/workspace.h"

namespace sorvanta {

namespace {

bool IsGameOf(const Workspace& ws, int game) { return game >= 1 && game <= ws.gameCount; }

TGameTips& SlotOf(Workspace& ws, int game) { return ws.plan[static_cast<std::size_t>(game - 1)]; }

}  // namespace

Outcome PrepareTipPlanEditor(Workspace& ws) {
  for (int game = 1; game <= ws.gameCount; ++game) {
    TGameTips& slot = SlotOf(ws, game);
    SortDisplayOrder(slot);
    SortTendencyOrder(slot);
  }
  return Outcome::Of(Touched::None);
}

// The slot is taken by value, so sorting it leaves the plan untouched.
std::array<int, 3> EditorTendencies(TGameTips slot) {
  SortDisplayOrder(slot);
  return {slot.entries[0].tendency, slot.entries[1].tendency, slot.entries[2].tendency};
}

Outcome SetTendency(Workspace& ws, int game, int column, std::string_view text) {
  if (!IsGameOf(ws, game) || column < 0 || column > 2) return Outcome::Of(Touched::None);
  SetTendencyFromText(SlotOf(ws, game), column, text);
  return Outcome::Of(Touched::Plan);
}

Outcome ToggleTip(Workspace& ws, int game, TipSign sign, int entryValue) {
  if (!IsGameOf(ws, game) || sign > 2) return Outcome::Of(Touched::None);
  ToggleTip(SlotOf(ws, game), sign, entryValue);
  return Outcome::Of(Touched::Plan);
}

void FitSignChangeToGames(Workspace& ws) {
  // Example: 11 games give a top of 10. The max with 1 keeps the top at least 1, so that the
  // clamp's range stays valid.
  const auto top = static_cast<std::uint8_t>(std::max(ws.gameCount - 1, 1));
  auto& t = ws.filters.signChange;
  t.min1 = std::min(t.min1, top);
  t.max1 = std::clamp(t.max1, std::uint8_t{1}, top);
  t.min2 = std::min(t.min2, top);
  t.max2 = std::clamp(t.max2, std::uint8_t{1}, top);
}

Outcome ChooseGameCount(Workspace& ws, int gameCount) {
  if (gameCount < kMinGames || gameCount > kMaxGames) return Outcome::Of(Touched::None);
  // The stream is resized before the same-count check, so the current count's button still brings
  // the stream to length.
  ResizePlanStream(ws.planStream, gameCount);
  if (gameCount == ws.gameCount) return Outcome::Of(Touched::None);
  ws.gameCount = gameCount;
  auto& t = ws.filters.signChange;
  const auto top = static_cast<std::uint8_t>(gameCount - 1);
  // max1 is reset to n-1 outright, while max2 is only clamped.
  t.max1 = top;
  FitSignChangeToGames(ws);
  const int oldMin = ws.centralMin;
  const int oldMax = ws.centralMax;
  ws.centralMax = gameCount;
  ws.centralMin = std::min(ws.centralMin, gameCount);
  bool changed = false;
  // Only bounds that moved are written. Example: going from 13 to 11 games with a minimum of 12
  // writes maximum 11, then minimum 11.
  if (ws.centralOn) {
    if (ws.centralMax != oldMax)
      changed |= ApplyCentralTarget(ws.filters, Bound::Maximum, ws.centralMax);
    if (ws.centralMin != oldMin)
      changed |= ApplyCentralTarget(ws.filters, Bound::Minimum, ws.centralMin);
  }
  if (changed) ws.modified = true;
  // All three parts are reported even when no setting changed, since captions and limits follow
  // the count.
  return Outcome::Of(Touched::GameCount | Touched::Plan | Touched::Filters);
}

}  // namespace sorvanta

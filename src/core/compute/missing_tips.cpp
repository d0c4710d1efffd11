/*
 * Builds a per-game table of which signs 0..2 occur in a system's rows and turns it, with each
 * game's selected plan entries, into the lines of the missing-tip warning. CheckMissingTips
 * refreshes the table, leaves the caller's plan in sign order and builds its lines from a copy.
 * ShowMissingTips sorts the slots it is given into tendency order and marks each selected tip the
 * table lacks.
 */
#include "core/compute/missing_tips.h"

#include <algorithm>
#include <utility>

namespace sorvanta {

void RefreshTipPresence(TipPresence& presence, const TipSystem& system, int gameCount) {
  presence = TipPresence{};
  // The cap by kSlotCount keeps every game index inside the flags array.
  const int games = std::min({gameCount, system.RowLength(), kSlotCount});
  for (std::size_t i = 0; i < system.Size(); ++i) {
    const auto row = system.Row(i);
    for (int g = 0; g < games; ++g) {
      const std::uint8_t sign = row[static_cast<std::size_t>(g)];
      // Signs above 2 have no column in the table and are skipped.
      if (sign <= 2) presence.flags[static_cast<std::size_t>(g)][sign] = 1;
    }
  }
}

bool TipLine::AnyMissing() const {
  return std::ranges::any_of(tips, [](const ShownTip& tip) { return tip.missing; });
}

bool MissingTips::AnyMissing() const {
  return std::ranges::any_of(games, [](const TipLine& line) { return line.AnyMissing(); });
}

MissingTips ShowMissingTips(TipPlan& plan, int gameCount, const TipPresence& presence) {
  MissingTips report;
  for (int game = 1; game <= gameCount && game <= kSlotCount; ++game) {
    TGameTips& slot = plan[static_cast<std::size_t>(game - 1)];
    // This sort changes the plan it is given, which is why CheckMissingTips passes a copy.
    SortTendencyOrder(slot);
    TipLine line;
    for (const TTipEntry& entry : slot.entries) {
      if (entry.Selected()) line.tips.push_back({entry.sign, !presence.Has(game, entry.sign)});
    }
    report.games.push_back(std::move(line));
  }
  return report;
}

MissingTips CheckMissingTips(TipPlan& plan, int gameCount, const TipSystem& system,
                             TipPresence& presence) {
  RefreshTipPresence(presence, system, gameCount);
  for (int game = 1; game <= gameCount && game <= kSlotCount; ++game) {
    SortSignOrder(plan[static_cast<std::size_t>(game - 1)]);
  }
  // The window sorts the slots as they are now, and the tendency sort is not stable, so its
  // lines come from a copy in sign order.
  TipPlan shown = plan;
  return ShowMissingTips(shown, gameCount, presence);
}

}  // namespace sorvanta

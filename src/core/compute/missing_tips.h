#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "core/model/tip_plan.h"
#include "core/model/tip_system.h"

namespace sorvanta {

// Which tip signs occur at which game in a system: flags[game - 1][sign].
struct TipPresence {
  std::array<std::array<std::uint8_t, 3>, kSlotCount> flags{};

  bool Has(int game, TipSign sign) const {
    return flags[static_cast<std::size_t>(game - 1)][sign] != 0;
  }
};

// Rebuilds the table from the rows of the system. Rows shorter than the game count (a system of
// another game count) are read only as far as they go; their missing games carry nothing.
void RefreshTipPresence(TipPresence& presence, const TipSystem& system, int gameCount);

// One selected tip as the warning window shows it: red when missing.
struct ShownTip {
  TipSign sign = 0;
  bool missing = false;
  friend bool operator==(const ShownTip&, const ShownTip&) = default;
};

// The selected tips of one game in tendency order (the window's line for the game).
struct TipLine {
  std::vector<ShownTip> tips;
  bool AnyMissing() const;
  friend bool operator==(const TipLine&, const TipLine&) = default;
};

struct MissingTips {
  std::vector<TipLine> games;  // games 1 .. game count
  // The warning window opens when some selected tip occurs in no row.
  bool AnyMissing() const;
  friend bool operator==(const MissingTips&, const MissingTips&) = default;
};

// The check after a computation: refreshes the table, puts each game's entries into sign order
// (they stay so) and reports every selected tip with whether the system lacks it. The lines are
// what the warning window shows when it opens on these slots.
MissingTips CheckMissingTips(TipPlan& plan, int gameCount, const TipSystem& system,
                             TipPresence& presence);

// The warning window opening: each game's entries go into tendency order (and stay so), and the
// lines are read from them and the table.
MissingTips ShowMissingTips(TipPlan& plan, int gameCount, const TipPresence& presence);

}  // namespace sorvanta

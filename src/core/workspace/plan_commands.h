#pragma once

#include <array>
#include <string_view>

#include "core/model/tip_plan.h"
#include "core/workspace/outcome.h"

namespace sorvanta {

struct Workspace;

// The commands of the tip plan editor. Each writes into the model at once; there is no OK.

// Showing the editor: every game's slot is brought into display order to read its tendencies,
// then back into tendency order, as the editor leaves it.
Outcome PrepareTipPlanEditor(Workspace& ws);
// The three tendencies of a game in display order (sign 1, 0, 2), as the editor's grid shows them.
std::array<int, 3> EditorTendencies(TGameTips slot);

// A cell of the grid was set (game 1..n, column 0..2 in display order).
Outcome SetTendency(Workspace& ws, int game, int column, std::string_view text);
// A tip button: an unselected tip gets the entry value, a selected one loses it.
Outcome ToggleTip(Workspace& ws, int game, TipSign sign, int entryValue);

// The game count buttons. A new count resizes the tip plan stream (slots keep their entries)
// and moves the bounds that follow the count: the tip-sign change maximum becomes n - 1, the
// minima are held within it; the central target maximum becomes n, its minimum is held within
// it, and while the central target is on the changed values go into the current group's
// blocks. The button of the current count only brings the stream to the count and keeps every
// setting.
Outcome ChooseGameCount(Workspace& ws, int gameCount);

// The tip-sign change bounds within 0..n-1, as the spin edits hold them once the main window has
// set their limits for the game count.
void FitSignChangeToGames(Workspace& ws);

}  // namespace sorvanta

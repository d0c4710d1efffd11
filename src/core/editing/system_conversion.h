#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "core/editing/row_columns.h"
#include "core/model/tip_system.h"
#include "core/result.h"

namespace sorvanta {

struct Workspace;

// What a drag on the tip count table does.
enum class ConversionMode {
  SwapTips,   // "Tipp umstellen": tips a and b change places at one game
  SwapGames,  // "Spiel umstellen": two games change places in every row
  MoveTip,    // "Tipp verschieben": tip a becomes b at one game, b stays b
};

// A cell of the tip count table: column 1, 2, 3 for the signs 1, 0, 2, line g for game g.
struct TableCell {
  int column = 0;
  int line = 0;
};

// A drag from press to release on the tip count table changes every row of the system at once.
// The tip modes need press and release on one game line; a drag that starts or ends on the
// header, on the game numbers or outside the table changes nothing. Rows of another length than
// the game count are refused.
Status ApplyTableDrag(TipSystem& system, int gameCount, ConversionMode mode, TableCell press,
                      TableCell release);

// The "Systemneuaufbau": per game a list choosing what fills that game's line of the new-system
// grid, and the grid itself.
struct SystemRebuild {
  explicit SystemRebuild(int gameCount);

  int gameCount;
  std::vector<int> chosen;              // item index of each game's list; 0 is "leer"
  std::vector<std::size_t> fillCounts;  // rows each list has filled
  RowColumns columns;                   // one column per new row, never fewer than one
};

// The items of each game's list: "leer", "Aktuelles Spiel 1" .. game count, "0", "1", "2".
std::vector<std::string> RebuildItems(int gameCount);

// Choosing item of game's list (game from 1): "Aktuelles Spiel k" copies game k of every row of
// the current system into the game's line, "0"/"1"/"2" writes that sign into every column of the
// line, "leer" empties it; the column count follows the largest fill count.
Status ChooseRebuildItem(SystemRebuild& rebuild, const TipSystem& current, int game, int item);
// "-->": every game takes its own game of the current system, so the grid copies the system.
Status CopyCurrentSystem(SystemRebuild& rebuild, const TipSystem& current);

// "Neuaufbau übernehmen": the complete columns replace the system; one message for one
// incomplete column, another for several. The lists go back to "leer" and the grid to one empty
// column.
std::optional<Message> TakeOverRebuild(Workspace& ws, SystemRebuild& rebuild);

}  // namespace sorvanta

#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "core/model/tip_system.h"
#include "core/result.h"

namespace sorvanta {

// The row grids of the manual entry and of the system rebuild: one column per tip row, one cell
// per game, each cell "1", "0", "2" or empty as the user typed it.
using RowColumns = std::vector<std::vector<std::string>>;

// The columns of a system, row k in column k; one empty column for an empty system. Rows of
// another length than the game count are refused.
Status ColumnsFromSystem(const TipSystem& system, int gameCount, RowColumns& out);

// Sets the number of columns (at least one): new ones are empty, surplus ones are dropped from
// the right with what they hold.
void ResizeColumns(RowColumns& columns, std::size_t count, int gameCount);

// Only "0", "1" and "2" reach a cell.
bool IsTipKey(char key);

// Makes a row of every column whose game-count cells each hold exactly "1", "0" or "2", in
// column order; returns the positions of the other columns.
std::vector<std::size_t> ColumnsToRows(const RowColumns& columns, int gameCount, TipSystem& out);

// Where the cursor goes after a sign was typed, counted from 0 over the row columns and the
// game lines. Nothing moves while the cell is empty.
struct GridCursor {
  std::size_t column = 0;
  std::size_t line = 0;
  bool addColumn = false;  // vertical entry ran past the last column: one column more
  friend bool operator==(const GridCursor&, const GridCursor&) = default;
};
// Vertical: down the column, then to the top of the next one. Horizontal: along the line, then
// to the start of the next line; on the last line the last column is the end.
GridCursor CursorAfterSign(GridCursor at, std::size_t columns, std::size_t lines, bool horizontal,
                           bool cellEmpty);

}  // namespace sorvanta

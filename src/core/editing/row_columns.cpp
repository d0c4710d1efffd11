/*
 * Converts between a tip system and the entry grid of string cells, and moves the typing cursor
 * over that grid. Filling and resizing always leave at least one column of game-count cells, and
 * reading back accepts only single-character cells 0, 1 or 2.
 */
#include "core/editing/row_columns.h"

#include <algorithm>

#include "core/files/system_file.h"

namespace sorvanta {

namespace {

// A negative game count gives zero lines instead of a huge unsigned size.
std::size_t Lines(int gameCount) { return static_cast<std::size_t>(std::max(gameCount, 0)); }

}  // namespace

Status ColumnsFromSystem(const TipSystem& system, int gameCount, RowColumns& out) {
  if (!system.Empty() && system.RowLength() != gameCount) {
    return Status::Fail(GameCountMismatchMessage());
  }
  // assign both sizes the grid and blanks every cell, so an empty system still yields one empty
  // column.
  out.assign(std::max<std::size_t>(system.Size(), 1), std::vector<std::string>(Lines(gameCount)));
  for (std::size_t r = 0; r < system.Size(); ++r) {
    const auto row = system.Row(r);
    for (std::size_t g = 0; g < row.size(); ++g) out[r][g] = std::to_string(row[g]);
  }
  return Status::Ok();
}

void ResizeColumns(RowColumns& columns, std::size_t count, int gameCount) {
  columns.resize(std::max<std::size_t>(count, 1), std::vector<std::string>(Lines(gameCount)));
}

bool IsTipKey(char key) { return key == '0' || key == '1' || key == '2'; }

std::vector<std::size_t> ColumnsToRows(const RowColumns& columns, int gameCount, TipSystem& out) {
  const std::size_t lines = Lines(gameCount);
  out.Reset(gameCount);
  std::vector<std::size_t> incomplete;
  std::vector<std::uint8_t> row(lines);
  for (std::size_t c = 0; c < columns.size(); ++c) {
    const auto& cells = columns[c];
    // A column with fewer cells than games is incomplete without any cell being read; cells beyond
    // the game count are ignored.
    bool complete = cells.size() >= lines;
    for (std::size_t g = 0; g < lines && complete; ++g) {
      const std::string& cell = cells[g];
      complete = cell.size() == 1 && IsTipKey(cell[0]);
      if (complete) row[g] = static_cast<std::uint8_t>(cell[0] - '0');
    }
    if (complete) {
      out.Append(row);
    } else {
      incomplete.push_back(c);
    }
  }
  return incomplete;
}

GridCursor CursorAfterSign(GridCursor at, std::size_t columns, std::size_t lines, bool horizontal,
                           bool cellEmpty) {
  at.addColumn = false;
  if (cellEmpty || columns == 0 || lines == 0) return at;
  if (horizontal) {
    if (at.column + 1 < columns) {
      ++at.column;
    } else if (at.line + 1 < lines) {
      at.column = 0;
      ++at.line;
    }
    return at;
  }
  if (at.line + 1 < lines) {
    ++at.line;
    return at;
  }
  at.line = 0;
  // At the bottom of the last column the column index moves one past the grid and addColumn asks
  // the caller to add a column. For example, with 3 columns and the cursor on the last line of
  // column 2, the result is column 3 with addColumn true.
  at.addColumn = at.column + 1 >= columns;
  ++at.column;
  return at;
}

}  // namespace sorvanta

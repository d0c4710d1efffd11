/*
 * Reshapes the tip system in two ways. A drag on the tip count table swaps or moves signs, or
 * swaps games, in every row. In the system rebuild, each game's list fills that game's line of a
 * new grid from the current system, from a fixed sign or with blanks. ChooseRebuildItem keeps the
 * grid's column count at the largest fill count, and TakeOverRebuild turns the grid into the
 * system and resets the rebuild.
 */
#include "core/editing/system_conversion.h"

#include <algorithm>
#include <utility>

#include "core/editing/manual_entry.h"
#include "core/files/system_file.h"
#include "core/texts.h"
#include "core/workspace/workspace.h"

namespace sorvanta {

namespace {

// Columns 1, 2, 3 of the count table hold the signs in display order.
bool SignOfColumn(int column, TipSign& sign) {
  if (column < 1 || column > 3) return false;
  // Column 1 maps to kDisplayOrder[0], so the table columns follow the display order of the signs,
  // not their stored values.
  sign = kDisplayOrder[static_cast<std::size_t>(column - 1)];
  return true;
}

bool IsGameLine(int line, int gameCount) { return line >= 1 && line <= gameCount; }

Status CheckRows(const TipSystem& system, int gameCount) {
  if (!system.Empty() && system.RowLength() != gameCount) {
    return Status::Fail(GameCountMismatchMessage());
  }
  return Status::Ok();
}

void FitColumnsToFillCounts(SystemRebuild& rebuild) {
  std::size_t largest = 0;
  for (std::size_t count : rebuild.fillCounts) largest = std::max(largest, count);
  // ResizeColumns keeps at least one column, so when every fill count is 0 one column remains.
  // Shrinking drops columns from the right, together with any sign cells they hold.
  ResizeColumns(rebuild.columns, largest, rebuild.gameCount);
}

}  // namespace

Status ApplyTableDrag(TipSystem& system, int gameCount, ConversionMode mode, TableCell press,
                      TableCell release) {
  if (Status s = CheckRows(system, gameCount); !s) return s;
  TipSign a = 0;
  TipSign b = 0;
  if (!SignOfColumn(press.column, a) || !SignOfColumn(release.column, b) ||
      !IsGameLine(press.line, gameCount) || !IsGameLine(release.line, gameCount)) {
    // A drag off the sign columns or the game lines is ignored with Ok, not reported as a failure.
    return Status::Ok();
  }
  const auto p = static_cast<std::size_t>(press.line - 1);
  const auto q = static_cast<std::size_t>(release.line - 1);
  // SwapTips and MoveTip act on a single game, so a drag across two lines does nothing for them.
  // SwapGames uses both lines and swaps a game with itself when they are equal.
  if (mode != ConversionMode::SwapGames && p != q) return Status::Ok();
  for (std::size_t i = 0; i < system.Size(); ++i) {
    const auto row = system.MutableRow(i);
    switch (mode) {
      case ConversionMode::SwapGames:
        std::swap(row[p], row[q]);
        break;
      case ConversionMode::SwapTips:
        if (row[p] == a) {
          row[p] = b;
        } else if (row[p] == b) {
          row[p] = a;
        }
        break;
      case ConversionMode::MoveTip:
        if (row[p] == a) row[p] = b;
        break;
    }
  }
  return Status::Ok();
}

SystemRebuild::SystemRebuild(int games)
    : gameCount(std::clamp(games, 0, kMaxGames)),
      chosen(static_cast<std::size_t>(gameCount), 0),
      fillCounts(static_cast<std::size_t>(gameCount), 0),
      columns(1, std::vector<std::string>(static_cast<std::size_t>(gameCount))) {}

std::vector<std::string> RebuildItems(int gameCount) {
  std::vector<std::string> items{std::string(texts::kRebuildEmpty)};
  for (int k = 1; k <= gameCount; ++k) {
    items.push_back(std::string(texts::kRebuildCurrentGame) + std::to_string(k));
  }
  for (const char* sign : {"0", "1", "2"}) items.emplace_back(sign);
  return items;
}

Status ChooseRebuildItem(SystemRebuild& rebuild, const TipSystem& current, int game, int item) {
  const int n = rebuild.gameCount;
  // For n games, item 0 is "leer", items 1..n copy game item, and n+1..n+3 are the signs 0, 1, 2.
  // A game or item out of range changes nothing.
  if (!IsGameLine(game, n) || item < 0 || item > n + 3) return Status::Ok();
  const auto line = static_cast<std::size_t>(game - 1);
  if (item >= 1 && item <= n) {
    if (Status s = CheckRows(current, n); !s) return s;
    const auto source = static_cast<std::size_t>(item - 1);
    // The fill count is set before resizing, so the grid has at least current.Size() columns and
    // columns[r] is valid for every r below.
    rebuild.fillCounts[line] = current.Size();
    FitColumnsToFillCounts(rebuild);
    for (std::size_t r = 0; r < current.Size(); ++r) {
      rebuild.columns[r][line] = std::to_string(current.Row(r)[source]);
    }
  } else if (item > n) {
    // With 13 games, item 14 writes "0", 15 writes "1" and 16 writes "2". Sign items leave the
    // fill count alone, so they only fill the columns that already exist.
    const std::string sign = std::to_string(item - n - 1);
    for (auto& column : rebuild.columns) column[line] = sign;
  } else {
    rebuild.fillCounts[line] = 0;
    FitColumnsToFillCounts(rebuild);
    for (auto& column : rebuild.columns) column[line].clear();
  }
  rebuild.chosen[line] = item;
  return Status::Ok();
}

Status CopyCurrentSystem(SystemRebuild& rebuild, const TipSystem& current) {
  if (Status s = CheckRows(current, rebuild.gameCount); !s) return s;
  for (int g = 1; g <= rebuild.gameCount; ++g) {
    // Each game copies its own game; the calls repeat the check above against the same game count.
    if (Status s = ChooseRebuildItem(rebuild, current, g, g); !s) return s;
  }
  return Status::Ok();
}

std::optional<Message> TakeOverRebuild(Workspace& ws, SystemRebuild& rebuild) {
  TipSystem rows(ws.gameCount);
  const std::size_t incomplete = ColumnsToRows(rebuild.columns, ws.gameCount, rows).size();
  ws.system = std::move(rows);
  // The rebuild goes back to "leer" lists and one empty column, sized by the workspace's game
  // count.
  rebuild = SystemRebuild(ws.gameCount);
  if (incomplete == 0) return std::nullopt;
  if (incomplete == 1) return IncompleteRowMessage();
  return Message{std::string(texts::kCaptionProblem), std::string(texts::kIncompleteRows),
                 MessageIcon::Error};
}

}  // namespace sorvanta

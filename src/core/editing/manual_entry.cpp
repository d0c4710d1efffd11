/*
 * Connects the manual entry window to the workspace. Opening fills the grid from the current
 * system, and taking over turns the grid back into the system, with one error message for each
 * column that was dropped.
 */
#include "core/editing/manual_entry.h"

#include "core/texts.h"
#include "core/workspace/workspace.h"

namespace sorvanta {

Message IncompleteRowMessage() {
  return Message{std::string(texts::kCaptionProblem), std::string(texts::kIncompleteRow),
                 MessageIcon::Error};
}

Status OpenManualEntry(const Workspace& ws, RowColumns& out) {
  return ColumnsFromSystem(ws.system, ws.gameCount, out);
}

std::vector<Message> TakeOverManualEntry(Workspace& ws, const RowColumns& columns) {
  TipSystem rows(ws.gameCount);
  const std::vector<std::size_t> incomplete = ColumnsToRows(columns, ws.gameCount, rows);
  // The old system is replaced even when every column was incomplete, so the system can end up
  // empty.
  ws.system = std::move(rows);
  return std::vector<Message>(incomplete.size(), IncompleteRowMessage());
}

}  // namespace sorvanta

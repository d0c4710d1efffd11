/*
 * Turns the system-editing routines into workspace commands whose Outcome tells the views what to
 * redraw. The manual entry and the rebuild always report System; the others report their views
 * only on success (the two file-reading commands add Files, the group load touches Filters instead
 * of System) and otherwise None with the failing Status.
 */
#include "core/workspace/editing_commands.h"

#include "core/editing/foreign_system.h"
#include "core/editing/manual_entry.h"
#include "core/workspace/workspace.h"

namespace sorvanta {

namespace {

bool IsSignCell(TableCell cell, int gameCount) {
  return cell.column >= 1 && cell.column <= 3 && cell.line >= 1 && cell.line <= gameCount;
}

// Whether the drag can change a row at all, so that a drag that does nothing redraws nothing.
bool DragChangesRows(const Workspace& ws, ConversionMode mode, TableCell press, TableCell release) {
  if (ws.system.Empty() || !IsSignCell(press, ws.gameCount) || !IsSignCell(release, ws.gameCount)) {
    return false;
  }
  if (mode == ConversionMode::SwapGames) return press.line != release.line;
  return press.line == release.line && press.column != release.column;
}

}  // namespace

Outcome AcceptManualEntry(Workspace& ws, const RowColumns& columns, std::vector<Message>& dropped) {
  // dropped is replaced, not appended to.
  dropped = TakeOverManualEntry(ws, columns);
  return Outcome::Of(Touched::System);
}

Outcome ConvertByDrag(Workspace& ws, ConversionMode mode, TableCell press, TableCell release) {
  const bool changes = DragChangesRows(ws, mode, press, release);
  const Status status = ApplyTableDrag(ws.system, ws.gameCount, mode, press, release);
  // A successful drag that changes nothing redraws nothing; a failure passes its status on.
  return Outcome::Of(status && changes ? Touched::System : Touched::None, status);
}

Outcome AcceptSystemRebuild(Workspace& ws, SystemRebuild& rebuild) {
  Outcome outcome = Outcome::Of(Touched::System);
  outcome.message = TakeOverRebuild(ws, rebuild);
  return outcome;
}

Outcome EliminateFileRows(Workspace& ws, const std::string& path) {
  const Status status = EliminateRowsInFile(ws, path);
  return Outcome::Of(status ? Touched::System | Touched::Files : Touched::None, status);
}

Outcome EliminateOptionRows(Workspace& ws) {
  const Status status = EliminateRowsMeetingOptions(ws);
  return Outcome::Of(status ? Touched::System : Touched::None, status);
}

Outcome LoadSystemFileIntoGroup(Workspace& ws, const std::string& path) {
  const Status status = LoadSystemIntoGroup(ws, path);
  return Outcome::Of(status ? Touched::Filters | Touched::Files : Touched::None, status);
}

}  // namespace sorvanta

/*
 * Handles the system menu: reading tip system files into ws.system or ws.foreign, saving ws.system
 * under ws.files.system, and the rows-per-coupon choice. Each command returns which parts to
 * refresh and the status to report.
 */
#include "core/workspace/system_commands.h"

#include "core/files/coupon_settings.h"
#include "core/files/file_access.h"
#include "core/files/system_file.h"
#include "core/texts.h"
#include "core/workspace/workspace.h"

namespace sorvanta {

Outcome AppendSystemFile(Workspace& ws, const std::string& path) {
  // Rows of another game count cannot take appended rows. With rows of 11 games and a game count
  // of 13, the command stops before the file is even read.
  if (!ws.system.Empty() && ws.system.RowLength() != ws.gameCount) {
    return Outcome::Of(Touched::None, Status::Fail(GameCountMismatchMessage()));
  }
  TipSystem loaded;
  if (Status s = ReadSystemFile(path, ws.gameCount, loaded); !s) {
    return Outcome::Of(Touched::None, s);
  }
  ws.files.system = path;
  // An empty system is reset first, so its rows take the current game count before the loaded
  // bytes are appended.
  if (ws.system.Empty()) ws.system.Reset(ws.gameCount);
  ws.system.AppendRows(loaded.Bytes());
  return Outcome::Of(Touched::System | Touched::Files);
}

Outcome DiscardSystem(Workspace& ws) {
  ws.ClearSystem();
  return Outcome::Of(Touched::System);
}

Outcome OpenSystemFile(Workspace& ws, const std::string& path) {
  // Discarding runs before the file is read, so a failed read still leaves the system empty. The
  // touched sets of both steps are merged.
  Outcome outcome = DiscardSystem(ws);
  Outcome appended = AppendSystemFile(ws, path);
  appended.touched |= outcome.touched;
  return appended;
}

bool SavingWouldEmptyFile(const Workspace& ws) {
  return ws.system.Empty() && FileSize(ws.files.system) > 0;
}

Message AskEmptySystemSave(const Workspace& ws) {
  return Message{std::string(texts::kCaptionQuestion),
                 std::string(texts::kQuoteOpen) + ws.files.system +
                     std::string(texts::kQuoteClose) +
                     std::string(texts::kAskReplaceWithEmptySystem),
                 MessageIcon::Question};
}

Outcome SaveSystem(Workspace& ws) {
  return Outcome::Of(Touched::None, WriteSystemFile(ws.files.system, ws.system));
}

Outcome SaveSystemAs(Workspace& ws, const std::string& path) {
  ws.files.system = path;
  Outcome outcome = SaveSystem(ws);
  outcome.touched |= Touched::Files;
  return outcome;
}

Outcome LoadForeignSystem(Workspace& ws, const std::string& path) {
  // The old foreign system goes first, so a failed read leaves it empty with no file name, and it
  // is still reported as touched.
  DropForeignSystem(ws);
  TipSystem loaded;
  if (Status s = ReadSystemFile(path, ws.gameCount, loaded); !s) {
    return Outcome::Of(Touched::Foreign, s);
  }
  ws.foreign = std::move(loaded);
  ws.foreignFileName = path;
  return Outcome::Of(Touched::Foreign);
}

Outcome DropForeignSystem(Workspace& ws) {
  ws.foreign.Reset(ws.gameCount);
  ws.foreignFileName.clear();
  return Outcome::Of(Touched::Foreign);
}

Outcome ChooseRowsPerCoupon(Workspace& ws, int rows, bool store) {
  if (!IsValidRowsPerCoupon(rows)) return Outcome::Of(Touched::None);
  ws.rowsPerCoupon = rows;
  Status stored;
  if (store) stored = StoreRowsPerCoupon(ws.files.couponSettings, rows);
  return Outcome::Of(Touched::Coupons, stored);
}

}  // namespace sorvanta

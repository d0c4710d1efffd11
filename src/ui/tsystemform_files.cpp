// The file commands of the main window.

#include <QCheckBox>
#include <QLabel>

#include "core/texts.h"
#include "core/workspace/plan_set_commands.h"
#include "core/workspace/system_commands.h"
#include "ui/dialogs.h"
#include "ui/message_boxes.h"
#include "ui/tsystemform.h"

namespace sorvanta::ui {

namespace {

// Wraps the view with its explicit size, so the text needs no terminating null.
QString FromUtf8(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// In every request in this file the first field is false for an open dialog and true for a save
// dialog; caption and defaultSuffix are the fields that ForeignToggled sets by name.
FileRequest PlanOpenRequest() {
  return {false, QStringLiteral("Tippplan/Filter öffnen"), QStringLiteral("Zezevavedeze|*.ttd"),
          FromUtf8(texts::kOpenDialogDefaultName), QString()};
}

FileRequest PlanSaveRequest() {
  return {true, QStringLiteral("Tippplan/Filter speichern unter"),
          QStringLiteral("Zezevavedeze|*.TTD"), QString(), QStringLiteral("TTD")};
}

FileRequest SystemOpenRequest() {
  return {false, QStringLiteral("System öffnen"), QStringLiteral("Tippreihen|*.prd"), QString(),
          QStringLiteral("Prd")};
}

}  // namespace

void Tsystemform::OpenPlanSetCommand() {
  if (Busy()) return;
  const auto name = Dialogs::AskForFile(this, PlanOpenRequest());
  if (!name) return;
  const Status status = OpenPlanSet(ws_, name->toStdString());
  // Whatever was read before a failing file stays; the window shows it.
  GameCountChanged();
  // The grid is cleared and the filter display unchecked after every read, whether it succeeded or
  // not.
  ClearRowGrid();
  filterDisplay_->setChecked(false);
  if (!status) ShowMessage(status.message());
}

bool Tsystemform::SavePlanSetAsCommand() {
  if (Busy()) return false;
  const auto name = Dialogs::AskForFile(this, PlanSaveRequest());
  if (!name) return false;
  const Status status = SavePlanSetAs(ws_, name->toStdString());
  RefreshTexts();
  if (!status) ShowMessage(status.message());
  return status.ok();
}

bool Tsystemform::SavePlanSetCommand() {
  if (Busy()) return false;
  // A plan set without a file name goes through the save-as dialog, so cancelling that dialog
  // returns false here.
  if (PlanNeedsName(ws_)) return SavePlanSetAsCommand();
  const Status status = SavePlanSet(ws_);
  if (!status) ShowMessage(status.message());
  return status.ok();
}

void Tsystemform::OpenSystemCommand(bool discardFirst) {
  if (Busy()) return;
  // "System öffnen" discards the system even when the dialog is cancelled.
  if (discardFirst) ws_.ClearSystem();
  const auto name = Dialogs::AskForFile(this, SystemOpenRequest());
  if (name) {
    // With discardFirst false ("System anhängen") the rows already held stay, and the file's rows
    // are added to them.
    if (Status s = AppendSystemFile(ws_, name->toStdString()); !s) ShowMessage(s.message());
  }
  // Runs after a cancelled dialog too, so the count shown matches a system cleared above.
  ShowRowCount();
}

void Tsystemform::SaveSystemCommand() {
  if (Busy()) return;
  if (Status s = SaveSystem(ws_); !s) ShowMessage(s.message());
}

void Tsystemform::SaveSystemAsCommand() {
  if (Busy()) return;
  const auto name = Dialogs::AskForFile(
      this, {true, QStringLiteral("System speichern unter"), QStringLiteral("Merlonix-Datei|*.prd"),
             QString(), QStringLiteral("prd")});
  if (!name) return;
  if (Status s = SaveSystemAs(ws_, name->toStdString()); !s) ShowMessage(s.message());
}

void Tsystemform::SaveAllCommand() {
  // Both saves run in turn. The system save runs even when the plan save fails or its dialog is
  // cancelled, and each save shows its own message.
  SavePlanSetCommand();
  SaveSystemCommand();
}

void Tsystemform::ForeignToggled(bool checked) {
  if (Busy()) return;
  // The old foreign system and its name go before any dialog, so unchecking only unloads, and
  // checking replaces an earlier one.
  DropForeignSystem(ws_);
  foreignName_->clear();
  if (!checked) return;
  FileRequest request = SystemOpenRequest();
  request.caption = QStringLiteral("Fremdsystem laden");
  request.defaultSuffix = QStringLiteral("prd");
  const auto name = Dialogs::AskForFile(this, request);
  if (!name) {
    // Unchecked again on cancel or failure, so the box is checked only while a foreign system is
    // loaded.
    foreign_->setChecked(false);
    return;
  }
  if (Status s = LoadForeignSystem(ws_, name->toStdString()); !s) {
    foreign_->setChecked(false);
    ShowMessage(s.message());
    return;
  }
  foreignName_->setText(*name);
}

}  // namespace sorvanta::ui

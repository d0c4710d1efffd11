/*
 * Menu commands for the tip plan set and the system file. Each command that needs a name asks
 * through Dialogs::AskForFile with one of the requests below and returns when the dialog is
 * cancelled. Otherwise it runs the matching core command through Session::Run. The plan set's save
 * commands return true only when Run gave an outcome that reports ok.
 */
#include "ui/main_window/file_commands.h"

#include <QWidget>

#include "core/texts.h"
#include "core/workspace/plan_commands.h"
#include "core/workspace/plan_set_commands.h"
#include "core/workspace/system_commands.h"
#include "ui/app/dialogs.h"
#include "ui/app/message_boxes.h"
#include "ui/app/session.h"

namespace sorvanta::ui {

namespace {

QString FromUtf8(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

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

FileRequest SystemSaveRequest() {
  return {true, QStringLiteral("System speichern unter"), QStringLiteral("Merlonix-Datei|*.prd"),
          QString(), QStringLiteral("prd")};
}

}  // namespace

FileCommands::FileCommands(Session& session, QWidget* window)
    : QObject(window), session_(session), window_(window) {}

// The spin edits of the tip-sign change hold 0..n-1; the opened values are fitted to them.
void FileCommands::OpenPlanSet() {
  const auto name = Dialogs::AskForFile(window_, PlanOpenRequest());
  if (!name) return;
  // The lambda captures path by reference; the core command receives the chosen name as a
  // std::string.
  const std::string path = name->toStdString();
  session_.Run(window_, [&path](Workspace& ws) {
    Outcome outcome = sorvanta::OpenPlanSet(ws, path, MissingOddsFile::Create);
    // Runs in the same command as the opening, so one outcome reports both changes.
    FitSignChangeToGames(ws);
    return outcome;
  });
}

bool FileCommands::SavePlanSetAs() {
  const auto name = Dialogs::AskForFile(window_, PlanSaveRequest());
  if (!name) return false;
  const std::string path = name->toStdString();
  const auto outcome =
      session_.Run(window_, [&path](Workspace& ws) { return sorvanta::SavePlanSetAs(ws, path); });
  // False when the dialog was cancelled, when Run gave no outcome, or when the outcome is not ok.
  return outcome && outcome->ok();
}

bool FileCommands::SavePlanSet() {
  // A plan set that still needs a name goes through "speichern unter" and its dialog instead.
  if (PlanNeedsName(session_.workspace())) return SavePlanSetAs();
  const auto outcome =
      session_.Run(window_, [](Workspace& ws) { return sorvanta::SavePlanSet(ws); });
  return outcome && outcome->ok();
}

void FileCommands::OpenSystem(bool discardFirst) {
  // "System öffnen" discards the system even when the dialog is cancelled.
  if (discardFirst) session_.Run(window_, [](Workspace& ws) { return DiscardSystem(ws); });
  const auto name = Dialogs::AskForFile(window_, SystemOpenRequest());
  if (!name) return;
  const std::string path = name->toStdString();
  session_.Run(window_, [&path](Workspace& ws) { return AppendSystemFile(ws, path); });
}

// An empty system is written over a file that holds rows only when the user says so.
void FileCommands::SaveSystem() {
  const Workspace& ws = session_.workspace();
  // The question is asked only when SavingWouldEmptyFile holds; any answer but Yes cancels the
  // save.
  if (SavingWouldEmptyFile(ws) &&
      MessageBoxes::Ask(window_, AskEmptySystemSave(ws)) != QMessageBox::Yes) {
    return;
  }
  session_.Run(window_, [](Workspace& w) { return sorvanta::SaveSystem(w); });
}

void FileCommands::SaveSystemAs() {
  const auto name = Dialogs::AskForFile(window_, SystemSaveRequest());
  if (!name) return;
  const std::string path = name->toStdString();
  session_.Run(window_, [&path](Workspace& ws) { return sorvanta::SaveSystemAs(ws, path); });
}

void FileCommands::SaveAll() {
  // The plan set is saved first, then the system, each by its own rules.
  SavePlanSet();
  SaveSystem();
}

}  // namespace sorvanta::ui

/*
 * Each command first asks for what it needs, a .prd system file for two of them. It then runs the
 * matching editing command through the session, which shows the command's message and tells the
 * views what changed.
 */
#include "ui/editing/foreign_system_commands.h"

#include <QWidget>
#include <string>

#include "core/workspace/editing_commands.h"
#include "ui/app/dialogs.h"
#include "ui/app/session.h"

namespace sorvanta::ui {

namespace {

FileRequest SystemFileRequest(const QString& caption) {
  // Both file commands share this request and differ only in the caption.
  return {false, caption, QStringLiteral("Tippreihen|*.prd"), QString(), QStringLiteral("prd")};
}

}  // namespace

ForeignSystemCommands::ForeignSystemCommands(Session& session, QWidget* window)
    : QObject(window), session_(session), window_(window) {}

void ForeignSystemCommands::EliminateRowsInFile() {
  const auto name = Dialogs::AskForFile(
      window_, SystemFileRequest(QStringLiteral("In Fremdsystem vorhandene Reihen eliminieren")));
  // A cancelled file dialog runs no command.
  if (!name) return;
  // The lambda borrows path by reference, which holds because Session::Run calls it before
  // returning.
  const std::string path = name->toStdString();
  session_.Run(window_, [&path](Workspace& ws) { return EliminateFileRows(ws, path); });
}

void ForeignSystemCommands::EliminateRowsMeetingOptions() {
  // This command takes nothing but the workspace, so there is no dialog.
  session_.Run(window_, [](Workspace& ws) { return EliminateOptionRows(ws); });
}

void ForeignSystemCommands::LoadSystemIntoGroup() {
  const auto name =
      Dialogs::AskForFile(window_, SystemFileRequest(QStringLiteral("System in Gruppe laden")));
  if (!name) return;
  const std::string path = name->toStdString();
  session_.Run(window_, [&path](Workspace& ws) { return LoadSystemFileIntoGroup(ws, path); });
}

}  // namespace sorvanta::ui

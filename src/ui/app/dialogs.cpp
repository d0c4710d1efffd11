/*
 * Routes file dialogs and modal windows through handlers held in function-local statics. When a
 * handler is set it answers instead of Qt; the scoped guards install one and restore the previous
 * one when they end.
 */
#include "ui/app/dialogs.h"

#include <QDialog>
#include <QFileDialog>
#include <utility>

namespace sorvanta::ui {

namespace {

Dialogs::FileHandler& FileHandlerSlot() {
  static Dialogs::FileHandler handler;
  return handler;
}

Dialogs::ModalHandler& ModalHandlerSlot() {
  static Dialogs::ModalHandler handler;
  return handler;
}

// "Tippreihen|*.prd" becomes "Tippreihen (*.prd)".
QString QtFilter(const QString& filter) {
  // A filter without exactly one "|" is passed to Qt unchanged.
  const auto parts = filter.split('|');
  if (parts.size() != 2) return filter;
  return parts[0] + " (" + parts[1] + ")";
}

}  // namespace

Dialogs::ScopedFileHandler::ScopedFileHandler(FileHandler handler)
    : previous_(std::exchange(FileHandlerSlot(), std::move(handler))) {}
Dialogs::ScopedFileHandler::~ScopedFileHandler() { FileHandlerSlot() = std::move(previous_); }

Dialogs::ScopedModalHandler::ScopedModalHandler(ModalHandler handler)
    : previous_(std::exchange(ModalHandlerSlot(), std::move(handler))) {}
Dialogs::ScopedModalHandler::~ScopedModalHandler() { ModalHandlerSlot() = std::move(previous_); }

std::optional<QString> Dialogs::AskForFile(QWidget* parent, const FileRequest& request) {
  if (FileHandlerSlot()) return FileHandlerSlot()(request);
  QFileDialog dialog(parent, request.caption, QString(), QtFilter(request.filter));
  dialog.setAcceptMode(request.save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  dialog.setFileMode(request.save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
  if (!request.defaultSuffix.isEmpty()) dialog.setDefaultSuffix(request.defaultSuffix);
  if (!request.defaultName.isEmpty()) dialog.selectFile(request.defaultName);
  // A cancel, or an accept with no file selected, gives nullopt; otherwise the first selected file
  // is returned.
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  return dialog.selectedFiles().front();
}

int Dialogs::RunModal(QDialog* dialog) {
  if (ModalHandlerSlot()) return ModalHandlerSlot()(dialog);
  return dialog->exec();
}

}  // namespace sorvanta::ui

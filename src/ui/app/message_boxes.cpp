/*
 * Sends every message box through one function-local handler. When a ScopedHandler has installed a
 * handler, that handler answers instead of a modal QMessageBox. Show offers only OK and Ask offers
 * Yes and No; both end in Run.
 */
#include "ui/app/message_boxes.h"

#include <utility>

namespace sorvanta::ui {

namespace {

// A function-local static exists from its first use, before any ScopedHandler or box touches it;
// while it is empty, real dialogs are shown.
MessageBoxes::Handler& CurrentHandler() {
  static MessageBoxes::Handler handler;
  return handler;
}

QMessageBox::Icon ToIcon(MessageIcon icon) {
  switch (icon) {
    case MessageIcon::Information:
      return QMessageBox::Information;
    case MessageIcon::Warning:
      return QMessageBox::Warning;
    case MessageIcon::Question:
      return QMessageBox::Question;
    case MessageIcon::Error:
      // Error leaves the switch and gets the critical icon, as does any value outside the enum.
      break;
  }
  return QMessageBox::Critical;
}

}  // namespace

// std::exchange installs the new handler and keeps the one it replaced, so nested handlers are
// undone in reverse order as their scopes end.
MessageBoxes::ScopedHandler::ScopedHandler(Handler handler)
    : previous_(std::exchange(CurrentHandler(), std::move(handler))) {}

MessageBoxes::ScopedHandler::~ScopedHandler() { CurrentHandler() = std::move(previous_); }

void MessageBoxes::Show(QWidget* parent, const Message& message) {
  Run(parent, message, QMessageBox::Ok);
}

QMessageBox::StandardButton MessageBoxes::Ask(QWidget* parent, const Message& message) {
  return Run(parent, message, QMessageBox::Yes | QMessageBox::No);
}

QMessageBox::StandardButton MessageBoxes::Run(QWidget* parent, const Message& message,
                                              QMessageBox::StandardButtons buttons) {
  // The handler's answer takes the place of the pressed button, and no dialog is built.
  if (CurrentHandler()) return CurrentHandler()(message);
  QMessageBox box(ToIcon(message.icon), QString::fromStdString(message.caption),
                  QString::fromStdString(message.text), buttons, parent);
  if (!message.detail.empty()) box.setDetailedText(QString::fromStdString(message.detail));
  // exec returns the pressed standard button as an int.
  return static_cast<QMessageBox::StandardButton>(box.exec());
}

}  // namespace sorvanta::ui

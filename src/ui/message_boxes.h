#pragma once

#include <QMessageBox>
#include <functional>

#include "core/result.h"

class QWidget;

namespace sorvanta::ui {

// Every message box of the program goes through here, so tests can answer without a real
// modal dialog: with a handler installed, the handler sees the message and gives the answer.
class MessageBoxes {
 public:
  using Handler = std::function<QMessageBox::StandardButton(const Message&)>;

  static void Show(QWidget* parent, const Message& message);
  static QMessageBox::StandardButton Ask(QWidget* parent, const Message& message);

  static void SetHandler(Handler handler);

 private:
  static QMessageBox::StandardButton Run(QWidget* parent, const Message& message,
                                         QMessageBox::StandardButtons buttons);
};

}  // namespace sorvanta::ui

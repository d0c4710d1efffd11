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

  // Answers every box for as long as it lives, then puts the earlier answers back, so answers
  // given by one test cannot leak into the next.
  class ScopedHandler {
   public:
    explicit ScopedHandler(Handler handler);
    ~ScopedHandler();
    ScopedHandler(const ScopedHandler&) = delete;
    ScopedHandler& operator=(const ScopedHandler&) = delete;

   private:
    Handler previous_;
  };

 private:
  static QMessageBox::StandardButton Run(QWidget* parent, const Message& message,
                                         QMessageBox::StandardButtons buttons);
};

}  // namespace sorvanta::ui

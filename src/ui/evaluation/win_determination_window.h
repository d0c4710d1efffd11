#pragma once

#include <QDialog>

namespace sorvanta::ui {

class Session;

// The win determination "Gewinnermittlung": the week's results, the rows by their number of wrong
// games, the coupon positions.
class WinDeterminationWindow : public QDialog {
  Q_OBJECT

 public:
  WinDeterminationWindow(Session& session, QWidget* parent);

  void Open();

 private:
  Session& session_;
};

}  // namespace sorvanta::ui

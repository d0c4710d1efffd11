#pragma once

#include <QWidget>

namespace sorvanta::ui {

class Session;

// "Systemtuning / Gewinngarantietabelle": the win table over every outcome of the tip plan, and the
// tuning runs.
class WinTableWindow : public QWidget {
  Q_OBJECT

 public:
  WinTableWindow(Session& session, QWidget* parent);

  void Open();

 private:
  Session& session_;
};

}  // namespace sorvanta::ui

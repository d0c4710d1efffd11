#pragma once

#include <QDialog>

namespace sorvanta::ui {

class Session;

// "Tippverteilung": how often each tip stands in the current system.
class TipDistributionWindow : public QDialog {
  Q_OBJECT

 public:
  TipDistributionWindow(Session& session, QWidget* parent);

  void Open();

 private:
  Session& session_;
};

}  // namespace sorvanta::ui

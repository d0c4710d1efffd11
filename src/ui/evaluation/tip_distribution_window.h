#pragma once

#include <QDialog>

class QTableWidget;

namespace sorvanta::ui {

class Session;

// "Tippverteilung": how often each tip stands in the current system, per game 1, 0 and 2.
// Read-only; counted afresh at every opening.
class TipDistributionWindow : public QDialog {
  Q_OBJECT

 public:
  TipDistributionWindow(Session& session, QWidget* parent);

  // Counts the current system and shows the window modally.
  void Open();

 private:
  Session& session_;
  QTableWidget* grid_;
};

}  // namespace sorvanta::ui

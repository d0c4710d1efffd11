#pragma once

#include <QDialog>

namespace sorvanta::ui {

class Session;

// "Systemeingabe": the rows of the system typed in by hand, one column per row.
class ManualEntryWindow : public QDialog {
  Q_OBJECT

 public:
  ManualEntryWindow(Session& session, QWidget* parent);

  void Open();

 private:
  Session& session_;
};

}  // namespace sorvanta::ui

#pragma once

#include <QDialog>

namespace sorvanta::ui {

class Session;

// "Filtercheck": the blocks of every filter group that the result row fails.
class FilterCheckWindow : public QDialog {
  Q_OBJECT

 public:
  FilterCheckWindow(Session& session, QWidget* parent);

  void Open();

 private:
  Session& session_;
};

}  // namespace sorvanta::ui

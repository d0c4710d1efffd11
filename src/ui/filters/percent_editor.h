#pragma once

#include <QWidget>

namespace sorvanta::ui {

class Session;

// Percent filter editor k ("Prozform" + k): the values, bounds and flags of one percent filter.
class PercentEditor : public QWidget {
  Q_OBJECT

 public:
  PercentEditor(Session& session, int filter, QWidget* parent);

  // Shows the window with the filter's record.
  void Open();

 private:
  Session& session_;
  int filter_;
};

}  // namespace sorvanta::ui

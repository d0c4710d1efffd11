#pragma once

#include <QWidget>

#include "core/workspace/outcome.h"

class QCheckBox;
class QLabel;
class QTableView;

namespace sorvanta::ui {

class ForeignSystemCommands;
class RowGridModel;
class Session;

// The rows of the system on screen ("Tippreihen anzeigen", one coupon's rows at a time, "Reihe: "
// above), printing them onto coupons, and the foreign system line.
class RowGridPanel : public QWidget {
  Q_OBJECT

 public:
  RowGridPanel(Session& session, ForeignSystemCommands& foreign, QWidget* parent);

 private:
  void ShowRows();
  void Print();
  void ForeignToggled(bool checked);
  void Redraw(Touched what);
  void Clear();
  void FitGrid();
  void ShowFirstVisibleRow();

  Session& session_;
  QLabel* gridRow_;
  QTableView* grid_;
  RowGridModel* model_;
  QCheckBox* foreign_;
  QLabel* foreignName_;
};

}  // namespace sorvanta::ui

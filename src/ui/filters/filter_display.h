#pragma once

#include <QWidget>

#include "core/evaluation/filter_display.h"
#include "core/workspace/outcome.h"

class QPushButton;

namespace sorvanta::ui {

class Session;

// "Filteranzeige": the blocks of the current filter group as a compact table, a view only. It
// follows every change of the filters while it shows.
class FilterDisplay : public QWidget {
  Q_OBJECT

 public:
  FilterDisplay(Session& session, QWidget* parent);

  // Shown and hidden by the check item "Filteranzeige" of the main window's view menu.
  void SetShown(bool shown);
  // What the table shows now: the layout of the current group, as last drawn.
  const FilterDisplayLayout& Drawn() const { return layout_; }

 signals:
  // The window was closed by its own button or its frame, not by the view menu.
  void Closed();

 protected:
  void closeEvent(QCloseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;

 private:
  class Table;

  void Redraw(Touched what);
  void Refresh();

  Session& session_;
  FilterDisplayLayout layout_;
  Table* table_;
  QPushButton* close_;
};

}  // namespace sorvanta::ui

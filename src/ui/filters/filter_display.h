#pragma once

#include <QWidget>

namespace sorvanta::ui {

class Session;

// "Filteranzeige": the blocks of the current filter group as a compact table, a view only.
class FilterDisplay : public QWidget {
  Q_OBJECT

 public:
  FilterDisplay(Session& session, QWidget* parent);

  // Shown and hidden by the check item "Filteranzeige" of the main window's view menu.
  void SetShown(bool shown);

 private:
  Session& session_;
};

}  // namespace sorvanta::ui

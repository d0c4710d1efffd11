#pragma once

#include <QDialog>
#include <cstdint>
#include <span>

#include "core/evaluation/filter_check.h"

class QLabel;
class QTabWidget;

namespace sorvanta::ui {

class Session;

// "Filtercheck": the blocks of every filter group that the result row fails, a page per group
// with a failing block. It only reports: nothing in the workspace changes.
class FilterCheckWindow : public QDialog {
  Q_OBJECT

 public:
  FilterCheckWindow(Session& session, QWidget* parent);

  // Checks `result` (every game known) against every block of every group, switched on or not,
  // and shows the window, modeless, in front.
  void Open(std::span<const std::uint8_t> result);

 protected:
  void hideEvent(QHideEvent* event) override;

 private:
  QWidget* BuildPage(const FilterCheckPage& page, int gameCount);
  void RemovePages();

  Session& session_;
  QLabel* verdict_;
  QTabWidget* pages_;
};

}  // namespace sorvanta::ui

#pragma once

#include <QWidget>
#include <array>

#include "core/workspace/outcome.h"
#include "ui/filters/filter_windows.h"

class QCheckBox;
class QLabel;
class QSpinBox;

namespace sorvanta::ui {

class Session;

// The filter settings on the main window itself: "Tippzeichenwechsel", the central target of
// the current group, the odds filter and the five percent filters with "Prozentfiltervorgabe".
class FilterSwitches : public QWidget {
  Q_OBJECT

 public:
  FilterSwitches(Session& session, const FilterWindows& windows, QWidget* parent);

 private:
  QWidget* BuildSignChange();
  QWidget* BuildCentralTarget();
  QWidget* BuildPercentFilters();
  void Redraw(Touched what);

  Session& session_;
  const FilterWindows& windows_;
  std::array<QSpinBox*, 4> signChange_{};
  QCheckBox* oder_ = nullptr;
  QCheckBox* central_ = nullptr;
  QSpinBox* centralMin_ = nullptr;
  QSpinBox* centralMax_ = nullptr;
  QCheckBox* odds_ = nullptr;
  std::array<QCheckBox*, 5> percent_{};
  std::array<QLabel*, 4> percentOr_{};
  QSpinBox* percentMinimum_ = nullptr;
  QLabel* percentCount_ = nullptr;
};

}  // namespace sorvanta::ui

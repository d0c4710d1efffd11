#pragma once

#include <QWidget>

class QLabel;
class QSpinBox;

namespace sorvanta::ui {

// "<caption> [min] <caption> [max]": the bounds of a group tab (blocks, percent filters,
// sequences that must hold). The spin edits are named stem + group number as their window says
// ("Grminspin1"), their labels stem + "Label" + group number.
class MinMaxSpins : public QWidget {
  Q_OBJECT

 public:
  struct Side {
    QString caption;
    QString stem;
  };
  MinMaxSpins(const Side& minimum, const Side& maximum, int group, QWidget* parent);

  QSpinBox* Minimum() const { return min_; }
  QSpinBox* Maximum() const { return max_; }
  // Shows the values and the common upper limit without reporting them as changes.
  void Show(int minimum, int maximum, int limit);

 signals:
  void MinimumChanged(int value);
  void MaximumChanged(int value);

 private:
  QSpinBox* min_;
  QSpinBox* max_;
};

}  // namespace sorvanta::ui

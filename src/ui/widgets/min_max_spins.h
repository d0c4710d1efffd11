#pragma once

#include <QWidget>

class QLabel;
class QSpinBox;

namespace sorvanta::ui {

// "<caption> [min] höchstens [max]": the bounds of a group tab (blocks, percent filters,
// sequences that must hold). The spin edits are named stem + "min"/"max" as their window says.
class MinMaxSpins : public QWidget {
  Q_OBJECT

 public:
  MinMaxSpins(const QString& caption, const QString& minName, const QString& maxName,
              QWidget* parent);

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

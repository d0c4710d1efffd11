#pragma once

#include <QAbstractTableModel>

#include "core/model/tip_system.h"

namespace sorvanta::ui {

// The row grid of the main window: one line per game with the game numbers in the fixed first
// column (the vertical header), then one column per row of the system as it stood at
// "Tippreihen anzeigen". Columns are produced on demand, so a system of millions of rows costs
// nothing to show.
class RowGridModel : public QAbstractTableModel {
  Q_OBJECT

 public:
  explicit RowGridModel(QObject* parent) : QAbstractTableModel(parent) {}

  // Empty cells: one column per row of a coupon.
  void Clear(int games, int rowsPerCoupon);
  void Show(const TipSystem& system, int games);
  bool Showing() const { return shown_; }

  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  int columnCount(const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

 private:
  TipSystem rows_;
  int games_ = 11;
  int emptyColumns_ = 13;
  bool shown_ = false;
};

}  // namespace sorvanta::ui

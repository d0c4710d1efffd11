/*
 * Holds its own TipSystem and switches between two modes, each set through a model reset so
 * attached views re-read the counts. In the empty mode it shows one blank column per coupon row;
 * in the shown mode it shows one column per system row, with the values read cell by cell in data.
 */
#include "ui/main_window/row_grid_model.h"

namespace sorvanta::ui {

void RowGridModel::Clear(int games, int rowsPerCoupon) {
  beginResetModel();
  // A fresh system of the given game count replaces the shown rows, and shown_ false makes
  // columnCount use emptyColumns_.
  rows_ = TipSystem(games);
  games_ = games;
  emptyColumns_ = rowsPerCoupon;
  shown_ = false;
  endResetModel();
}

void RowGridModel::Show(const TipSystem& system, int games) {
  beginResetModel();
  rows_ = system;
  games_ = games;
  shown_ = true;
  endResetModel();
}

int RowGridModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : games_;
}

int RowGridModel::columnCount(const QModelIndex& parent) const {
  if (parent.isValid()) return 0;
  return shown_ ? static_cast<int>(rows_.Size()) : emptyColumns_;
}

QVariant RowGridModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation != Qt::Vertical || role != Qt::DisplayRole) return {};
  // The vertical header numbers the games starting at 1, so section 0 shows 1.
  return section + 1;
}

QVariant RowGridModel::data(const QModelIndex& index, int role) const {
  if (role == Qt::TextAlignmentRole) return int(Qt::AlignCenter);
  if (role != Qt::DisplayRole || !shown_) return {};
  const auto row = rows_.Row(static_cast<std::size_t>(index.column()));
  // Rows of another game count are shown only as far as they go.
  if (static_cast<std::size_t>(index.row()) >= row.size()) return {};
  return QString::number(row[static_cast<std::size_t>(index.row())]);
}

}  // namespace sorvanta::ui

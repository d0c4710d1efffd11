#pragma once

#include <QAbstractTableModel>
#include <QDialog>
#include <QTableView>
#include <cstddef>

#include "core/editing/row_columns.h"

class QCheckBox;
class QLabel;
class QSpinBox;

namespace sorvanta::ui {

class Session;

// The tip rows a window is editing, one column per row and one line per game, shown straight
// from the window's buffer so that a system of thousands of rows costs no widget per cell.
class RowColumnsModel : public QAbstractTableModel {
  Q_OBJECT

 public:
  explicit RowColumnsModel(QObject* parent) : QAbstractTableModel(parent) {}

  // Shows `columns` (owned by the window, kept alive while shown) with one line per game.
  void Show(RowColumns* columns, int games);
  // Redraws after the buffer was changed from outside.
  void Refresh();
  int Columns() const;
  int Lines() const { return games_; }
  void SetCell(int column, int line, char sign);
  // New columns come empty at the right; surplus ones go from the right with what they hold.
  void Resize(std::size_t count);
  void ClearColumn(int column);

  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  int columnCount(const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

 private:
  RowColumns* columns_ = nullptr;
  int games_ = 0;
};

// A grid of tip rows typed by keyboard alone: "0", "1" and "2" write the cell and move the
// cursor on, so a system is typed without touching the mouse; the arrow and page keys move, and
// every other key is dropped, so no other character reaches a cell. The game numbers stand in
// the fixed first column.
class RowEntryGrid : public QTableView {
  Q_OBJECT

 public:
  RowEntryGrid(RowColumnsModel* model, QWidget* parent);

  // Along the line instead of down the column. Only downwards does typing past the last column
  // add one.
  void SetHorizontal(bool horizontal) { horizontal_ = horizontal; }
  // The cursor on the first cell, the leftmost column in view.
  void Home();
  // The number, from 1, of the leftmost column in view.
  int FirstVisibleColumn() const;

 signals:
  void ColumnAdded(int columns);
  void FirstVisibleColumnChanged(int number);

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void TypeSign(char sign);

  RowColumnsModel* model_;
  bool horizontal_ = false;
};

// "Systemeingabe" (`TSystemeingabe`): the rows of the system typed in or edited by hand, one
// column per row. Modal; OK replaces the system with the complete columns, Cancel leaves it.
class ManualEntryWindow : public QDialog {
  Q_OBJECT

 public:
  ManualEntryWindow(Session& session, QWidget* parent);

  // Opens on the current system. True when OK replaced it.
  bool Open();

 private:
  QWidget* BuildControls();
  void SizeChanged(int columns);
  void DeleteRow();
  void TakeOver();

  Session& session_;
  RowColumns columns_;
  RowColumnsModel* model_;
  RowEntryGrid* grid_;
  QLabel* firstRow_;
  QSpinBox* size_;
  QCheckBox* horizontal_;
};

}  // namespace sorvanta::ui

#pragma once

#include <QDialog>
#include <cstddef>

#include "core/filters/block_editing.h"
#include "core/filters/records.h"

class QCheckBox;
class QSpinBox;
class QTableWidget;

namespace sorvanta::ui {

class Session;

// The block editor "TBlockform": the marks, bounds and or-link of one block of the current filter
// group. Modal; OK stores the block through the session, Cancel stores nothing.
class BlockEditor : public QDialog {
  Q_OBJECT

 public:
  BlockEditor(Session& session, QWidget* parent);

  // Opens on block `index` of the current group; an index past the blocks means a new block. True
  // when the user left it with OK and the block was stored.
  bool Open(std::size_t index);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;

 private:
  QWidget* BuildGrid();
  QWidget* BuildBounds();
  QWidget* BuildMarkingAids();
  QWidget* BuildButtons();
  // Shows the edit buffer: marks, bounds, or-link.
  void Show(int gameCount, int number);
  // The edit buffer from the controls: the marks of the grid, the bounds and the or-link; the
  // active byte and the marks of games beyond the grid stay as they are.
  void ReadControls();
  void ToggleCell(int row, int column);
  void MinimumChanged(int value);
  void MaximumChanged(int value);
  void ShowRunSpin(const RunSpinState& state);
  RunSpinState RunSpin() const;
  void Mark(MarkingAid aid);

  Session& session_;
  TBlockRecord buffer_;
  int gameCount_ = kMinGames;
  QTableWidget* grid_;
  QSpinBox* minimum_;
  QSpinBox* maximum_;
  QSpinBox* minimumRun_;
  QSpinBox* maximumRun_;
  QCheckBox* orLink_;
  QSpinBox* tendency_;
};

}  // namespace sorvanta::ui

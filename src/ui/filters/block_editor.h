#pragma once

#include <QDialog>
#include <cstddef>

namespace sorvanta::ui {

class Session;

// The block editor "TBlockform": the marks, bounds and or-link of one block of the current filter
// group.
class BlockEditor : public QDialog {
  Q_OBJECT

 public:
  BlockEditor(Session& session, QWidget* parent);

  // Opens on block `index` of the current group; the number of blocks means a new block.
  void Open(std::size_t index);

 private:
  Session& session_;
};

}  // namespace sorvanta::ui

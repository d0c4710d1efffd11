#pragma once

#include <QDialog>
#include <cstddef>

namespace sorvanta::ui {

class Session;

// The sequence editor "Tseqform": pattern, occurrences and or-link of one sequence of the current
// sequence group.
class SequenceEditor : public QDialog {
  Q_OBJECT

 public:
  SequenceEditor(Session& session, QWidget* parent);

  // Opens on sequence `index` of the current group; the number of sequences means a new one.
  void Open(std::size_t index);

 private:
  Session& session_;
};

}  // namespace sorvanta::ui

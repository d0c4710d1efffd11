#pragma once

#include <QDialog>
#include <cstddef>

class QCheckBox;
class QLineEdit;
class QPushButton;
class QSpinBox;

namespace sorvanta::ui {

class Session;

// The sequence editor "Tseqform": pattern, occurrences and or-link of one sequence of the current
// sequence group. OK stores the sequence, "Sequenz löschen" removes it; both close the editor.
class SequenceEditor : public QDialog {
  Q_OBJECT

 public:
  SequenceEditor(Session& session, QWidget* parent);

  // Opens on sequence `index` of the current group; the number of sequences means a new one.
  // Returns when the editor is closed.
  void Open(std::size_t index);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;

 private:
  void Store();
  void DeleteEdited();
  bool PatternKey(const QString& typed);

  Session& session_;
  QLineEdit* pattern_;
  QSpinBox* minimum_;
  QSpinBox* maximum_;
  QCheckBox* orLink_;
  std::size_t index_ = 0;
  bool isNew_ = true;
  bool deleted_ = false;
};

}  // namespace sorvanta::ui

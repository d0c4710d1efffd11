#pragma once

#include <QWidget>
#include <vector>

#include "core/filters/records.h"
#include "core/workspace/outcome.h"
#include "ui/filters/filter_windows.h"

class QCheckBox;
class QListWidget;
class QTabWidget;

namespace sorvanta::ui {

class MinMaxSpins;
class Session;

// The sequence groups: "Neue Sequenzrguppe", "Sequenzgruppe löschen", one tab per group with its
// sequences and bounds, and the sequence repetition box.
class SequenceTabs : public QWidget {
  Q_OBJECT

 public:
  SequenceTabs(Session& session, const FilterWindows& windows, QWidget* parent);

 private:
  struct SequenceTab {
    QWidget* page = nullptr;
    QListWidget* sequences = nullptr;
    MinMaxSpins* hits = nullptr;
    QCheckBox* orLink = nullptr;
  };

  SequenceTab BuildTab(int group);
  QWidget* BuildRepetition();
  void Redraw(Touched what);
  void ShowGroup(const SequenceTab& tab, const TSeqgruptyp& group);

  Session& session_;
  const FilterWindows& windows_;
  QTabWidget* tabs_;
  std::vector<SequenceTab> groups_;
};

}  // namespace sorvanta::ui

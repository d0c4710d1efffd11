#pragma once

#include <QWidget>
#include <array>
#include <cstddef>
#include <vector>

#include "core/filters/records.h"
#include "core/workspace/outcome.h"
#include "core/workspace/sequence_group_commands.h"
#include "ui/filters/filter_windows.h"

class QCheckBox;
class QListWidget;
class QPushButton;
class QTabWidget;

namespace sorvanta::ui {

class MinMaxSpins;
class Session;

// The sequence groups: "Neue Sequenzrguppe", "Sequenzgruppe löschen", one tab per group with its
// sequences and bounds, and the sequence repetition box. Tab i always shows group i of the
// model; the controls of a tab act on its own group, which becomes current with them.
class SequenceTabs : public QWidget {
  Q_OBJECT

 public:
  SequenceTabs(Session& session, const FilterWindows& windows, QWidget* parent);

 private:
  struct SequenceTab {
    QWidget* page = nullptr;
    QListWidget* sequences = nullptr;
    QPushButton* change = nullptr;
    QPushButton* remove = nullptr;
    MinMaxSpins* hits = nullptr;
    QCheckBox* orLink = nullptr;
  };

  QWidget* BuildGroupButtons();
  SequenceTab BuildTab(int number);
  void WireTab(const SequenceTab& tab, std::size_t group);
  QWidget* BuildRepetition();

  // False when another command runs.
  template <class Command>
  bool RunOnGroup(std::size_t group, Command command);
  void NewSequence(std::size_t group);
  void EditSequence(std::size_t group);
  void DeleteSequence(std::size_t group);
  void DeleteGroup();

  void Redraw(Touched what);
  void ShowGroup(const SequenceTab& tab, const TSeqgruptyp& group, bool last, bool regrouped);
  static void ShowButtons(const SequenceTab& tab);

  Session& session_;
  const FilterWindows& windows_;
  QTabWidget* tabs_;
  std::vector<SequenceTab> groups_;
  std::array<QCheckBox*, kRepeatBoxCount> repetition_{};
};

}  // namespace sorvanta::ui

#pragma once

#include <QWidget>
#include <array>
#include <cstddef>
#include <vector>

#include "core/filters/records.h"
#include "core/workspace/outcome.h"
#include "ui/filters/filter_windows.h"

class QCheckBox;
class QLineEdit;
class QListWidget;
class QPushButton;
class QSpinBox;
class QTabWidget;

namespace sorvanta::ui {

class MinMaxSpins;
class Session;

// The filter groups: "Neue Filtergruppe", "Filtergruppe löschen", the transfer, and one tab per
// group with its blocks, tip buttons, hit bounds and percent bounds. The tab in front is the
// current group; every control of a tab acts on its own group.
class FilterGroupTabs : public QWidget {
  Q_OBJECT

 public:
  FilterGroupTabs(Session& session, const FilterWindows& windows, QWidget* parent);

 private:
  // The controls of one group's tab.
  struct GroupTab {
    QWidget* page = nullptr;
    QListWidget* blocks = nullptr;
    QPushButton* change = nullptr;
    QPushButton* remove = nullptr;
    QPushButton* removeAll = nullptr;
    QSpinBox* game = nullptr;
    MinMaxSpins* hitBlocks = nullptr;
    std::array<QLineEdit*, kPercentFilterCount> lower{};
    std::array<QLineEdit*, kPercentFilterCount> upper{};
    MinMaxSpins* hitPercent = nullptr;
    QCheckBox* orLink = nullptr;
  };

  QWidget* BuildGroupButtons();
  GroupTab BuildTab(int group);
  void BuildBlockButtons(GroupTab& tab, int group);
  void BuildTipButtons(GroupTab& tab, int group);
  void BuildPercentBounds(GroupTab& tab, int group);
  void WireTab(const GroupTab& tab, int group);
  void Redraw(Touched what);
  void ShowGroup(const GroupTab& tab, const TTippfiltertyp& group, int gameCount, bool last);
  void ShowBlocks(const GroupTab& tab, const TTippfiltertyp& group, int gameCount);
  void ShowSelection(const GroupTab& tab);

  // Runs a command on group number `group` (from 1): the group of the tab is made current
  // first, as a user's click on a tab's control always acts on the tab in front.
  template <class Command>
  void RunOnGroup(int group, Command&& command);
  // The block editor on block `index` of the group.
  void EditBlock(int group, std::size_t index);
  void DeleteSelectedBlock(int group);

  Session& session_;
  const FilterWindows& windows_;
  QTabWidget* tabs_;
  QPushButton* transfer_;
  QSpinBox* source_;
  std::vector<GroupTab> groups_;
};

}  // namespace sorvanta::ui

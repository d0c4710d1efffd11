#pragma once

#include <QWidget>
#include <array>
#include <vector>

#include "core/filters/records.h"
#include "core/workspace/outcome.h"
#include "ui/filters/filter_windows.h"

class QCheckBox;
class QLineEdit;
class QListWidget;
class QTabWidget;

namespace sorvanta::ui {

class MinMaxSpins;
class Session;

// The filter groups: "Neue Filtergruppe", "Filtergruppe löschen", the transfer, and one tab per
// group with its blocks, tip buttons, hit bounds and percent bounds.
class FilterGroupTabs : public QWidget {
  Q_OBJECT

 public:
  FilterGroupTabs(Session& session, const FilterWindows& windows, QWidget* parent);

 private:
  // The controls of one group's tab.
  struct GroupTab {
    QWidget* page = nullptr;
    QListWidget* blocks = nullptr;
    MinMaxSpins* hitBlocks = nullptr;
    std::array<QLineEdit*, kPercentFilterCount> lower{};
    std::array<QLineEdit*, kPercentFilterCount> upper{};
    MinMaxSpins* hitPercent = nullptr;
    QCheckBox* orLink = nullptr;
  };

  GroupTab BuildTab(int group);
  void Redraw(Touched what);
  void ShowGroup(const GroupTab& tab, const TTippfiltertyp& group, int gameCount);

  Session& session_;
  const FilterWindows& windows_;
  QTabWidget* tabs_;
  std::vector<GroupTab> groups_;
};

}  // namespace sorvanta::ui

#pragma once

#include <QDialog>
#include <vector>

#include "core/editing/system_conversion.h"
#include "core/workspace/outcome.h"

class QComboBox;
class QGridLayout;
class QLabel;
class QRadioButton;
class QTableWidget;

namespace sorvanta::ui {

class RowColumnsModel;
class RowEntryGrid;
class Session;

// "Systemumstellung" (`TSystemumstellung`): tip signs and games of the system swapped or
// replaced by a drag on the count table, and the system rebuilt game by game. Modal; the drags
// change the system at once, the rebuild only with "Neuaufbau übernehmen".
class SystemConversionWindow : public QDialog {
  Q_OBJECT

 public:
  SystemConversionWindow(Session& session, QWidget* parent);

  // Opens on the current system; what was done stays when the window closes.
  void Open();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QWidget* BuildCountTable();
  QWidget* BuildModes();
  QWidget* BuildRebuild();
  void CreateCountCells(int games);
  void CreateGameLists(int games);
  void RemoveGameLists();
  void Redraw(Touched what);
  void Recount();
  ConversionMode Mode() const;
  void ModeChosen();
  TableCell CellAt(const QPoint& position) const;
  void Drag(TableCell press, TableCell release);
  void LoadOtherSystem();
  void Choose(int game, int item);
  void CopyCurrentSystem();
  void TakeOverRebuild();
  // The lists show what each game's line holds, the grid the rebuild's columns.
  void ShowRebuild();

  Session& session_;
  bool open_ = false;
  SystemRebuild rebuild_;
  QTableWidget* counts_;
  QRadioButton* swapTips_;
  QRadioButton* swapGames_;
  QRadioButton* moveTip_;
  TableCell pressed_;
  bool pressing_ = false;
  QGridLayout* listsLayout_;
  std::vector<QLabel*> listLabels_;
  std::vector<QComboBox*> lists_;
  RowColumnsModel* model_;
  RowEntryGrid* grid_;
  QLabel* firstRow_;
};

}  // namespace sorvanta::ui

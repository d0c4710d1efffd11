#pragma once

#include <QWidget>
#include <array>

#include "core/model/tip_plan.h"
#include "core/workspace/outcome.h"

class QGridLayout;
class QLabel;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QTableWidget;

namespace sorvanta::ui {

class Session;

// "Tipplan": the game count and, per game, the tips with their internal tendencies. Every
// change goes into the model at once; there is no OK or Cancel. The per-game controls exist
// while the window shows.
class TipPlanEditor : public QWidget {
  Q_OBJECT

 public:
  TipPlanEditor(Session& session, QWidget* parent);

  // "Tippplan" in the main window: show, then the game count button of the current count.
  void Open();
  // The game count buttons.
  void ChooseGameCount(int gameCount);

 protected:
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // The controls of one game line.
  struct GameLine {
    QLabel* caption = nullptr;
    std::array<QLabel*, 3> tips{};
    std::array<QPushButton*, 3> buttons{};
  };

  QWidget* BuildSidePanel();
  void Rebuild();
  void BuildGames();
  void DestroyGames();
  void Redraw(Touched what);
  void RefreshGames();
  void CellTyped(int row, int column, char key);

  Session& session_;
  QGridLayout* layout_;
  QTableWidget* grid_;
  QSpinBox* entry_;
  QLabel* count_;
  std::array<QRadioButton*, 4> gameButtons_{};
  std::array<GameLine, kMaxGames> games_{};
  int gamesShown_ = 0;
};

}  // namespace sorvanta::ui

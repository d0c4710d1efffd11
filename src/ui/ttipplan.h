#pragma once

#include <QWidget>

#include "core/workspace/workspace.h"

class QLabel;
class QRadioButton;
class QSpinBox;
class QTableWidget;

namespace sorvanta::ui {

// What the tip plan editor tells the main window.
class TipPlanHost {
 public:
  virtual ~TipPlanHost() = default;
  // A tendency changed: the status line follows.
  virtual void PlanEdited() = 0;
  // The game count changed: captions and limits of the main window follow.
  virtual void GameCountChanged() = 0;
  virtual bool CentralTargetOn() const = 0;
};

// "Tipplan": the game count and, per game, the tips with their internal tendencies. Every
// change goes into the model at once; there is no OK or Cancel.
class TTipplan : public QWidget {
  Q_OBJECT

 public:
  TTipplan(Workspace& ws, TipPlanHost& host, QWidget* parent);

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
  void BuildGames();
  void DestroyGames();
  void CellTyped(int row, int column, char key);
  void TipButton(int game, TipSign sign);
  void RefreshGame(int game);
  void RefreshCount();

  Workspace& ws_;
  TipPlanHost& host_;
  QTableWidget* grid_;
  QSpinBox* entry_;
  QLabel* count_;
  QRadioButton* gameButtons_[4];
  QWidget* games_ = nullptr;  // the per-game controls
};

}  // namespace sorvanta::ui

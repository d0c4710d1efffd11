#pragma once

#include <QDialog>
#include <array>

#include "core/compute/missing_tips.h"
#include "core/model/tip_plan.h"

class QGridLayout;
class QLabel;

namespace sorvanta::ui {

// "Alarm": the selected tips of every game, the ones no row of the system carries in red.
class MissingTipsWindow : public QDialog {
  Q_OBJECT

 public:
  explicit MissingTipsWindow(QWidget* parent);

  // Fills the lines; the labels made once stay for later openings, lines beyond the game count
  // stay empty.
  void ShowTips(const MissingTips& tips);

 private:
  QLabel* TipLabel(int game, int position);

  QGridLayout* lines_;
  std::array<QLabel*, kMaxGames> games_{};
  std::array<std::array<QLabel*, 3>, kMaxGames> tips_{};
};

}  // namespace sorvanta::ui

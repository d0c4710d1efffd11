#pragma once

#include <QDialog>

#include "core/compute/missing_tips.h"

class QGridLayout;

namespace sorvanta::ui {

// "Alarm": the selected tips of every game, the ones no row of the system carries in red.
class TAlarm : public QDialog {
  Q_OBJECT

 public:
  explicit TAlarm(QWidget* parent);

  // Fills the lines; the labels made once stay for later openings, lines beyond the game count
  // stay empty.
  void ShowTips(const MissingTips& tips);

 private:
  QGridLayout* lines_;
};

}  // namespace sorvanta::ui

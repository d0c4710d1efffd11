#pragma once

#include <QWidget>
#include <array>

#include <functional>

#include "core/workspace/compute_commands.h"
#include "core/workspace/outcome.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QWidget;

namespace sorvanta::ui {

class MissingTipsWindow;
class Session;
class TipPlanEditor;

// The left top of the main window: the "Tippplan" button with the plan's title, status line and
// system size, and the computations ("Tippreihenbegrenzung", the win guarantee, "Garantiesystem"
// or "Zufallsgenerator", "Minimalsystem" with its "Rechenzeit (s)", "Verteilung nach Tippplan",
// "Filtern", "Differenzsystem").
class PlanPanel : public QWidget {
  Q_OBJECT

 public:
  PlanPanel(Session& session, TipPlanEditor& editor, QWidget* parent);

 private:
  QWidget* BuildHeader();
  QWidget* BuildLimitation();
  QWidget* BuildGuarantees();
  QWidget* BuildButtons();
  QWidget* BuildSmallestTime(QWidget* parent);
  void RunSmallestSystem();
  QWidget* BuildDifference();
  void Redraw(Touched what);
  void LimitationChanged();
  int WrongGames() const;
  void Compute(bool showProgress, const std::function<ComputeOutcome(Workspace&, Progress&)>& run);

  Session& session_;
  TipPlanEditor& editor_;
  MissingTipsWindow* alarm_ = nullptr;
  QLabel* statusLine_ = nullptr;
  QLabel* planTitle_ = nullptr;
  QLabel* rowCount_ = nullptr;
  QPushButton* start_ = nullptr;
  QPushButton* distribution_ = nullptr;
  QPushButton* smallest_ = nullptr;
  QWidget* timePanel_ = nullptr;
  QSpinBox* seconds_ = nullptr;
  QRadioButton* guaranteeMode_ = nullptr;
  QRadioButton* countMode_ = nullptr;
  QWidget* countPanel_ = nullptr;
  QLineEdit* countField_ = nullptr;
  std::array<QRadioButton*, 5> guarantee_{};
  std::array<QRadioButton*, 4> difference_{};
};

}  // namespace sorvanta::ui

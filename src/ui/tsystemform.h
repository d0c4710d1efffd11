#pragma once

#include <QMainWindow>
#include <string>

#include "core/compute/missing_tips.h"
#include "core/result.h"
#include "core/workspace/workspace.h"
#include "ui/ttipplan.h"

class QAction;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QTableView;
class QTabWidget;

namespace sorvanta::ui {

class RowGridModel;
class TAlarm;
class Tberechanz;
class HelpWindow;

// The main window: owns the workspace for the whole run and starts every command.
class Tsystemform : public QMainWindow, public TipPlanHost {
  Q_OBJECT

 public:
  explicit Tsystemform(const std::string& dataDir, QWidget* parent = nullptr);
  ~Tsystemform() override;

  Workspace& workspace() { return ws_; }
  TTipplan* tipPlanEditor() { return tipPlan_; }
  Tberechanz* progressWindow() { return progress_; }

  // The show step: coupon settings, work tip plan, odds and percent file; a failure is shown
  // in a message box and the window stays usable.
  void Startup();

  // TipPlanHost
  void PlanEdited() override;
  void GameCountChanged() override;
  bool CentralTargetOn() const override;

 protected:
  void closeEvent(QCloseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;

 private:
  // Layout (tsystemform_layout.cpp).
  void BuildMenu();
  void BuildControls();
  QWidget* BuildPlanArea();
  QWidget* BuildComputeArea();
  QWidget* BuildGridArea();
  QWidget* BuildFilterArea();
  QWidget* BuildFilterGroupTab(int group);
  QWidget* BuildSequenceTab(int group);
  void ConnectFilterControls();

  // Commands (tsystemform.cpp and tsystemform_files.cpp).
  void NewCommand();
  void OpenPlanSetCommand();
  bool SavePlanSetCommand();
  bool SavePlanSetAsCommand();
  void OpenSystemCommand(bool discardFirst);
  void SaveSystemCommand();
  void SaveSystemAsCommand();
  void SaveAllCommand();
  void ForeignToggled(bool checked);
  void StartCommand();
  void FilterCommand();
  void DifferenceCommand();
  void DistributionCommand();
  void ShowRowsCommand();
  void PrintCommand();
  void ChooseRowsPerCoupon(int rows, bool store);
  void ShowHelp(const QString& topic);
  void LimitationChanged();

  template <class Run>
  void Compute(bool withProgress, Run run);
  // A command that changes the system runs only when no other one does.
  bool Busy() const { return busy_; }
  void ShowMessage(const Message& message);
  void ShowMissingTips(const MissingTips& missing);
  void RefreshTexts();
  void RefreshFilterControls();
  void ClearRowGrid();
  void FitRowGrid();
  void ShowRowCount();

  Workspace ws_;
  bool busy_ = false;
  TTipplan* tipPlan_ = nullptr;
  Tberechanz* progress_ = nullptr;
  TAlarm* alarm_ = nullptr;
  HelpWindow* help_ = nullptr;
  TipPresence presence_;

  QLabel* statusLine_ = nullptr;
  QLabel* planTitle_ = nullptr;
  QLabel* rowCount_ = nullptr;
  QLabel* gridRow_ = nullptr;
  QTableView* grid_ = nullptr;
  RowGridModel* gridModel_ = nullptr;
  QPushButton* start_ = nullptr;
  QPushButton* distribution_ = nullptr;
  QRadioButton* guaranteeMode_ = nullptr;
  QRadioButton* countMode_ = nullptr;
  QWidget* countPanel_ = nullptr;
  QLineEdit* countField_ = nullptr;
  QRadioButton* guarantee_[5] = {};
  QLabel* guaranteeLabels_[5] = {};
  QRadioButton* difference_[4] = {};
  QCheckBox* foreign_ = nullptr;
  QLabel* foreignName_ = nullptr;
  QCheckBox* oder_ = nullptr;
  QSpinBox* signChange_[4] = {};
  QCheckBox* central_ = nullptr;
  QSpinBox* centralMin_ = nullptr;
  QSpinBox* centralMax_ = nullptr;
  QCheckBox* odds_ = nullptr;
  QCheckBox* percent_[5] = {};
  QLabel* percentOr_[4] = {};
  QSpinBox* percentMinimum_ = nullptr;
  QLabel* percentCount_ = nullptr;
  QTabWidget* filterGroups_ = nullptr;
  QTabWidget* sequenceGroups_ = nullptr;
  QAction* rowsPerCoupon_[4] = {};
  QAction* filterDisplay_ = nullptr;
};

// The data directory from the "PATH" setting (read only; missing means the working directory).
std::string DataDirectoryFromSettings();

}  // namespace sorvanta::ui

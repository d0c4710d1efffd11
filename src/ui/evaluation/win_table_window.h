#pragma once

#include <QWidget>
#include <array>
#include <cstdint>

#include "core/evaluation/case_run.h"
#include "core/evaluation/tuning.h"
#include "core/evaluation/win_table.h"
#include "core/workspace/outcome.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QSpinBox;
class QStringListModel;
class QTableView;

namespace sorvanta::ui {

class Session;

// "Systemtuning / Gewinngarantietabelle": the win table over every outcome of the tip plan, the
// search for the cases of one pattern, and the tuning runs that add rows ("OK" with a guarantee,
// "Hochfahren auf") or remove them ("Eliminieren ab Rang"). Every run shows the progress window
// with "Abbruch". Modeless; the table shows the last run until the next one.
class WinTableWindow : public QWidget {
  Q_OBJECT

 public:
  WinTableWindow(Session& session, QWidget* parent);

  void Open();

 protected:
  void showEvent(QShowEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;

 private:
  class PatternModel;

  QWidget* BuildBasis();
  QWidget* BuildCorrectTips();
  QWidget* BuildGuarantee();
  QWidget* BuildRaise();
  QWidget* BuildTable();
  QWidget* BuildBestWin();
  QWidget* BuildSearch();
  // Captions that follow the game count; the required first-choice tips back at the game count.
  void ShowCaptions();
  void ChooseCorrectTips(int d);

  CaseOptions ReadCaseOptions() const;
  TuningSettings ReadTuning() const;
  void SetMinimums(const std::array<int, 4>& minimum);

  void RunTable();
  void ShowTable(WinTableResult result);
  void SearchCases();
  void ClickLine(int line);
  void Raise();
  void StopRaise();
  void Eliminate();

  Session& session_;
  int gameCount_ = 0;
  int k_ = 0;                     // required correct first-choice tips
  std::int32_t storedRank1_ = 0;  // rank-1 rows "Fall suchen" asks for, from a click
  QCheckBox* firstChoice_ = nullptr;
  QCheckBox* allOptions_ = nullptr;
  std::array<QRadioButton*, 10> correct_{};
  PatternModel* patterns_ = nullptr;
  QTableView* grid_ = nullptr;
  QCheckBox* showTable_ = nullptr;
  std::array<QLabel*, 5> rankNames_{};
  std::array<QLabel*, 5> percents_{};
  QLabel* caseCount_ = nullptr;
  QComboBox* found_ = nullptr;
  QStringListModel* foundCases_ = nullptr;
  QCheckBox* rank1_ = nullptr;
  std::array<QSpinBox*, 4> minimum_{};
  QCheckBox* fromForeign_ = nullptr;
  QLineEdit* target_ = nullptr;
  QLabel* rows_ = nullptr;
  QSpinBox* eliminateFrom_ = nullptr;
};

}  // namespace sorvanta::ui

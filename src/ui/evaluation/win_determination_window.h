#pragma once

#include <QDialog>
#include <array>
#include <vector>

#include "core/compute/missing_tips.h"
#include "core/evaluation/win_determination.h"
#include "core/filters/records.h"

class QAbstractButton;
class QCheckBox;
class QComboBox;
class QGridLayout;
class QLabel;
class QPushButton;
class QVBoxLayout;

namespace sorvanta::ui {

class FilterCheckWindow;
class Session;

// The win determination "Gewinnermittlung": the week's results, the rows by their number of wrong
// games, the coupon positions. The results are kept per game count for as long as the window
// lives; a result only counts once "Start" has read it.
class WinDeterminationWindow : public QDialog {
  Q_OBJECT

 public:
  WinDeterminationWindow(Session& session, QWidget* parent);

  // Shows the window modally with the lines of the current game count.
  void Open();
  // The filter check this window opens; it belongs to this window, so that it takes input while
  // this modal window is open.
  void SetFilterCheck(FilterCheckWindow* window) { filterCheck_ = window; }

 protected:
  void mouseDoubleClickEvent(QMouseEvent* event) override;

 private:
  // One line per game: its result buttons and result, and the line of g - 1 wrong games.
  struct GameLine {
    std::array<QAbstractButton*, 3> buttons{};  // display order 1, 0, 2
    QLabel* result = nullptr;
    QLabel* count = nullptr;
    QComboBox* details = nullptr;
  };

  QWidget* BuildButtons();
  QWidget* BuildFigures();
  // The lines for the current game count, each result as stored.
  void BuildLines();
  GameLine BuildLine(QGridLayout* grid, int game);
  void PickResult(int game, TipSign sign);
  void Start();
  void ShowEvaluation(const WinEvaluation& evaluation);
  void New();
  void ToggleDetails();
  void OpenFilterCheck();
  FilterCheckWindow* FilterCheck();

  Session& session_;
  ResultRows results_;
  TipPresence presence_;
  int gameCount_ = kMinGames;
  QVBoxLayout* linesPlace_ = nullptr;
  QWidget* lines_ = nullptr;
  std::vector<GameLine> games_;
  QCheckBox* details_ = nullptr;
  QPushButton* filterCheckButton_ = nullptr;
  QLabel* odds_ = nullptr;
  std::array<QLabel*, kPercentFilterCount> percents_{};
  FilterCheckWindow* filterCheck_ = nullptr;
};

}  // namespace sorvanta::ui

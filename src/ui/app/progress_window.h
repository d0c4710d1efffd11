#pragma once

#include <QElapsedTimer>
#include <QWidget>

#include "core/compute/progress.h"
#include "core/workspace/compute_commands.h"

class QLabel;
class QProgressBar;
class QPushButton;

namespace sorvanta::ui {

// The progress window of a computation: covers the main window while the computation runs,
// shows the row count and how many candidates are done, and offers "Abbruch". It is modal, so
// no other command can start while a computation runs.
class ProgressWindow : public QWidget {
  Q_OBJECT

 public:
  explicit ProgressWindow(QWidget* mainWindow);

  // Covers the main window and clears the abort request.
  void Begin();
  void End();
  bool AbortRequested() const { return abort_; }
  void RequestAbort() { abort_ = true; }

  void SetCount(std::size_t count);
  void SetShare(std::size_t done, std::size_t total);

  // The search for the smallest system: below the count, the rows of the smallest cover found
  // so far and, when the search runs by the clock, the seconds left. Begin hides both again.
  void BeginSearch(bool byClock);
  void SetBest(std::size_t rows);
  void SetSecondsLeft(std::size_t seconds);

 private:
  QWidget* mainWindow_;
  QLabel* count_;
  QLabel* best_;
  QLabel* timeLeft_;
  QProgressBar* bar_;
  QPushButton* abortButton_;
  bool abort_ = false;
};

// The computation's view of the window: counts and shares go to the window; pending events are
// served at most every 50 ms, so that "Abbruch" can be pressed without slowing the work down.
// Once the search for the smallest system begins, the count stays at the candidates the
// expansion found, and the reported rows are those of the best system so far.
class WindowProgress final : public SmallestSearchProgress {
 public:
  explicit WindowProgress(ProgressWindow& window);
  void Report(std::size_t count) override;
  void Advance(std::size_t done, std::size_t total) override;
  bool ShouldAbort() override;
  void SearchBegins(const SmallestBudget& budget) override;

 private:
  void ServeEvents();

  ProgressWindow& window_;
  QElapsedTimer sinceEvents_;
  std::size_t count_ = 0;
  std::size_t done_ = 0;
  std::size_t total_ = 0;
  bool searching_ = false;
  bool byClock_ = false;
  std::size_t best_ = 0;  // 0 until the first cover is verified
};

}  // namespace sorvanta::ui

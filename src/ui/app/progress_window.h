#pragma once

#include <QElapsedTimer>
#include <QWidget>

#include "core/compute/progress.h"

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

 private:
  QWidget* mainWindow_;
  QLabel* count_;
  QProgressBar* bar_;
  QPushButton* abortButton_;
  bool abort_ = false;
};

// The computation's view of the window: counts and shares go to the window; pending events are
// served at most every 50 ms, so that "Abbruch" can be pressed without slowing the work down.
class WindowProgress final : public Progress {
 public:
  explicit WindowProgress(ProgressWindow& window);
  void Report(std::size_t count) override;
  void Advance(std::size_t done, std::size_t total) override;
  bool ShouldAbort() override;

 private:
  void ServeEvents();

  ProgressWindow& window_;
  QElapsedTimer sinceEvents_;
  std::size_t count_ = 0;
  std::size_t done_ = 0;
  std::size_t total_ = 0;
};

}  // namespace sorvanta::ui

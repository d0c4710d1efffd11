/*
 * Runs a computation under the session's one-command guard. Progress goes either to the progress
 * window or to a silent NoProgress. Afterwards the session emits what changed and shows the
 * outcome's message.
 */
#include "ui/app/session.h"

#include "core/compute/progress.h"
#include "ui/app/message_boxes.h"
#include "ui/app/progress_window.h"

namespace sorvanta::ui {

Session::Session(const std::string& dataDir, QObject* parent) : QObject(parent), ws_(dataDir) {}

// While busy_ is set, a second command is refused and its caller gets an empty result.
bool Session::Enter() {
  if (busy_) return false;
  busy_ = true;
  return true;
}

void Session::Finish(QWidget* owner, const Outcome& outcome) {
  // Changed is emitted before the message box opens, so the views are redrawn beneath it.
  if (outcome.touched != Touched::None) emit Changed(outcome.touched);
  if (outcome.message) MessageBoxes::Show(owner, *outcome.message);
}

std::optional<ComputeOutcome> Session::Compute(QWidget* owner, bool showProgress,
                                               const Computation& computation) {
  if (!Enter()) return std::nullopt;
  ComputeOutcome outcome;
  // Without a progress window set, a request for progress runs silently.
  if (showProgress && progress_) {
    progress_->Begin();
    WindowProgress progress(*progress_);
    outcome = computation(ws_, progress);
    progress_->End();
  } else {
    NoProgress hidden;
    outcome = computation(ws_, hidden);
  }
  // Leave comes before Finish, so a command started from a redraw or from the message box is not
  // refused.
  Leave();
  Finish(owner, outcome.AsOutcome());
  return outcome;
}

}  // namespace sorvanta::ui

#pragma once

#include <QObject>
#include <functional>
#include <optional>
#include <string>
#include <utility>

#include "core/workspace/compute_commands.h"
#include "core/workspace/outcome.h"
#include "core/workspace/workspace.h"

class QWidget;

namespace sorvanta {
class Progress;
}

namespace sorvanta::ui {

class ProgressWindow;

// The one door from the windows to the core. The session owns the workspace for the whole run;
// every command runs through it: it keeps a second command out while one runs, shows the
// command's message and tells every view what changed, so each view redraws itself from the
// workspace. No window writes a field of the model.
class Session : public QObject {
  Q_OBJECT

 public:
  explicit Session(const std::string& dataDir, QObject* parent = nullptr);

  const Workspace& workspace() const { return ws_; }
  bool Busy() const { return busy_; }

  // The window that covers the main window while a computation runs.
  void SetProgressWindow(ProgressWindow* window) { progress_ = window; }

  // Runs command(Workspace&) -> Outcome. While another command runs nothing happens and the
  // answer is empty. The views redraw before the message is shown over `owner`.
  template <class Command>
  std::optional<Outcome> Run(QWidget* owner, Command&& command) {
    if (!Enter()) return std::nullopt;
    Outcome outcome = std::forward<Command>(command)(ws_);
    Leave();
    Finish(owner, outcome);
    return outcome;
  }

  // A computation of the main window. With `showProgress` the progress window covers the main
  // window and offers "Abbruch" until it ends.
  using Computation = std::function<ComputeOutcome(Workspace&, Progress&)>;
  std::optional<ComputeOutcome> Compute(QWidget* owner, bool showProgress,
                                        const Computation& computation);

 signals:
  void Changed(sorvanta::Touched what);

 private:
  bool Enter();
  void Leave() { busy_ = false; }
  void Finish(QWidget* owner, const Outcome& outcome);

  Workspace ws_;
  bool busy_ = false;
  ProgressWindow* progress_ = nullptr;
};

}  // namespace sorvanta::ui

#pragma once

#include <QMainWindow>
#include <string>

#include "core/workspace.h"

class QLabel;

namespace sorvanta::ui {

// The main window: owns the workspace for the whole run.
class Tsystemform : public QMainWindow {
  Q_OBJECT

 public:
  explicit Tsystemform(const std::string& dataDir, QWidget* parent = nullptr);

  Workspace& workspace() { return ws_; }

  // The show step: reads the coupon settings, the work tip plan and the odds and percent
  // file; a failure is shown in a message box and the window stays usable.
  void Startup();

 private:
  void RefreshTexts();

  Workspace ws_;
  QLabel* statusLine_ = nullptr;
  QLabel* planTitle_ = nullptr;
  QLabel* rowCount_ = nullptr;
};

// The data directory from the "PATH" setting (read only; missing means the working directory).
std::string DataDirectoryFromSettings();

}  // namespace sorvanta::ui

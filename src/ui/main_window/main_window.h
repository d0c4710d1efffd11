#pragma once

#include <QMainWindow>
#include <array>
#include <string>

#include "core/workspace/outcome.h"
#include "ui/app/tool_windows.h"
#include "ui/filters/filter_windows.h"

class QAction;

namespace sorvanta::ui {

class FileCommands;
class HelpWindow;
class ProgressWindow;
class Session;
class TipPlanEditor;

// "Sorvanta": the menu and the panels of the main window. Every command starts here or in a
// panel, and runs through the session.
class MainWindow : public QMainWindow {
  Q_OBJECT

 public:
  explicit MainWindow(const std::string& dataDir, QWidget* parent = nullptr);
  ~MainWindow() override;

  Session& session() { return *session_; }
  TipPlanEditor* tipPlanEditor() { return editor_; }
  ProgressWindow* progressWindow() { return progress_; }
  HelpWindow* helpWindow() { return help_; }
  const FilterWindows& filterWindows() const { return filters_; }
  const ToolWindows& toolWindows() const { return tools_; }

  // The show step: coupon settings, work tip plan, odds and percent file; a failure is shown
  // in a message box and the window stays usable.
  void Startup();

 protected:
  void closeEvent(QCloseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;

 private:
  void BuildMenu();
  void BuildFileMenu();
  void BuildViewMenu();
  void BuildToolMenus();
  void BuildPanels();
  void NewPlan();
  void Redraw(Touched what);

  Session* session_;
  TipPlanEditor* editor_;
  ProgressWindow* progress_;
  HelpWindow* help_;
  FileCommands* files_;
  FilterWindows filters_;
  ToolWindows tools_;
  std::array<QAction*, 4> rowsPerCoupon_{};
  QAction* filterDisplay_ = nullptr;
};

// The data directory from the "PATH" setting (read only; missing means the working directory).
std::string DataDirectoryFromSettings();

}  // namespace sorvanta::ui

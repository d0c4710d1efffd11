/*
 * Builds each evaluation and editing window once, all sharing the one session, and hands them back
 * as a struct of pointers. Qt parents own them: most belong to the main window, and the filter
 * check belongs to the win determination.
 */
#include "ui/app/tool_windows.h"

#include "ui/editing/foreign_system_commands.h"
#include "ui/editing/manual_entry_window.h"
#include "ui/editing/system_conversion_window.h"
#include "ui/evaluation/filter_check_window.h"
#include "ui/evaluation/tip_distribution_window.h"
#include "ui/evaluation/win_determination_window.h"
#include "ui/evaluation/win_table_window.h"

namespace sorvanta::ui {

ToolWindows CreateToolWindows(Session& session, QWidget* mainWindow) {
  ToolWindows windows;
  windows.winDetermination = new WinDeterminationWindow(session, mainWindow);
  // The filter check belongs to the win determination, which opens it while it is modal.
  windows.filterCheck = new FilterCheckWindow(session, windows.winDetermination);
  // The win determination is told which filter check window to open, since that window was made as
  // its child.
  windows.winDetermination->SetFilterCheck(windows.filterCheck);
  windows.winTable = new WinTableWindow(session, mainWindow);
  windows.tipDistribution = new TipDistributionWindow(session, mainWindow);
  windows.manualEntry = new ManualEntryWindow(session, mainWindow);
  windows.conversion = new SystemConversionWindow(session, mainWindow);
  // ForeignSystemCommands is a QObject rather than a window; it opens its file dialogs over the
  // main window it is given.
  windows.foreign = new ForeignSystemCommands(session, mainWindow);
  return windows;
}

}  // namespace sorvanta::ui

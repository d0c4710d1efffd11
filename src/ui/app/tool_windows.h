#pragma once

class QWidget;

namespace sorvanta::ui {

class FilterCheckWindow;
class ForeignSystemCommands;
class ManualEntryWindow;
class Session;
class SystemConversionWindow;
class TipDistributionWindow;
class WinDeterminationWindow;
class WinTableWindow;

// The evaluation and editing windows, made once with the main window and opened from its menu.
struct ToolWindows {
  WinDeterminationWindow* winDetermination = nullptr;
  FilterCheckWindow* filterCheck = nullptr;
  WinTableWindow* winTable = nullptr;
  TipDistributionWindow* tipDistribution = nullptr;
  ManualEntryWindow* manualEntry = nullptr;
  SystemConversionWindow* conversion = nullptr;
  ForeignSystemCommands* foreign = nullptr;
};

ToolWindows CreateToolWindows(Session& session, QWidget* mainWindow);

}  // namespace sorvanta::ui

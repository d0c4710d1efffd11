#pragma once

#include <array>

class QWidget;

namespace sorvanta::ui {

class BlockEditor;
class FilterDisplay;
class OddsEditor;
class PercentEditor;
class RatioListWindow;
class SequenceEditor;
class Session;

// The filter windows, made once with the main window and living as long as it does; the main
// window's panels open them.
struct FilterWindows {
  BlockEditor* blocks = nullptr;
  SequenceEditor* sequences = nullptr;
  std::array<PercentEditor*, 5> percent{};
  RatioListWindow* ratios = nullptr;
  OddsEditor* odds = nullptr;
  FilterDisplay* display = nullptr;
};

FilterWindows CreateFilterWindows(Session& session, QWidget* mainWindow);

}  // namespace sorvanta::ui

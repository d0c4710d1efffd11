/*
 * Makes every filter window once, each with the main window as its Qt parent, so all of them are
 * deleted along with it. There is one block editor, one sequence editor, five percent editors, the
 * ratio list, the odds editor and the display.
 */
#include "ui/filters/filter_windows.h"

#include "ui/filters/block_editor.h"
#include "ui/filters/filter_display.h"
#include "ui/filters/odds_editor.h"
#include "ui/filters/percent_editor.h"
#include "ui/filters/ratio_list_window.h"
#include "ui/filters/sequence_editor.h"

namespace sorvanta::ui {

FilterWindows CreateFilterWindows(Session& session, QWidget* mainWindow) {
  FilterWindows windows;
  windows.blocks = new BlockEditor(session, mainWindow);
  windows.sequences = new SequenceEditor(session, mainWindow);
  for (int k = 1; k <= 5; ++k) {
    // Filter number k, from 1 to 5, goes into slot k - 1.
    windows.percent[static_cast<std::size_t>(k - 1)] = new PercentEditor(session, k, mainWindow);
  }
  windows.ratios = new RatioListWindow(session, mainWindow);
  windows.odds = new OddsEditor(session, mainWindow);
  windows.display = new FilterDisplay(session, mainWindow);
  return windows;
}

}  // namespace sorvanta::ui

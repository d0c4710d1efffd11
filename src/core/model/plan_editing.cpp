/*
 * Maps the tip plan editor's grid input onto a game's slot, turning columns into signs, cell keys
 * into tendencies and tip buttons into toggles, and builds the labels and captions. Writes first
 * sort the slot into display order and then leave it in tendency order.
 */
#include "core/model/plan_editing.h"

#include <algorithm>

namespace sorvanta {

// Column 0 is sign 1, column 1 is sign 0 and column 2 is sign 2; the column must lie in 0..2.
TipSign SignOfColumn(int column) { return kDisplayOrder[static_cast<std::size_t>(column)]; }

bool IsPrintKey(char key) { return key == 'd' || key == 'D'; }

std::optional<char> TendencyKeyResult(char key, std::string_view cell) {
  if (key == '\t') return std::nullopt;
  if (key >= '1' && key <= '9') return key;
  // A print key keeps the cell's first character, or '0' for an empty cell.
  if (IsPrintKey(key)) return cell.empty() ? '0' : cell.front();
  return '0';
}

void SetTendencyFromText(TGameTips& slot, int column, std::string_view text) {
  // Sorting into display order first makes the column index match the sign's position in the slot.
  SortDisplayOrder(slot);
  if (!text.empty() && text.front() >= '0' && text.front() <= '9') {
    slot.entries[static_cast<std::size_t>(column)].tendency =
        static_cast<std::int8_t>(text.front() - '0');
  }
  SortTendencyOrder(slot);
}

void ToggleTip(TGameTips& slot, TipSign sign, int entryValue) {
  TTipEntry& entry = slot.EntryOf(sign);
  entry.tendency = entry.tendency == 0 ? static_cast<std::int8_t>(entryValue) : 0;
  SortDisplayOrder(slot);
  SortTendencyOrder(slot);
}

std::array<std::string, 3> TipLabels(TGameTips slot) {
  SortTendencyOrder(slot);
  std::array<std::string, 3> labels;
  for (std::size_t k = 0; k < 3; ++k) {
    // An unselected tip leaves an empty label; tendencies 2, 1, 0 on signs 2, 1, 0 give the labels
    // "2", "1" and "".
    if (slot.entries[k].tendency >= 1) labels[k] = std::to_string(slot.entries[k].sign);
  }
  return labels;
}

std::array<std::string, 5> GuaranteeCaptions(int gameCount) {
  std::array<std::string, 5> captions;
  // For 13 games the captions are "13", "12", "11", "10" and "9".
  for (int i = 0; i < 5; ++i) captions[static_cast<std::size_t>(i)] = std::to_string(gameCount - i);
  return captions;
}

}  // namespace sorvanta

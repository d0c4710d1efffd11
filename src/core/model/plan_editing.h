#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "core/model/tip_plan.h"

namespace sorvanta {

// The tip plan editor's grid: one line per game, columns in display order (sign 1, 0, 2).
TipSign SignOfColumn(int column);

// What a key typed into a tendency cell leaves there: the digits 1 to 9 as typed, every other
// key a 0 (so a letter deselects the tip). "d" and "D" print the window and keep the cell as it
// is. Tab moves on and is not a cell key (nullopt).
std::optional<char> TendencyKeyResult(char key, std::string_view cell);
bool IsPrintKey(char key);

// A cell of the grid was set: a text starting with a digit becomes the tendency of the column's
// sign; the slot ends in tendency order.
void SetTendencyFromText(TGameTips& slot, int column, std::string_view text);

// A tip button: an unselected tip (tendency 0) gets the entry value, any other loses it. The
// value is stored in the signed byte of the tendency as it comes (so 200 becomes -56).
void ToggleTip(TGameTips& slot, TipSign sign, int entryValue);

// The three "weg" labels of a game: the selected signs from the highest tendency down.
std::array<std::string, 3> TipLabels(TGameTips slot);

// Captions of the five win guarantee buttons: n, n-1, .., n-4.
std::array<std::string, 5> GuaranteeCaptions(int gameCount);

}  // namespace sorvanta

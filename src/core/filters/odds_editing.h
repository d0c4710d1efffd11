#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/filters/percent_editing.h"
#include "core/result.h"

namespace sorvanta {

// The main window's box left of "Quotenfilter"; true when the state changed.
bool SetOddsActive(FilterSettings& filters, bool active);

// Opening "Quotenblock": cells "%g" and bounds as plain decimal text, both with "." as the
// decimal point this window uses; the active flag. There is no or-link.
RecordEditorFields OddsEditorOpen(const TPercentRecord& odds, int gameCount);

// The editor's OK: bounds and the cells of games 1..game count read with "." as decimal point
// (a typed "," counts as "."), the active flag (the main window's box shows it). Every text is
// checked before anything is stored: one that is not a number gives its message, stores nothing
// and leaves the editor open.
Status ApplyOddsEditor(FilterSettings& filters, int gameCount, const RecordEditorFields& fields);

// Keys in the grid: digits, "." and "," (typed as ".", this window's decimal point) and
// backspace. Keys in the bounds: digits and backspace, so the bounds are whole numbers.
FieldKey OddsCellKey(char key);
FieldKey OddsBoundKey(char key);
// A cell opened for editing while empty starts as "1", the odds that leave a product alone.
std::string OddsCellEditStart(std::string_view text);
// A cell opened for editing whose text is not a number: "Error at position: " and where the
// number goes wrong (counted from 1). Nothing for a number.
std::optional<Message> OddsCellWarning(std::string_view text);

}  // namespace sorvanta

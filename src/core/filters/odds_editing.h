#pragma once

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

}  // namespace sorvanta

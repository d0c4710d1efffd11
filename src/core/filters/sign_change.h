#pragma once

#include "core/filters/records.h"

namespace sorvanta {

struct Workspace;

// A click on "oder" of "Tippzeichenwechsel": the box's state, and mode 1 (checked) or 0.
void SetSignChangeOr(Workspace& ws, bool checked);

// At the start of a guarantee computation: with "oder" the mode is 2 when window 2 restricts
// anything (min2 > 0 or max2 < game count - 1), else 0; without it 1 when window 1 does, else 0.
// Mode 0 spares the full-system pass a test that every row would pass.
void RecomputeSignChangeMode(FilterSettings& filters, int gameCount);

}  // namespace sorvanta

#pragma once

#include "core/filters/records.h"

namespace sorvanta {

// A click on "oder" of "Tippzeichenwechsel": the box's state, and mode 1 (checked) or 0. True
// when something changed.
bool SetSignChangeOr(FilterSettings& filters, bool checked);

// The four spin edits of "Tippzeichenwechsel": minimum 0..n-1, maximum 1..n-1 (n the game
// count); the value is held within that range. True when the stored value changed.
enum class SignChangeBound { Min1, Max1, Min2, Max2 };
bool SetSignChangeBound(FilterSettings& filters, int gameCount, SignChangeBound which, int value);

// At the start of a guarantee computation: with "oder" the mode is 2 when window 2 restricts
// anything (min2 > 0 or max2 < game count - 1), else 0; without it 1 when window 1 does, else 0.
// Mode 0 spares the full-system pass a test that every row would pass.
void RecomputeSignChangeMode(FilterSettings& filters, int gameCount);

}  // namespace sorvanta

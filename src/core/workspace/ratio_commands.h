#pragma once

#include <cstddef>
#include <string_view>

#include "core/workspace/outcome.h"

namespace sorvanta {

struct Workspace;

// Ratio conditions between percent filters ("Prozentfilterextras"): PFleft > PFright + p %. The
// list is never saved, but a change of it still counts for the closing question, as every filter
// command does. Filter numbers are held within 1..5; an empty percentage is 0; a percentage that
// is not a number gives its message and changes nothing.

// The OK of the editor opened by "Neue Bedingung": only now does the condition join the list,
// active. Before that it has no values the user chose, and as an active PF2 > PF1 + 0 % it would
// already filter every row.
Outcome AddRatioCondition(Workspace& ws, int left, int right, std::string_view percentage);
// The OK of the editor opened by a double-click: the condition clicked gets the values; its
// check mark stays.
Outcome ChangeRatioCondition(Workspace& ws, std::size_t index, int left, int right,
                             std::string_view percentage);
// The check mark of a list item.
Outcome SetRatioConditionActive(Workspace& ws, std::size_t index, bool active);

}  // namespace sorvanta

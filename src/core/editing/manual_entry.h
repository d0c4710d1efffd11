#pragma once

#include <vector>

#include "core/editing/row_columns.h"
#include "core/result.h"

namespace sorvanta {

struct Workspace;

// The entry grid as the window opens it: the current system, or one empty column.
Status OpenManualEntry(const Workspace& ws, RowColumns& out);

// "OK": the complete columns replace the system, in column order; every incomplete column is
// dropped with its own message, in column order.
std::vector<Message> TakeOverManualEntry(Workspace& ws, const RowColumns& columns);

// "Eine Reihe war unvollständig und wird nicht mit übernommen".
Message IncompleteRowMessage();

}  // namespace sorvanta

#pragma once

#include <string>
#include <vector>

#include "core/editing/row_columns.h"
#include "core/editing/system_conversion.h"
#include "core/result.h"
#include "core/workspace/outcome.h"

namespace sorvanta {

struct Workspace;

// The editing commands on the system: manual entry, conversion, the operations with another
// system file. The system's rows are not part of the plan set, so only the group load sets the
// modified flag.

// "OK" of the manual entry: the complete columns replace the system. Each incomplete column
// adds its own message to `dropped`, in column order, for the window to show one by one.
Outcome AcceptManualEntry(Workspace& ws, const RowColumns& columns, std::vector<Message>& dropped);

// A drag on the conversion's count table. A drag that cannot change a row (another line in the
// tip modes, the same sign or game, off the signs or games, an empty system) touches nothing.
Outcome ConvertByDrag(Workspace& ws, ConversionMode mode, TableCell press, TableCell release);

// "Neuaufbau übernehmen": the complete columns of the rebuild replace the system, with one
// message for one incomplete column and another for several; the rebuild starts afresh.
Outcome AcceptSystemRebuild(Workspace& ws, SystemRebuild& rebuild);

// "In Fremdsystem vorhandene Reihen eliminieren": the rows of the file leave the system; the
// file becomes the system file name once it was read.
Outcome EliminateFileRows(Workspace& ws, const std::string& path);

// "Reihen die Optionen erfüllen eliminieren".
Outcome EliminateOptionRows(Workspace& ws);

// "System in Gruppe laden": one block per row of the file in the current filter group; the
// file becomes the system file name once it was read.
Outcome LoadSystemFileIntoGroup(Workspace& ws, const std::string& path);

}  // namespace sorvanta

#pragma once

#include <cstddef>
#include <span>
#include <string>

#include "core/filters/records.h"
#include "core/model/tip_system.h"
#include "core/result.h"

namespace sorvanta {

struct Workspace;

// Removes every row of the system that equals a row of other (every copy), keeping the order of
// the rest. Returns the number of rows removed.
std::size_t RemoveRowsFoundIn(TipSystem& system, const TipSystem& other);

// "In Fremdsystem vorhandene Reihen eliminieren": the rows of the file at path leave the system.
// A file that cannot be read or does not fit the game count removes nothing. Only a file that
// was read becomes the system file name.
Status EliminateRowsInFile(Workspace& ws, const std::string& path);

// Whether a row meets the options: the odds filter (when on), the filter groups, with 13 games
// percent filter 1 within its own bounds (when on), the global percent count, the sequence
// groups, the sequence repetition and the tip-sign change filter (when its second maximum is not
// 0). The ratio conditions take no part.
bool RowMeetsOptions(std::span<const std::uint8_t> row, const FilterSettings& filters);

// "Reihen die Optionen erfüllen eliminieren": the rows that meet the options leave the system.
Status EliminateRowsMeetingOptions(Workspace& ws);

// The block a row becomes in "System in Gruppe laden": its own signs marked, hits 0..game count,
// runs 1..game count, active, no or-link.
TBlockRecord BlockFromRow(std::span<const std::uint8_t> row, int gameCount);

// "System in Gruppe laden": one block per row of the file at path, appended to the current
// filter group, whose maximum hit blocks becomes the number of rows added. Only a file that was
// read becomes the system file name.
Status LoadSystemIntoGroup(Workspace& ws, const std::string& path);

}  // namespace sorvanta

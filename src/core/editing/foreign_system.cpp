#include "core/editing/foreign_system.h"

#include <algorithm>
#include <string_view>
#include <unordered_set>

#include "core/files/system_file.h"
#include "core/filters/compiled_filter.h"
#include "core/filters/group_lists.h"
#include "core/filters/row_test.h"
#include "core/workspace/workspace.h"

namespace sorvanta {

namespace {

std::string_view Bytes(std::span<const std::uint8_t> row) {
  return {reinterpret_cast<const char*>(row.data()), row.size()};
}

Status CheckRows(const TipSystem& system, int gameCount) {
  if (!system.Empty() && system.RowLength() != gameCount) {
    return Status::Fail(GameCountMismatchMessage());
  }
  return Status::Ok();
}

// The extra step of the 13-game pass: percent filter 1 within its own bounds.
bool PercentOneHolds(std::span<const std::uint8_t> row, const FilterSettings& filters) {
  const TPercentRecord& first = filters.percent[0];
  if (row.size() != 13 || !first.IsActive()) return true;
  return Within(PercentMean(row, first), {first.lower, first.upper});
}

}  // namespace

std::size_t RemoveRowsFoundIn(TipSystem& system, const TipSystem& other) {
  if (system.Empty() || other.Empty() || system.RowLength() != other.RowLength()) return 0;
  // An index of the other rows keeps the pass linear in both sizes.
  std::unordered_set<std::string_view> found;
  found.reserve(other.Size());
  for (std::size_t i = 0; i < other.Size(); ++i) found.insert(Bytes(other.Row(i)));
  return system.RemoveIf([&](auto row) { return found.contains(Bytes(row)); });
}

// The picked file becomes the system file name, as with "System anhängen", so that a following
// "System speichern" writes there; a refused file never does, or that save would overwrite it.
Status EliminateRowsInFile(Workspace& ws, const std::string& path) {
  if (Status s = CheckRows(ws.system, ws.gameCount); !s) return s;
  TipSystem other(ws.gameCount);
  if (Status s = ReadSystemFile(path, ws.gameCount, other); !s) return s;
  ws.files.system = path;
  RemoveRowsFoundIn(ws.system, other);
  return Status::Ok();
}

bool RowMeetsOptions(std::span<const std::uint8_t> row, const FilterSettings& filters) {
  return OddsPass(row, filters.odds) && FilterGroupsPass(row, filters.groups, filters.percent) &&
         PercentOneHolds(row, filters) &&
         GlobalPercentPass(row, filters.percent, filters.globalPercentMinimum) &&
         SequenceGroupsPass(row, filters.sequenceGroups) &&
         SequenceRepetitionPass(row, filters.seqRepeat) &&
         (!SignChangeGuard(filters.signChange, CallerKind::Other) ||
          SignChangePass(row, filters.signChange));
}

Status EliminateRowsMeetingOptions(Workspace& ws) {
  if (Status s = CheckRows(ws.system, ws.gameCount); !s) return s;
  if (ws.system.Empty()) return Status::Ok();
  // The row test of every other caller is the same conjunction once the ratio conditions are
  // left out; compiled, it keeps a pass over millions of rows short.
  FilterSettings options = ws.filters;
  options.ratioConditions.clear();
  const CompiledFilter filter(options, ws.gameCount, CallerKind::Other);
  CompiledFilter::Cursor cursor;
  ws.system.RemoveIf([&](auto row) {
    return filter.Passes(row.data(), cursor) && PercentOneHolds(row, ws.filters);
  });
  return Status::Ok();
}

TBlockRecord BlockFromRow(std::span<const std::uint8_t> row, int gameCount) {
  const int games = std::clamp(gameCount, 0, kMaxGames);
  TBlockRecord block;
  for (int g = 1; g <= games && static_cast<std::size_t>(g) <= row.size(); ++g) {
    const std::uint8_t sign = row[static_cast<std::size_t>(g - 1)];
    if (sign <= 2) block.SetMark(g, sign, true);
  }
  block.minHits = 0;
  block.maxHits = static_cast<std::uint8_t>(games);
  block.orLink = 0;
  block.maxRun = static_cast<std::uint8_t>(games);
  block.minRun = 1;
  block.active = 1;
  return block;
}

// As above, only a file that was read becomes the system file name.
Status LoadSystemIntoGroup(Workspace& ws, const std::string& path) {
  TipSystem rows(ws.gameCount);
  if (Status s = ReadSystemFile(path, ws.gameCount, rows); !s) return s;
  ws.files.system = path;
  if (rows.Empty()) return Status::Ok();
  TTippfiltertyp& group = CurrentGroup(ws.filters);
  group.blocks.reserve(group.blocks.size() + rows.Size());
  for (std::size_t i = 0; i < rows.Size(); ++i) {
    group.blocks.push_back(BlockFromRow(rows.Row(i), ws.gameCount));
  }
  group.maxHitBlocks = static_cast<std::int32_t>(rows.Size());
  RebuildBlockList(group);
  ws.modified = true;
  return Status::Ok();
}

}  // namespace sorvanta

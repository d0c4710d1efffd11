/*
 * Runs the full-system enumeration and passes each candidate row through the filter into the
 * system, which is reset only when it is empty or has another row length; otherwise passing rows
 * are added after those already there. The second callback reports progress and turns an abort
 * request into a stop.
 */
#include "core/compute/expansion.h"

#include "core/compute/enumeration.h"
#include "core/compute/progress.h"

namespace sorvanta {

ExpansionResult ExpandFullSystem(const TipPlan& plan, int gameCount, std::int32_t fullSize,
                                 const CompiledFilter& filter, TipSystem& system,
                                 Progress& progress) {
  if (system.Empty() || system.RowLength() != gameCount) system.Reset(gameCount);
  // Only an always-passing filter surely appends every candidate, so only then is room for
  // fullSize more rows known in advance.
  if (filter.AlwaysPasses()) system.Reserve(system.Size() + static_cast<std::size_t>(fullSize));
  const auto total = static_cast<std::size_t>(fullSize);
  const auto length = static_cast<std::size_t>(gameCount);
  CompiledFilter::Cursor cursor;
  ExpansionResult result;
  result.generated = EnumerateFullSystem(
      plan, gameCount, fullSize,
      [&](const std::uint8_t* row) {
        if (!filter.AlwaysPasses() && !filter.Passes(row, cursor)) return;
        system.Append({row, length});
        if (system.Size() % 10 == 0) progress.Report(system.Size());
      },
      [&](std::size_t generated) {
        progress.Advance(generated, total);
        result.aborted = progress.ShouldAbort();
        return !result.aborted;
      });
  // Reports the final generated count, which on an abort stays below the total.
  progress.Advance(result.generated, total);
  return result;
}

}  // namespace sorvanta

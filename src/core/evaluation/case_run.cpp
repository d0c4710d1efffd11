/*
 * Sets up a walk over the cases of the tip plan. Prepare first checks that the system rows, and
 * the foreign rows when asked for, match the game count. The constructor sorts each game's tips,
 * records each game's first choice and builds the row space from the selected signs plus every
 * sign the rows use. IsCase then applies the first-choice count and, when all options are on, the
 * compiled filter.
 */
#include "core/evaluation/case_run.h"

#include "core/files/system_file.h"

namespace sorvanta {

Status CaseRun::Prepare(Workspace& ws, const CaseOptions& options, bool withForeign,
                        std::unique_ptr<CaseRun>& out) {
  const bool systemFits = ws.system.Empty() || ws.system.RowLength() == ws.gameCount;
  const bool foreignFits =
      !withForeign || ws.foreign.Empty() || ws.foreign.RowLength() == ws.gameCount;
  if (!systemFits || !foreignFits) return Status::Fail(GameCountMismatchMessage());
  // new is used because the constructor is private, which make_unique could not reach.
  out.reset(new CaseRun(ws, options, withForeign));
  return Status::Ok();
}

CaseRun::CaseRun(Workspace& ws, const CaseOptions& options, bool withForeign)
    : ws_(ws), games_(ws.gameCount), options_(options) {
  RowSpace::SignSets signs{};
  for (int g = 0; g < games_; ++g) {
    TGameTips& slot = ws.plan[static_cast<std::size_t>(g)];
    SortDisplayOrder(slot);
    SortTendencyOrder(slot);
    firstChoice_[static_cast<std::size_t>(g)] = slot.entries[0].sign;
    // Cases take the selected tips, and entry 0 where a game has none.
    for (const auto& entry : slot.entries) {
      if (entry.Selected()) signs[static_cast<std::size_t>(g)] |= 1u << entry.sign;
    }
    // Entry 0 after the tendency sort is always added, so a game with nothing selected still has
    // one sign; the same entry sets firstChoice_.
    signs[static_cast<std::size_t>(g)] |= 1u << slot.entries[0].sign;
  }
  if (!ws.system.Empty()) RowSpace::CollectSigns(ws.system, signs);
  if (withForeign && !ws.foreign.Empty()) RowSpace::CollectSigns(ws.foreign, signs);
  space_ = std::make_unique<RowSpace>(games_, signs);
  if (options.allOptions) filter_.emplace(ws.filters, games_, CallerKind::Other);
}

bool CaseRun::IsCase(const std::uint8_t* row) const {
  if (options_.firstChoice) {
    int onFirstChoice = 0;
    for (int g = 0; g < games_; ++g) {
      onFirstChoice += row[g] == firstChoice_[static_cast<std::size_t>(g)] ? 1 : 0;
    }
    // The count must equal k exactly; more first-choice games also reject the row.
    if (onFirstChoice != options_.k) return false;
  }
  return !filter_ || filter_->Passes(row, cursor_);
}

}  // namespace sorvanta

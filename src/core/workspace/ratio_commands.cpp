/*
 * Turns the ratio editor's OK and the list's check marks into changes of
 * ws.filters.ratioConditions. Each change takes its values through ApplyRatioEditor and ends in
 * FiltersEdited, which is told whether anything changed.
 */
#include "core/workspace/ratio_commands.h"

#include "core/filters/percent_editing.h"
#include "core/workspace/filter_commands.h"
#include "core/workspace/workspace.h"

namespace sorvanta {

Outcome AddRatioCondition(Workspace& ws, int left, int right, std::string_view percentage) {
  TRatioCondition condition;
  condition.active = true;
  if (Status s = ApplyRatioEditor(condition, left, right, percentage); !s) {
    return Outcome::Of(Touched::None, s);
  }
  ws.filters.ratioConditions.push_back(condition);
  return FiltersEdited(ws, true);
}

Outcome ChangeRatioCondition(Workspace& ws, std::size_t index, int left, int right,
                             std::string_view percentage) {
  if (index >= ws.filters.ratioConditions.size()) return Outcome::Of(Touched::None);
  TRatioCondition& stored = ws.filters.ratioConditions[index];
  // The editor works on a copy, so a refused percentage leaves the stored condition as it was.
  // Comparing the copy afterwards tells whether OK changed anything.
  TRatioCondition edited = stored;
  if (Status s = ApplyRatioEditor(edited, left, right, percentage); !s) {
    return Outcome::Of(Touched::None, s);
  }
  const bool changed = edited != stored;
  stored = edited;
  return FiltersEdited(ws, changed);
}

Outcome SetRatioConditionActive(Workspace& ws, std::size_t index, bool active) {
  return FiltersEdited(ws, SetRatioConditionActive(ws.filters, index, active));
}

}  // namespace sorvanta

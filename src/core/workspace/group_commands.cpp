/*
 * Applies the filter-group commands to the workspace. Adding and deleting go through
 * FiltersEdited, so a real change sets the modified flag. Selecting only moves currentGroup and
 * reports Filters.
 */
#include "core/workspace/group_commands.h"

#include "core/filters/group_lists.h"
#include "core/workspace/filter_commands.h"
#include "core/workspace/workspace.h"

namespace sorvanta {

Outcome AddFilterGroup(Workspace& ws) {
  AddFilterGroup(ws.filters);
  return FiltersEdited(ws, true);
}

Outcome DeleteFilterGroup(Workspace& ws) {
  return FiltersEdited(ws, DeleteFilterGroup(ws.filters));
}

Outcome SelectFilterGroup(Workspace& ws, std::size_t index) {
  FilterSettings& filters = ws.filters;
  if (index >= filters.groups.size() || index == filters.currentGroup) {
    return Outcome::Of(Touched::None);
  }
  filters.currentGroup = index;
  // The filter display shows the current group.
  return Outcome::Of(Touched::Filters);
}

}  // namespace sorvanta

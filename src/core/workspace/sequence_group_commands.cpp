/*
 * Maps the sequence group tabs and the repetition check boxes onto ws.filters. Each edit goes
 * through FiltersEdited, except the tab switch, which reports the filters touched without setting
 * the modified flag.
 */
#include "core/workspace/sequence_group_commands.h"

#include "core/filters/group_lists.h"
#include "core/workspace/filter_commands.h"
#include "core/workspace/workspace.h"

namespace sorvanta {

namespace {

// Picks the flag a box stands for. The count boxes follow On in the enum, so Count0 (value 1)
// minus one is allowed[0], and Count5Plus (value 6) is allowed[5].
template <class Settings>
auto& Field(Settings& repeat, RepeatBox box) {
  switch (box) {
    case RepeatBox::On:
      return repeat.on;
    case RepeatBox::Cyclic:
      return repeat.cyclic;
    default:
      return repeat.allowed[static_cast<std::size_t>(box) - 1];
  }
}

}  // namespace

Outcome NewSequenceGroup(Workspace& ws) {
  AddSequenceGroup(ws.filters);
  return FiltersEdited(ws, true);
}

Outcome DeleteSequenceGroup(Workspace& ws) {
  return FiltersEdited(ws, DeleteSequenceGroup(ws.filters));
}

Outcome SelectSequenceGroup(Workspace& ws, std::size_t index) {
  FilterSettings& filters = ws.filters;
  // A tab beyond the list, or the one already current, touches nothing.
  if (index >= filters.sequenceGroups.size() || index == filters.currentSequenceGroup) {
    return Outcome::Of(Touched::None);
  }
  filters.currentSequenceGroup = index;
  return Outcome::Of(Touched::Filters);
}

Outcome SetSequenceRepetition(Workspace& ws, RepeatBox box, bool checked) {
  bool& field = Field(ws.filters.seqRepeat, box);
  const bool changed = field != checked;
  field = checked;
  return FiltersEdited(ws, changed);
}

bool SequenceRepetitionChecked(const Workspace& ws, RepeatBox box) {
  return Field(ws.filters.seqRepeat, box);
}

}  // namespace sorvanta

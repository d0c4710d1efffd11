#pragma once

#include <cstddef>

#include "core/workspace/outcome.h"

namespace sorvanta {

struct Workspace;

// Filter groups of the main window: new, delete, the tab in front.

// "Neue Filtergruppe": a group with its defaults after the last one; it becomes the current
// group (its tab comes to the front).
Outcome AddFilterGroup(Workspace& ws);
// "Filtergruppe löschen": drops the current group when there are two or more; the first group
// becomes current and the later groups move down one number. With one group nothing happens.
Outcome DeleteFilterGroup(Workspace& ws);
// The tab in front: its group becomes current, so that every command of the group tabs and the
// central target act on the group the user sees. Only a view changes: the plan set is not
// changed, so the modified flag stays. An index past the groups changes nothing.
Outcome SelectFilterGroup(Workspace& ws, std::size_t index);

}  // namespace sorvanta

#pragma once

#include <cstddef>

#include "core/workspace/outcome.h"

namespace sorvanta {

struct Workspace;

// Sequence groups of the main window and the sequence repetition settings. Each command that
// changes the filter settings sets the modified flag and reports the filters as touched; one
// that changes nothing touches nothing.

// "Neue Sequenzrguppe": a group with defaults after the last; it becomes current.
Outcome NewSequenceGroup(Workspace& ws);
// "Sequenzgruppe löschen": drops the current group when there are two or more; the first group
// becomes current. With one group nothing happens.
Outcome DeleteSequenceGroup(Workspace& ws);
// The tab change: the group of the tab in front becomes current. Which tab is in front is not
// stored in the plan set, so this leaves the modified flag alone.
Outcome SelectSequenceGroup(Workspace& ws, std::size_t index);

// The check boxes of the repetition box "Sequenzwiederholung", in their window order: the
// filter on, the allowed repeat counts "0" to "4" and "5+", and "Schleife".
enum class RepeatBox { On, Count0, Count1, Count2, Count3, Count4, Count5Plus, Cyclic };
inline constexpr int kRepeatBoxCount = 8;
Outcome SetSequenceRepetition(Workspace& ws, RepeatBox box, bool checked);
// The stored state of one box, as the window shows it.
bool SequenceRepetitionChecked(const Workspace& ws, RepeatBox box);

}  // namespace sorvanta

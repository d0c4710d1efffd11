#pragma once

#include "core/workspace/outcome.h"

namespace sorvanta {

struct Workspace;

// The evaluation runs that change the system (tuning, raising, elimination by rank), as commands on
// the workspace.

}  // namespace sorvanta

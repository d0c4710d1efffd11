#pragma once

#include "core/workspace/outcome.h"

namespace sorvanta {

struct Workspace;

// Filter groups of the main window: new, delete, the tab in front.

}  // namespace sorvanta

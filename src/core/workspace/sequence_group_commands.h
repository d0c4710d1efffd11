#pragma once

#include "core/workspace/outcome.h"

namespace sorvanta {

struct Workspace;

// Sequence groups of the main window and the sequence repetition settings.

}  // namespace sorvanta

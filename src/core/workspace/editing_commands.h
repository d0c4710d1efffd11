#pragma once

#include "core/workspace/outcome.h"

namespace sorvanta {

struct Workspace;

// The editing commands on the system: manual entry, conversion, the operations with another system
// file.

}  // namespace sorvanta

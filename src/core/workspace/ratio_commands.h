#pragma once

#include "core/workspace/outcome.h"

namespace sorvanta {

struct Workspace;

// Ratio conditions between percent filters ("Prozentfilterextras").

}  // namespace sorvanta

#include "core/workspace/editing_commands.h"

#include "core/workspace/workspace.h"

namespace sorvanta {}  // namespace sorvanta

#include "core/workspace/evaluation_commands.h"

#include "core/workspace/workspace.h"

namespace sorvanta {}  // namespace sorvanta

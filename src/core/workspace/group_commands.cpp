#include "core/workspace/group_commands.h"

#include "core/workspace/workspace.h"

namespace sorvanta {}  // namespace sorvanta

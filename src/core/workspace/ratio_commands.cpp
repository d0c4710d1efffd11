#include "core/workspace/ratio_commands.h"

#include "core/workspace/workspace.h"

namespace sorvanta {}  // namespace sorvanta

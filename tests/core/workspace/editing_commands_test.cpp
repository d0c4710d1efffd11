#include "core/workspace/editing_commands.h"

#include <gtest/gtest.h>

#include "core/workspace/workspace.h"

namespace sorvanta {
namespace {}  // namespace
}  // namespace sorvanta

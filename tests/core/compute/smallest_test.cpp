#include "core/compute/smallest.h"

#include <gtest/gtest.h>

namespace sorvanta {
namespace {}  // namespace
}  // namespace sorvanta

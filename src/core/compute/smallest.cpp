#include "core/compute/smallest.h"

namespace sorvanta {}  // namespace sorvanta

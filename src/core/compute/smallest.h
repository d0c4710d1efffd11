#pragma once

// The smallest system: a second reduction that keeps the guarantee with far fewer rows.

namespace sorvanta {}  // namespace sorvanta

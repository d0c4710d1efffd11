#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "core/files/file_access.h"
#include "core/model/tip_system.h"
#include "core/result.h"

namespace sorvanta {

// The message for rows of another game count.
Message GameCountMismatchMessage();
// The same for a file whose length is no multiple of the game count; the detail names the file,
// its length and the game count.
Message FileGameCountMismatchMessage(const std::string& name, std::size_t length, int gameCount);

// Rows of gameCount bytes back to back. A length that is not a multiple of the game count is
// "Spielezahlen stimmen nicht überein"; a byte other than 0, 1, 2 is damage named by its offset.
Status ParseSystemFile(const std::string& name, std::span<const std::uint8_t> bytes, int gameCount,
                       TipSystem& out);
// Reads a system file with the same rules.
Status ReadSystemFile(const std::string& path, int gameCount, TipSystem& out);
Status WriteSystemFile(const std::string& path, const TipSystem& system,
                       NameMatch match = NameMatch::IgnoreCase);

}  // namespace sorvanta

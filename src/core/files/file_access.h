#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>
#include <span>
#include <string>
#include <vector>

#include "core/result.h"

namespace sorvanta {

// The program's own file names differ from each other in case only ("AKTUELLEWOCHE.TTD",
// "aktuellewoche.tbd"), so a name that does not exist as written is matched without regard to
// case within its folder. Returns the name of the existing file, or the name as given when no
// file matches.
std::string ResolveFileName(const std::string& path);

bool FileExists(const std::string& path);

// Reads at most maxBytes from the start of the file (found as ResolveFileName finds it).
// A missing or unreadable file is a failure whose message names the file.
Status ReadFileBytes(const std::string& path, std::vector<std::uint8_t>& out,
                     std::size_t maxBytes = std::numeric_limits<std::size_t>::max());

// Size of the file in bytes, or -1 when it cannot be found.
long long FileSize(const std::string& path);

// How a name to write finds an existing file: the program's own work files match without
// regard to case (their names differ in case only); a name the user typed on the command line is
// taken exactly as given.
enum class NameMatch { IgnoreCase, Exact };

// Replaces the file (with IgnoreCase an existing file whose name matches without regard to case
// keeps its name) by writing a temporary file in the same folder and renaming it over the old
// one, so a failure never leaves a half-written file behind.
Status WriteFileAtomically(const std::string& path, std::span<const std::uint8_t> bytes,
                           NameMatch match = NameMatch::IgnoreCase);

// Creates an empty file unless one exists already.
Status CreateEmptyFileIfMissing(const std::string& path);

// Message for a file that could not be read, written or understood.
Message FileErrorMessage(const std::string& path, std::string_view reason);
Message DamagedFileMessage(const std::string& path, const std::string& what);

}  // namespace sorvanta

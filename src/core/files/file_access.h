#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>
#include <span>
#include <string>
#include <string_view>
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
// A missing or unreadable file, or one that is no regular file (a pipe, device, folder or
// socket, refused without waiting on it), is a failure whose message names the file.
Status ReadFileBytes(const std::string& path, std::vector<std::uint8_t>& out,
                     std::size_t maxBytes = std::numeric_limits<std::size_t>::max());

// Size of the file in bytes, or -1 when it cannot be found.
long long FileSize(const std::string& path);

// How a name to write finds an existing file: the program's own work files match without
// regard to case (their names differ in case only); a name the user typed on the command line is
// taken exactly as given.
enum class NameMatch { IgnoreCase, Exact };

// A file written in place of `path`: nothing of it is visible under the name until Commit()
// succeeds; destroying an uncommitted one leaves the old file (or no file) as it was.
//
// A symbolic link is followed and its final target replaced, so the link stays a link. A target
// that is no regular file (device, pipe, folder, socket) or that may not be written is refused.
// A new file gets 0666 less the umask, a replaced one keeps its permissions.
class ReplacementFile {
 public:
  ReplacementFile() = default;
  ~ReplacementFile();
  ReplacementFile(ReplacementFile&&) noexcept;
  ReplacementFile& operator=(ReplacementFile&&) noexcept;
  // Checks the target and prepares the hidden file in the target's folder.
  static Status Open(const std::string& path, NameMatch match, ReplacementFile& out);
  Status Write(std::span<const std::uint8_t> bytes);
  // Flushes to the disk, puts the file in place of the old one, flushes the folder.
  Status Commit();

 private:
  Status Failure(int error);
  void Discard();

  std::string shownPath_;   // the name as the caller gave it, for messages
  std::string targetName_;  // the file to replace, within its folder
  std::string tempName_;    // the hidden name while the file has one
  int folderFd_ = -1;
  bool folderSyncable_ = false;
  int fd_ = -1;
  int error_ = 0;  // the first failure; a file that failed is never committed
};

// Replaces the file (with IgnoreCase an existing file whose name matches without regard to case
// keeps its name) through a ReplacementFile, so a failure never leaves a half-written file.
Status WriteFileAtomically(const std::string& path, std::span<const std::uint8_t> bytes,
                           NameMatch match = NameMatch::IgnoreCase);

// Tests only: while one lives, replacement files take the named hidden temporary file that file
// systems without unnamed ones get, so that way is tested on every machine.
class ScopedNamedTemporaryFiles {
 public:
  ScopedNamedTemporaryFiles();
  ~ScopedNamedTemporaryFiles();
  ScopedNamedTemporaryFiles(const ScopedNamedTemporaryFiles&) = delete;
  ScopedNamedTemporaryFiles& operator=(const ScopedNamedTemporaryFiles&) = delete;

 private:
  bool previous_;
};

// Creates an empty file unless one exists already.
Status CreateEmptyFileIfMissing(const std::string& path);

// German reason for a failed system call, a sentence of its own; rare errors keep the system's
// text behind a German word.
std::string ErrorReason(int error);

// Message for a file that could not be read, written or understood.
Message FileErrorMessage(const std::string& path, std::string_view reason);
Message DamagedFileMessage(const std::string& path, const std::string& what);

}  // namespace sorvanta

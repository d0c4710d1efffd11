#include "core/files/file_access.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>
#include <system_error>

#include <fcntl.h>
#include <unistd.h>

#include "core/texts.h"

namespace sorvanta {

namespace fs = std::filesystem;

namespace {

bool EqualIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    const auto ca = static_cast<unsigned char>(a[i]);
    const auto cb = static_cast<unsigned char>(b[i]);
    const auto la = (ca >= 'A' && ca <= 'Z') ? ca + 32 : ca;
    const auto lb = (cb >= 'A' && cb <= 'Z') ? cb + 32 : cb;
    if (la != lb) return false;
  }
  return true;
}

std::string ReasonFromErrno(int error) {
  switch (error) {
    case ENOENT:
      return std::string(texts::kFileNotFound);
    case EACCES:
    case EPERM:
      return "Zugriff verweigert.";
    case ENOSPC:
      return "Kein Platz mehr auf dem Datenträger.";
    case EROFS:
      return "Der Datenträger ist schreibgeschützt.";
    case EISDIR:
      return "Der Name bezeichnet einen Ordner.";
    default:
      return std::string(std::strerror(error)) + ".";
  }
}

// Writes all bytes to the descriptor; false with errno set on failure.
bool WriteAll(int fd, std::span<const std::uint8_t> bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    done += static_cast<std::size_t>(n);
  }
  return true;
}

}  // namespace

std::string ResolveFileName(const std::string& path) {
  std::error_code ec;
  const fs::path p(path);
  if (fs::exists(p, ec)) return path;
  const fs::path folder = p.has_parent_path() ? p.parent_path() : fs::path(".");
  const std::string name = p.filename().string();
  if (name.empty()) return path;
  std::vector<std::string> matches;
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string candidate = it->path().filename().string();
    if (EqualIgnoringCase(candidate, name)) matches.push_back(candidate);
  }
  if (matches.empty()) return path;
  // Several names that differ in case only: take the same one every time.
  std::sort(matches.begin(), matches.end());
  return p.has_parent_path() ? (p.parent_path() / matches.front()).string() : matches.front();
}

bool FileExists(const std::string& path) {
  std::error_code ec;
  return fs::exists(fs::path(ResolveFileName(path)), ec);
}

long long FileSize(const std::string& path) {
  std::error_code ec;
  const auto size = fs::file_size(fs::path(ResolveFileName(path)), ec);
  return ec ? -1 : static_cast<long long>(size);
}

Message FileErrorMessage(const std::string& path, std::string_view reason) {
  return Message{std::string(texts::kCaptionFileError), path + ": " + std::string(reason),
                 MessageIcon::Error};
}

Message DamagedFileMessage(const std::string& path, const std::string& what) {
  return FileErrorMessage(path, std::string(texts::kFileDamaged) + what);
}

Status ReadFileBytes(const std::string& path, std::vector<std::uint8_t>& out,
                     std::size_t maxBytes) {
  out.clear();
  const std::string resolved = ResolveFileName(path);
  std::error_code ec;
  if (fs::is_directory(fs::path(resolved), ec)) {
    return Status::Fail(FileErrorMessage(path, ReasonFromErrno(EISDIR)));
  }
  const int fd = ::open(resolved.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return Status::Fail(FileErrorMessage(path, ReasonFromErrno(errno)));
  std::uint8_t buffer[65536];
  while (out.size() < maxBytes) {
    const std::size_t want = std::min(sizeof buffer, maxBytes - out.size());
    const ssize_t n = ::read(fd, buffer, want);
    if (n < 0) {
      if (errno == EINTR) continue;
      const int error = errno;
      ::close(fd);
      out.clear();
      return Status::Fail(FileErrorMessage(path, ReasonFromErrno(error)));
    }
    if (n == 0) break;
    out.insert(out.end(), buffer, buffer + n);
  }
  ::close(fd);
  return Status::Ok();
}

Status WriteFileAtomically(const std::string& path, std::span<const std::uint8_t> bytes,
                           NameMatch match) {
  const std::string target = match == NameMatch::Exact ? path : ResolveFileName(path);
  const fs::path targetPath(target);
  const fs::path folder = targetPath.has_parent_path() ? targetPath.parent_path() : fs::path(".");

  std::random_device device;
  fs::path tempPath;
  int fd = -1;
  for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
    std::string tempName = ".";
    tempName += targetPath.filename().string();
    tempName += ".tmp";
    tempName += std::to_string(device() % 1000000u);
    tempPath = folder / tempName;
    fd = ::open(tempPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0 && errno != EEXIST) break;
  }
  if (fd < 0) return Status::Fail(FileErrorMessage(path, ReasonFromErrno(errno)));
  bool ok = WriteAll(fd, bytes) && ::fsync(fd) == 0;
  int error = ok ? 0 : errno;
  if (::close(fd) != 0 && ok) {
    ok = false;
    error = errno;
  }
  std::error_code ec;
  if (ok) {
    // Keep the permissions of the file being replaced.
    const auto status = fs::status(targetPath, ec);
    if (!ec && fs::exists(status)) fs::permissions(tempPath, status.permissions(), ec);
    if (std::rename(tempPath.c_str(), targetPath.c_str()) != 0) {
      ok = false;
      error = errno;
    }
  }
  if (!ok) {
    fs::remove(tempPath, ec);
    return Status::Fail(FileErrorMessage(path, ReasonFromErrno(error)));
  }
  return Status::Ok();
}

Status CreateEmptyFileIfMissing(const std::string& path) {
  if (FileExists(path)) return Status::Ok();
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
  if (fd < 0) return Status::Fail(FileErrorMessage(path, ReasonFromErrno(errno)));
  ::close(fd);
  return Status::Ok();
}

}  // namespace sorvanta

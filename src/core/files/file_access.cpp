#include "core/files/file_access.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <random>
#include <system_error>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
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

// Why a file of this kind is refused where a regular file is needed.
std::string_view KindReason(mode_t mode) {
  if (S_ISDIR(mode)) return texts::kReasonIsFolder;
  if (S_ISCHR(mode) || S_ISBLK(mode)) return texts::kReasonIsDevice;
  if (S_ISFIFO(mode)) return texts::kReasonIsPipe;
  if (S_ISSOCK(mode)) return texts::kReasonIsSocket;
  return texts::kReasonNotRegular;
}

// Closes a descriptor that was only read; its close cannot lose data.
class ReadDescriptor {
 public:
  explicit ReadDescriptor(int fd) : fd_(fd) {}
  ~ReadDescriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  ReadDescriptor(const ReadDescriptor&) = delete;
  ReadDescriptor& operator=(const ReadDescriptor&) = delete;
  int get() const { return fd_; }

 private:
  int fd_;
};

// Follows symbolic links from `path` to the file they end at, which need not exist. Returns 0 and
// that file's lstat in `st` (`exists` false for a new file), or the errno of the failure.
int FollowLinks(std::string& path, struct stat& st, bool& exists) {
  // The same bound the kernel puts on a path's links.
  for (int hops = 0; hops <= 40; ++hops) {
    if (::lstat(path.c_str(), &st) != 0) {
      exists = false;
      return errno == ENOENT ? 0 : errno;
    }
    exists = true;
    if (!S_ISLNK(st.st_mode)) return 0;
    std::error_code ec;
    const fs::path link = fs::read_symlink(path, ec);
    if (ec) return ec.value();
    path = link.is_absolute() ? link.string() : (fs::path(path).parent_path() / link).string();
  }
  return ELOOP;
}

// Closes a descriptor whose writes matter; false with errno set when the close reports a loss.
bool CloseChecked(int fd) {
  // Linux releases the descriptor even when close is interrupted, and a file whose data matters
  // was flushed before, so an interrupted close is no failure.
  return ::close(fd) == 0 || errno == EINTR;
}

std::string HiddenTempName(const std::string& targetName) {
  static thread_local std::mt19937 random{std::random_device{}()};
  // Room for the dot and the suffix within the longest name a folder takes.
  constexpr std::size_t kMaxKept = 200;
  std::string name = ".";
  name += targetName.substr(0, kMaxKept);
  name += ".tmp";
  name += std::to_string(random() % 1000000u);
  return name;
}

std::atomic<bool> namedTemporaryFilesOnly{false};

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

std::string ErrorReason(int error) {
  switch (error) {
    case ENOENT:
      return std::string(texts::kFileNotFound);
    case EACCES:
    case EPERM:
      return std::string(texts::kReasonAccessDenied);
    case ENOSPC:
      return std::string(texts::kReasonDiskFull);
    case EROFS:
      return std::string(texts::kReasonReadOnlyMedium);
    case EISDIR:
      return std::string(texts::kReasonIsFolder);
    case ENOTDIR:
      return std::string(texts::kReasonNotAFolder);
    case ENAMETOOLONG:
      return std::string(texts::kReasonNameTooLong);
    case ELOOP:
      return std::string(texts::kReasonLinkLoop);
    case EMFILE:
    case ENFILE:
      return std::string(texts::kReasonTooManyOpenFiles);
    case EIO:
      return std::string(texts::kReasonInputOutput);
    case EFBIG:
      return std::string(texts::kReasonFileTooLarge);
    case EDQUOT:
      return std::string(texts::kReasonQuotaExceeded);
    case ENXIO:
    case ENODEV:
      return std::string(texts::kReasonNoDevice);
    case ETXTBSY:
      return std::string(texts::kReasonFileBeingRun);
    case EBUSY:
      return std::string(texts::kReasonBusy);
    case EINVAL:
      return std::string(texts::kReasonInvalid);
    case EEXIST:
      return std::string(texts::kReasonExists);
    case ENOMEM:
      return std::string(texts::kReasonOutOfMemory);
    case EAGAIN:
      return std::string(texts::kReasonTryAgain);
    default:
      return std::string(texts::kReasonOtherError) + " " + std::to_string(error) + " (" +
             std::strerror(error) + ").";
  }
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
  // Non-blocking, so a pipe without a writer is refused at once instead of waited on.
  const ReadDescriptor fd(::open(resolved.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
  if (fd.get() < 0) {
    const int error = errno;
    // A socket cannot be opened at all; say what it is rather than the bare error.
    struct stat st;
    if (::stat(resolved.c_str(), &st) == 0 && !S_ISREG(st.st_mode)) {
      return Status::Fail(FileErrorMessage(path, KindReason(st.st_mode)));
    }
    return Status::Fail(FileErrorMessage(path, ErrorReason(error)));
  }
  struct stat st;
  if (::fstat(fd.get(), &st) != 0) return Status::Fail(FileErrorMessage(path, ErrorReason(errno)));
  if (!S_ISREG(st.st_mode)) return Status::Fail(FileErrorMessage(path, KindReason(st.st_mode)));
  const int flags = ::fcntl(fd.get(), F_GETFL);
  if (flags < 0 || ::fcntl(fd.get(), F_SETFL, flags & ~O_NONBLOCK) != 0) {
    return Status::Fail(FileErrorMessage(path, ErrorReason(errno)));
  }
  std::uint8_t buffer[65536];
  while (out.size() < maxBytes) {
    const std::size_t want = std::min(sizeof buffer, maxBytes - out.size());
    const ssize_t n = ::read(fd.get(), buffer, want);
    if (n < 0) {
      if (errno == EINTR) continue;
      const int error = errno;
      out.clear();
      return Status::Fail(FileErrorMessage(path, ErrorReason(error)));
    }
    if (n == 0) break;
    out.insert(out.end(), buffer, buffer + n);
  }
  return Status::Ok();
}

ReplacementFile::~ReplacementFile() { Discard(); }

ReplacementFile::ReplacementFile(ReplacementFile&& other) noexcept
    : shownPath_(std::move(other.shownPath_)),
      targetName_(std::move(other.targetName_)),
      tempName_(std::exchange(other.tempName_, {})),
      folderFd_(std::exchange(other.folderFd_, -1)),
      folderSyncable_(other.folderSyncable_),
      fd_(std::exchange(other.fd_, -1)),
      error_(other.error_) {}

ReplacementFile& ReplacementFile::operator=(ReplacementFile&& other) noexcept {
  if (this != &other) {
    Discard();
    shownPath_ = std::move(other.shownPath_);
    targetName_ = std::move(other.targetName_);
    tempName_ = std::exchange(other.tempName_, {});
    folderFd_ = std::exchange(other.folderFd_, -1);
    folderSyncable_ = other.folderSyncable_;
    fd_ = std::exchange(other.fd_, -1);
    error_ = other.error_;
  }
  return *this;
}

void ReplacementFile::Discard() {
  if (fd_ >= 0) ::close(fd_);
  if (!tempName_.empty()) ::unlinkat(folderFd_, tempName_.c_str(), 0);
  if (folderFd_ >= 0) ::close(folderFd_);
  fd_ = -1;
  folderFd_ = -1;
  tempName_.clear();
}

Status ReplacementFile::Failure(int error) {
  if (error_ == 0) error_ = error;
  Discard();
  return Status::Fail(FileErrorMessage(shownPath_, ErrorReason(error)));
}

Status ReplacementFile::Open(const std::string& path, NameMatch match, ReplacementFile& out) {
  out = ReplacementFile();
  out.shownPath_ = path;
  std::string target = match == NameMatch::Exact ? path : ResolveFileName(path);
  struct stat st;
  bool exists = false;
  if (const int error = FollowLinks(target, st, exists); error != 0) return out.Failure(error);
  const fs::path targetPath(target);
  out.targetName_ = targetPath.filename().string();
  if (out.targetName_.empty()) return out.Failure(EISDIR);
  if (exists) {
    if (!S_ISREG(st.st_mode)) {
      return Status::Fail(FileErrorMessage(path, KindReason(st.st_mode)));
    }
    // The mode bits, not only access(): the superuser may write anything, yet a file the user
    // marked read-only is still kept from being replaced.
    if ((st.st_mode & 0222) == 0) {
      return Status::Fail(FileErrorMessage(path, texts::kReasonWriteProtected));
    }
    if (::faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) != 0) return out.Failure(errno);
  }

  const std::string folder = targetPath.has_parent_path() ? targetPath.parent_path().string() : ".";
  out.folderFd_ = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  out.folderSyncable_ = out.folderFd_ >= 0;
  // A folder the user may write but not list still takes the file; it cannot be flushed then.
  if (out.folderFd_ < 0 && errno == EACCES) {
    out.folderFd_ = ::open(folder.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
  }
  if (out.folderFd_ < 0) {
    if (errno == ENOENT) return Status::Fail(FileErrorMessage(path, texts::kFolderNotFound));
    return out.Failure(errno);
  }

  // Unnamed until Commit, so a crash or kill while writing leaves nothing in the folder.
  if (!namedTemporaryFilesOnly) {
    out.fd_ = ::openat(out.folderFd_, ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
    if (out.fd_ < 0 && errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL) {
      return out.Failure(errno);
    }
  }
  for (int attempt = 0; out.fd_ < 0 && attempt < 100; ++attempt) {
    std::string name = HiddenTempName(out.targetName_);
    out.fd_ = ::openat(out.folderFd_, name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (out.fd_ >= 0) {
      out.tempName_ = std::move(name);
    } else if (errno != EEXIST) {
      return out.Failure(errno);
    }
  }
  if (out.fd_ < 0) return out.Failure(EEXIST);

  if (exists) {
    // FAT media have no owners or permissions and refuse these; the content is what counts there.
    // Only the superuser can give the file back to its owner, which clears set-id bits, so the
    // mode comes after.
    if (st.st_uid != ::geteuid() || st.st_gid != ::getegid()) {
      (void)::fchown(out.fd_, st.st_uid, st.st_gid);
    }
    (void)::fchmod(out.fd_, st.st_mode & 07777);
  }
  return Status::Ok();
}

Status ReplacementFile::Write(std::span<const std::uint8_t> bytes) {
  if (error_ != 0) return Status::Fail(FileErrorMessage(shownPath_, ErrorReason(error_)));
  if (fd_ < 0) return Status::Fail(FileErrorMessage(shownPath_, texts::kFileNotWritable));
  if (!WriteAll(fd_, bytes)) return Failure(errno);
  return Status::Ok();
}

Status ReplacementFile::Commit() {
  if (error_ != 0) return Status::Fail(FileErrorMessage(shownPath_, ErrorReason(error_)));
  if (fd_ < 0) return Status::Fail(FileErrorMessage(shownPath_, texts::kFileNotWritable));
  if (::fsync(fd_) != 0) return Failure(errno);
  if (tempName_.empty()) {
    // An unnamed file gets its hidden name only now; linkat cannot replace a file, rename can.
    const std::string self = "/proc/self/fd/" + std::to_string(fd_);
    for (int attempt = 0; tempName_.empty() && attempt < 100; ++attempt) {
      std::string name = HiddenTempName(targetName_);
      int linked = ::linkat(AT_FDCWD, self.c_str(), folderFd_, name.c_str(), AT_SYMLINK_FOLLOW);
      // Without /proc the descriptor itself serves, where the process may do that.
      if (linked != 0 && errno == ENOENT) {
        linked = ::linkat(fd_, "", folderFd_, name.c_str(), AT_EMPTY_PATH);
      }
      if (linked == 0) {
        tempName_ = std::move(name);
      } else if (errno != EEXIST) {
        return Failure(errno);
      }
    }
    if (tempName_.empty()) return Failure(EEXIST);
  }
  const int fd = std::exchange(fd_, -1);
  if (!CloseChecked(fd)) return Failure(errno);
  if (::renameat(folderFd_, tempName_.c_str(), folderFd_, targetName_.c_str()) != 0) {
    return Failure(errno);
  }
  tempName_.clear();
  // Without this the rename may be lost in a crash although the call returned; file systems
  // that cannot flush a folder say EINVAL and have nothing to flush.
  if (folderSyncable_ && ::fsync(folderFd_) != 0 && errno != EINVAL) return Failure(errno);
  Discard();
  return Status::Ok();
}

Status WriteFileAtomically(const std::string& path, std::span<const std::uint8_t> bytes,
                           NameMatch match) {
  ReplacementFile file;
  if (Status s = ReplacementFile::Open(path, match, file); !s) return s;
  if (Status s = file.Write(bytes); !s) return s;
  return file.Commit();
}

ScopedNamedTemporaryFiles::ScopedNamedTemporaryFiles()
    : previous_(namedTemporaryFilesOnly.exchange(true)) {}

ScopedNamedTemporaryFiles::~ScopedNamedTemporaryFiles() { namedTemporaryFilesOnly = previous_; }

Status CreateEmptyFileIfMissing(const std::string& path) {
  if (FileExists(path)) return Status::Ok();
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
  if (fd < 0 || !CloseChecked(fd)) return Status::Fail(FileErrorMessage(path, ErrorReason(errno)));
  return Status::Ok();
}

}  // namespace sorvanta

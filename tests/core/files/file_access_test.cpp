/*
 * Exercises the file layer: reads that find a name differing only in case, whole-file writes
 * through WriteFileAtomically and ReplacementFile that change the target only on commit, and
 * German reasons for refused operations. Helpers build pipes, sockets, links and device nodes, and
 * snapshot a folder before and after a refused write so any change shows. Write tests run twice,
 * once with unnamed and once with named temporary files. Child processes stand in for a full disk
 * and for a crash mid-write.
 */
#include "core/files/file_access.h"

#include <cerrno>
#include <chrono>
#include <cstring>
#include <functional>
#include <future>
#include <optional>
#include <thread>

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include "core/texts.h"
#include "tests/test_support.h"

namespace sorvanta {
namespace {

using test::FileNamesIn;
using test::ReadAll;
using test::TempDir;
using test::WriteAll;

TEST(FileAccess, ReadingFindsANameThatDiffersInCaseOnly) {
  TempDir dir;
  WriteAll(dir.File("AKTUELLEWOCHE.TTD"), {1, 2, 3});
  std::vector<std::uint8_t> bytes;
  ASSERT_TRUE(ReadFileBytes(dir.File("aktuellewoche.ttd"), bytes));
  EXPECT_EQ(bytes, (std::vector<std::uint8_t>{1, 2, 3}));
  // Any casing of an existing name resolves to the spelling on disk, while a name with no match
  // resolves to itself unchanged.
  EXPECT_EQ(ResolveFileName(dir.File("AktuelleWoche.Ttd")), dir.File("AKTUELLEWOCHE.TTD"));
  EXPECT_EQ(ResolveFileName(dir.File("other.ttd")), dir.File("other.ttd"));
  EXPECT_TRUE(FileExists(dir.File("aktuelleWOCHE.ttd")));
  EXPECT_EQ(FileSize(dir.File("aktuellewoche.TTD")), 3);

  // The third argument limits how many bytes are read: 2 of the file's 3.
  ASSERT_TRUE(ReadFileBytes(dir.File("aktuellewoche.ttd"), bytes, 2));
  EXPECT_EQ(bytes.size(), 2u);
  const Status missing = ReadFileBytes(dir.File("fehlt.ttd"), bytes);
  ASSERT_FALSE(missing);
  EXPECT_NE(missing.message().text.find("fehlt.ttd"), std::string::npos);
  EXPECT_FALSE(ReadFileBytes(dir.Path().string(), bytes));  // a folder is no file
}

TEST(FileAccess, WritingReplacesACaseVariantOrCreatesTheGivenName) {
  TempDir dir;
  WriteAll(dir.File("aktuelleWoche.bld"), {9, 9, 9, 9});
  // Writing under another casing overwrites the existing file and keeps its spelling instead of
  // adding a second entry; a name with no match is created exactly as given.
  ASSERT_TRUE(WriteFileAtomically(dir.File("AKTUELLEWOCHE.BLD"), std::vector<std::uint8_t>{1}));
  EXPECT_EQ(FileNamesIn(dir.Path()), (std::vector<std::string>{"aktuelleWoche.bld"}));
  EXPECT_EQ(ReadAll(dir.File("aktuelleWoche.bld")), (std::vector<std::uint8_t>{1}));

  ASSERT_TRUE(WriteFileAtomically(dir.File("Neu.TTD"), std::vector<std::uint8_t>{}));
  EXPECT_EQ(FileNamesIn(dir.Path()), (std::vector<std::string>{"Neu.TTD", "aktuelleWoche.bld"}));
}

TEST(FileAccess, AFailedWriteLeavesTheOldFileAndNoLeftovers) {
  TempDir dir;
  WriteAll(dir.File("keep.prd"), {1, 2});
  std::filesystem::create_directory(dir.File("ordner.prd"));
  // A folder cannot be replaced by a file, and the refusal leaves the neighbour untouched and no
  // temporary entry behind.
  EXPECT_FALSE(WriteFileAtomically(dir.File("ordner.prd"), std::vector<std::uint8_t>{1}));
  EXPECT_EQ(FileNamesIn(dir.Path()), (std::vector<std::string>{"keep.prd", "ordner.prd"}));
  EXPECT_EQ(ReadAll(dir.File("keep.prd")), (std::vector<std::uint8_t>{1, 2}));
}

namespace fs = std::filesystem;

const std::vector<std::uint8_t> kNewBytes = {7, 7, 7, 7, 7, 7};

bool Contains(const std::string& text, std::string_view part) {
  return text.find(part) != std::string::npos;
}

void MakeSocket(const std::string& path) {
  // Binding a Unix-domain socket creates a socket entry at path, which stays after the descriptor
  // is closed; the path must fit sun_path with its terminating zero.
  const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
  ASSERT_GE(fd, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  ASSERT_LT(path.size(), sizeof address.sun_path);
  std::strcpy(address.sun_path, path.c_str());
  EXPECT_EQ(::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
  ::close(fd);
}

// What lstat and the content say about an entry, to see that a refused write left it alone.
std::string Describe(const std::string& path) {
  struct stat st;
  // lstat describes a link as itself, with its target text, not what it points to; mode and device
  // number reveal a replaced node, and regular files add their bytes.
  if (::lstat(path.c_str(), &st) != 0) return "missing";
  std::string text = std::to_string(st.st_mode) + "/" + std::to_string(st.st_rdev);
  if (S_ISLNK(st.st_mode)) text += " -> " + fs::read_symlink(path).string();
  if (S_ISREG(st.st_mode)) {
    for (const std::uint8_t byte : test::ReadAll(path)) text += " " + std::to_string(byte);
  }
  return text;
}

std::vector<std::string> Snapshot(const fs::path& dir) {
  std::vector<std::string> entries;
  for (const std::string& name : FileNamesIn(dir)) {
    entries.push_back(name + ": " + Describe((dir / name).string()));
  }
  return entries;
}

std::vector<std::string> HiddenFilesUnder(const fs::path& dir) {
  std::vector<std::string> hidden;
  for (const auto& entry : fs::recursive_directory_iterator(dir)) {
    // Collects dot-named entries anywhere under dir; the link tests expect none after a successful
    // write.
    if (entry.path().filename().string().front() == '.') hidden.push_back(entry.path().string());
  }
  return hidden;
}

// Runs the read on a thread of its own: a read that blocks fails the test instead of hanging the
// suite, and is released by a writer that opens and closes the pipe.
Status ReadWithinTime(const std::string& path, std::vector<std::uint8_t>& bytes) {
  // Opening a FIFO for reading blocks until a writer appears, so a reader that fails to refuse a
  // pipe would hang here.
  auto read = std::async(std::launch::async, [&] { return ReadFileBytes(path, bytes, 1 << 20); });
  if (read.wait_for(std::chrono::seconds(5)) == std::future_status::timeout) {
    ADD_FAILURE() << path << ": the read blocked";
    // A non-blocking write-only open of a FIFO fails while no reader has it open, so the loop
    // retries until the stuck read is released and the future can be joined.
    while (read.wait_for(std::chrono::milliseconds(10)) == std::future_status::timeout) {
      const int writer = ::open(path.c_str(), O_WRONLY | O_NONBLOCK);
      if (writer >= 0) ::close(writer);
    }
  }
  return read.get();
}

TEST(FileAccess, ReadingRefusesAtOnceWhatIsNoRegularFile) {
  TempDir dir;
  ASSERT_EQ(::mkfifo(dir.File("pipe.prd").c_str(), 0666), 0);
  // A device reached through a link must still be refused as a device.
  fs::create_symlink("/dev/zero", dir.File("null.prd"));
  fs::create_directory(dir.File("ordner.prd"));
  MakeSocket(dir.File("socket.prd"));
  const struct {
    std::string name;
    std::string_view reason;
  } cases[] = {
      {"pipe.prd", texts::kReasonIsPipe},
      {"null.prd", texts::kReasonIsDevice},
      {"ordner.prd", texts::kReasonIsFolder},
      {"socket.prd", texts::kReasonIsSocket},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // bytes starts non-empty to show that a refusal clears the output.
    std::vector<std::uint8_t> bytes{1};
    const Status read = ReadWithinTime(dir.File(c.name), bytes);
    ASSERT_FALSE(read);
    EXPECT_TRUE(Contains(read.message().text, dir.File(c.name))) << read.message().text;
    EXPECT_TRUE(Contains(read.message().text, c.reason)) << read.message().text;
    EXPECT_TRUE(bytes.empty());
  }
}

TEST(FileAccess, CommonErrorsHaveGermanReasonsAndTheRestKeepsTheSystemText) {
  // Each listed error must get the program's own sentence ending in a full stop, not the system's
  // strerror text; an unlisted one such as ECHILD gets the generic reason with the system text
  // included.
  for (const int error : {ENOENT,       EACCES,  EPERM,  ENOSPC, EROFS,  EISDIR, ENOTDIR,
                          ENAMETOOLONG, ELOOP,   EMFILE, ENFILE, EIO,    EFBIG,  EDQUOT,
                          ENXIO,        ETXTBSY, EBUSY,  EINVAL, EEXIST, ENOMEM, EAGAIN}) {
    const std::string reason = ErrorReason(error);
    EXPECT_FALSE(Contains(reason, std::strerror(error))) << error << ": " << reason;
    EXPECT_EQ(reason.back(), '.') << reason;
  }
  const std::string rare = ErrorReason(ECHILD);
  EXPECT_TRUE(Contains(rare, texts::kReasonOtherError)) << rare;
  EXPECT_TRUE(Contains(rare, std::strerror(ECHILD))) << rare;
}

// Every write case runs with the unnamed temporary file and with the named one that file systems
// without unnamed ones get.
class ReplacementFileTest : public ::testing::TestWithParam<bool> {
 protected:
  ReplacementFileTest() {
    // With the parameter true, a ScopedNamedTemporaryFiles object lives as long as the fixture,
    // covering every write the test makes.
    if (GetParam()) named_.emplace();
  }
  TempDir dir_;

 private:
  std::optional<ScopedNamedTemporaryFiles> named_;
};

INSTANTIATE_TEST_SUITE_P(TemporaryFiles, ReplacementFileTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Named" : "Unnamed"; });

TEST_P(ReplacementFileTest, WritingThroughALinkReplacesItsTargetAndKeepsTheLink) {
  const struct {
    std::string target;  // relative to the folder of link.prd
    bool absolute;
    bool existing;
  } cases[] = {
      {"real.prd", false, true},
      {"sub/real.prd", false, true},
      {"real.prd", true, true},
      {"neu.prd", false, false},  // a dangling link gets its target
  };
  // A fresh folder per case keeps one case's leftovers from satisfying the next; relative link
  // text is resolved from the link's folder, as sub/real.prd shows.
  for (const auto& c : cases) {
    TempDir dir;
    fs::create_directory(dir.File("sub"));
    const std::string target = dir.File(c.target);
    const std::string linkText = c.absolute ? target : c.target;
    SCOPED_TRACE(linkText);
    if (c.existing) WriteAll(target, {1, 2});
    fs::create_symlink(linkText, dir.File("link.prd"));

    // The link must survive with unchanged text while only its target's content changes; for a
    // dangling link the target is created.
    ASSERT_TRUE(WriteFileAtomically(dir.File("link.prd"), kNewBytes));
    EXPECT_TRUE(fs::is_symlink(dir.File("link.prd")));
    EXPECT_EQ(fs::read_symlink(dir.File("link.prd")).string(), linkText);
    EXPECT_EQ(ReadAll(target), kNewBytes);
    EXPECT_TRUE(HiddenFilesUnder(dir.Path()).empty());
  }
  // Through a chain of links as well.
  WriteAll(dir_.File("real.prd"), {1});
  fs::create_symlink("real.prd", dir_.File("inner.prd"));
  fs::create_symlink("inner.prd", dir_.File("outer.prd"));
  ASSERT_TRUE(WriteFileAtomically(dir_.File("outer.prd"), kNewBytes, NameMatch::Exact));
  EXPECT_EQ(ReadAll(dir_.File("real.prd")), kNewBytes);
  EXPECT_TRUE(fs::is_symlink(dir_.File("inner.prd")));
  EXPECT_TRUE(fs::is_symlink(dir_.File("outer.prd")));
}

// A twin of /dev/full inside the folder where the test may make one, so a write that wrongly
// replaced the device would not take the machine's own.
std::string FullDevice(const TempDir& dir) {
  const std::string twin = dir.File("full");
  // Creating a character device usually needs privilege; when mknod fails, the real /dev/full is
  // used.
  return ::mknod(twin.c_str(), S_IFCHR | 0666, makedev(1, 7)) == 0 ? twin : "/dev/full";
}

TEST_P(ReplacementFileTest, RefusedWritesChangeNothingAndSayWhyInGerman) {
  WriteAll(dir_.File("datei"), {1});
  WriteAll(dir_.File("schreibgeschuetzt.prd"), {1, 2, 3});
  fs::permissions(dir_.File("schreibgeschuetzt.prd"), fs::perms(0444));
  ASSERT_EQ(::mkfifo(dir_.File("pipe.prd").c_str(), 0666), 0);
  fs::create_symlink("pipe.prd", dir_.File("zur-pipe.prd"));
  fs::create_directory(dir_.File("ordner.prd"));
  MakeSocket(dir_.File("socket.prd"));
  fs::create_symlink("schleife2.prd", dir_.File("schleife1.prd"));
  fs::create_symlink("schleife1.prd", dir_.File("schleife2.prd"));
  const struct {
    std::string path;
    std::string_view reason;
  } cases[] = {
      {FullDevice(dir_), texts::kReasonIsDevice},
      {dir_.File("pipe.prd"), texts::kReasonIsPipe},
      {dir_.File("zur-pipe.prd"), texts::kReasonIsPipe},
      {dir_.File("ordner.prd"), texts::kReasonIsFolder},
      {dir_.File("socket.prd"), texts::kReasonIsSocket},
      {dir_.File("schreibgeschuetzt.prd"), texts::kReasonWriteProtected},
      {dir_.File("datei/neu.prd"), texts::kReasonNotAFolder},
      {dir_.File("fehlt/neu.prd"), texts::kFolderNotFound},
      {dir_.File(std::string(300, 'x') + ".prd"), texts::kReasonNameTooLong},
      {dir_.File("schleife1.prd"), texts::kReasonLinkLoop},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    // The path and the whole folder are recorded first, so a refused write that replaced, removed
    // or added anything fails the comparison.
    const std::string before = Describe(c.path);
    const std::vector<std::string> folderBefore = Snapshot(dir_.Path());
    const Status written = WriteFileAtomically(c.path, kNewBytes, NameMatch::Exact);
    ASSERT_FALSE(written);
    EXPECT_TRUE(Contains(written.message().text, c.path)) << written.message().text;
    EXPECT_TRUE(Contains(written.message().text, c.reason)) << written.message().text;
    EXPECT_EQ(Describe(c.path), before);
    EXPECT_EQ(Snapshot(dir_.Path()), folderBefore);
  }
}

TEST_P(ReplacementFileTest, ANewFileTakesTheUmaskAndAReplacedOneKeepsItsPermissions) {
  // Umask 027 strips group write and every right of others, so the new file must come out 0640;
  // the old umask is restored at once for later tests.
  const mode_t previous = ::umask(027);
  ASSERT_TRUE(WriteFileAtomically(dir_.File("neu.prd"), kNewBytes));
  ::umask(previous);
  EXPECT_EQ(fs::status(dir_.File("neu.prd")).permissions(), fs::perms(0640));

  WriteAll(dir_.File("alt.prd"), {1});
  // An existing file's mode, here 0604, must survive replacement instead of being rebuilt from the
  // umask.
  fs::permissions(dir_.File("alt.prd"), fs::perms(0604));
  ASSERT_TRUE(WriteFileAtomically(dir_.File("alt.prd"), kNewBytes));
  EXPECT_EQ(fs::status(dir_.File("alt.prd")).permissions(), fs::perms(0604));
  EXPECT_EQ(ReadAll(dir_.File("alt.prd")), kNewBytes);
}

TEST_P(ReplacementFileTest, NothingIsVisibleBeforeCommitAndAnUncommittedFileLeavesNoTrace) {
  WriteAll(dir_.File("keep.prd"), {1, 2});
  {
    // Written but uncommitted data stays invisible under the name, and destroying the object
    // discards it, leaving only the old file.
    ReplacementFile file;
    ASSERT_TRUE(ReplacementFile::Open(dir_.File("keep.prd"), NameMatch::Exact, file));
    ASSERT_TRUE(file.Write(kNewBytes));
    EXPECT_EQ(ReadAll(dir_.File("keep.prd")), (std::vector<std::uint8_t>{1, 2}));
  }
  EXPECT_EQ(FileNamesIn(dir_.Path()), (std::vector<std::string>{"keep.prd"}));
  EXPECT_EQ(ReadAll(dir_.File("keep.prd")), (std::vector<std::uint8_t>{1, 2}));

  // A moved file commits from its new owner; the one moved from has nothing left to commit.
  ReplacementFile first;
  ASSERT_TRUE(ReplacementFile::Open(dir_.File("keep.prd"), NameMatch::Exact, first));
  ASSERT_TRUE(first.Write(kNewBytes));
  // After the move the source has nothing to commit, so its Commit fails and only the new owner's
  // Commit replaces the file.
  ReplacementFile second(std::move(first));
  EXPECT_FALSE(first.Commit());
  ASSERT_TRUE(second.Commit());
  EXPECT_EQ(ReadAll(dir_.File("keep.prd")), kNewBytes);
  EXPECT_EQ(FileNamesIn(dir_.Path()), (std::vector<std::string>{"keep.prd"}));
}

// The file size limit makes a write stop part-way with EFBIG, as a full disk would with ENOSPC;
// the limit is the process's, so the write runs in a child.
TEST_P(ReplacementFileTest, AWriteThatFailsPartWayKeepsTheOldFile) {
  WriteAll(dir_.File("keep.prd"), {1, 2});
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    ::signal(SIGXFSZ, SIG_IGN);
    const rlimit limit{4096, 4096};
    ::setrlimit(RLIMIT_FSIZE, &limit);
    const Status written =
        WriteFileAtomically(dir_.File("keep.prd"), std::vector<std::uint8_t>(65536, 7));
    const bool saysWhy = !written && Contains(written.message().text, texts::kReasonFileTooLarge);
    ::_exit(saysWhy ? 0 : 1);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
  // The parent sees the file as the child left it: old content and no temporary entry.
  EXPECT_EQ(ReadAll(dir_.File("keep.prd")), (std::vector<std::uint8_t>{1, 2}));
  EXPECT_EQ(FileNamesIn(dir_.Path()), (std::vector<std::string>{"keep.prd"}));
}

TEST(FileAccess, AProcessKilledWhileWritingLeavesNothingBehind) {
  TempDir dir;
  // Creating an unnamed temporary file in the folder probes whether its file system supports them;
  // without that support the test is skipped.
  const int probe = ::open(dir.Path().c_str(), O_TMPFILE | O_WRONLY, 0600);
  if (probe < 0) GTEST_SKIP() << "no unnamed temporary files on this file system";
  ::close(probe);
  WriteAll(dir.File("keep.prd"), {1, 2});
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    ReplacementFile file;
    const bool written = ReplacementFile::Open(dir.File("keep.prd"), NameMatch::Exact, file) &&
                         file.Write(std::vector<std::uint8_t>(65536, 7));
    // SIGKILL runs no destructors, so nothing can clean up; an unnamed temporary file is freed
    // with the process, leaving only keep.prd. If Open or Write failed, the child exits 1 and the
    // signal check fails.
    if (written) ::kill(::getpid(), SIGKILL);
    ::_exit(1);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  EXPECT_TRUE(WIFSIGNALED(status)) << "status " << status;
  EXPECT_EQ(FileNamesIn(dir.Path()), (std::vector<std::string>{"keep.prd"}));
  EXPECT_EQ(ReadAll(dir.File("keep.prd")), (std::vector<std::uint8_t>{1, 2}));
}

}  // namespace
}  // namespace sorvanta

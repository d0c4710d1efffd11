/*
 * Filesystem helpers for tests: a temporary folder owned by one object and removed with its
 * contents when that object goes away, whole-file reading and writing, a sorted listing of a
 * folder's names, and a page count for PDF bytes.
 */
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

namespace sorvanta::test {

// A fresh folder under the system's temporary directory, removed with everything in it.
class TempDir {
 public:
  // Two draws of std::random_device in the name make it differ between runs.
  TempDir() {
    std::random_device device;
    path_ = std::filesystem::temp_directory_path() /
            ("sorvanta-test-" + std::to_string(device()) + std::to_string(device()));
    std::filesystem::create_directories(path_);
  }
  ~TempDir() {
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  const std::filesystem::path& Path() const { return path_; }
  std::string File(const std::string& name) const { return (path_ / name).string(); }
  // The folder as a data directory: with a trailing slash.
  std::string Dir() const { return path_.string() + "/"; }

 private:
  std::filesystem::path path_;
};

// A file that cannot be opened yields an empty vector.
inline std::vector<std::uint8_t> ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void WriteAll(const std::string& path, const std::vector<std::uint8_t>& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
}

// Lists only the folder's direct entries, sorted because directory order is unspecified.
inline std::vector<std::string> FileNamesIn(const std::filesystem::path& dir) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(dir)) {
    names.push_back(entry.path().filename().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

// The pages of a PDF file's bytes, counted by their page objects.
inline int PdfPages(const std::vector<std::uint8_t>& bytes) {
  const std::string text(bytes.begin(), bytes.end());
  int pages = 0;
  // The newline after the name keeps the page tree object, /Type /Pages, from being counted.
  for (std::size_t at = text.find("/Type /Page\n"); at != std::string::npos;
       at = text.find("/Type /Page\n", at + 1)) {
    ++pages;
  }
  return pages;
}

}  // namespace sorvanta::test

#pragma once

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include <QIODevice>

#include "core/files/file_access.h"
#include "core/result.h"

namespace sorvanta {

// Hands what a Qt writer writes to a ReplacementFile. Qt's PDF writer ignores failed writes, so
// the device keeps the first failure itself: the caller asks Failed() while it paints and ends
// with Commit(), which puts the file in place only when every byte reached the disk.
class ReplacementDevice final : public QIODevice {
 public:
  // Qt's PDF writer keeps its offsets in an int: beyond this size its index would point nowhere.
  static constexpr qint64 kMostBytes = std::numeric_limits<int>::max();

  // Opens the device for writing into `file`, which must outlive it; `path` names the file in
  // messages.
  ReplacementDevice(ReplacementFile& file, std::string path, qint64 mostBytes = kMostBytes);

  bool isSequential() const override { return true; }
  bool Failed() const { return !status_; }
  // Writes what is still buffered and commits the file; the first failure wins.
  Status Commit();

 protected:
  qint64 readData(char* data, qint64 maxSize) override;
  qint64 writeData(const char* data, qint64 size) override;

 private:
  void Flush();

  ReplacementFile& file_;
  std::string path_;
  qint64 mostBytes_;
  qint64 total_ = 0;
  // Qt writes in pieces of a few bytes; the disk gets them in blocks.
  std::vector<std::uint8_t> buffer_;
  Status status_;
};

}  // namespace sorvanta

/*
 * Gathers the bytes a Qt writer produces and hands them to a ReplacementFile once 64 KiB have
 * collected. It counts them against a byte limit and keeps the first failure in status_, so later
 * writes and Commit report it.
 */
#include "print/replacement_device.h"

#include <cerrno>
#include <span>
#include <utility>

namespace sorvanta {

namespace {

constexpr std::size_t kBlock = 1 << 16;

}  // namespace

ReplacementDevice::ReplacementDevice(ReplacementFile& file, std::string path, qint64 mostBytes)
    : file_(file), path_(std::move(path)), mostBytes_(mostBytes) {
  buffer_.reserve(kBlock);
  QIODevice::open(QIODevice::WriteOnly);
}

qint64 ReplacementDevice::readData(char*, qint64) { return -1; }

qint64 ReplacementDevice::writeData(const char* data, qint64 size) {
  if (Failed()) return -1;
  // Written as mostBytes_ - total_ so that the check itself cannot overflow. A write that would
  // pass the limit is refused whole and fails with EFBIG.
  if (size > mostBytes_ - total_) {
    status_ = Status::Fail(FileErrorMessage(path_, ErrorReason(EFBIG)));
    return -1;
  }
  total_ += size;
  const auto* bytes = reinterpret_cast<const std::uint8_t*>(data);
  buffer_.insert(buffer_.end(), bytes, bytes + size);
  if (buffer_.size() >= kBlock) Flush();
  return Failed() ? -1 : size;
}

void ReplacementDevice::Flush() {
  if (Failed() || buffer_.empty()) return;
  status_ = file_.Write(std::span<const std::uint8_t>(buffer_));
  buffer_.clear();
}

Status ReplacementDevice::Commit() {
  Flush();
  close();
  if (Failed()) return status_;
  return file_.Commit();
}

}  // namespace sorvanta

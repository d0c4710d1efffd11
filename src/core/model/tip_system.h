#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "core/model/tip_plan.h"

namespace sorvanta {

// Distance of two rows of equal length: the number of games whose tips differ.
int RowDistance(std::span<const std::uint8_t> a, std::span<const std::uint8_t> b);

// An ordered list of tip rows of one length, kept in one flat byte arena. The system knows the
// game count its rows were made for; callers compare it with the current game count before
// they read rows.
class TipSystem {
 public:
  explicit TipSystem(int rowLength = kMinGames) : rowLength_(rowLength) {}

  int RowLength() const { return rowLength_; }
  std::size_t Size() const { return bytes_.size() / static_cast<std::size_t>(rowLength_); }
  bool Empty() const { return bytes_.empty(); }

  std::span<const std::uint8_t> Row(std::size_t i) const {
    return {bytes_.data() + i * static_cast<std::size_t>(rowLength_),
            static_cast<std::size_t>(rowLength_)};
  }
  std::span<std::uint8_t> MutableRow(std::size_t i) {
    return {bytes_.data() + i * static_cast<std::size_t>(rowLength_),
            static_cast<std::size_t>(rowLength_)};
  }
  const std::vector<std::uint8_t>& Bytes() const { return bytes_; }

  // Appends one row; its length must equal RowLength().
  void Append(std::span<const std::uint8_t> row);
  // Appends whole rows given back to back; the length must be a multiple of RowLength().
  void AppendRows(std::span<const std::uint8_t> rows);
  void Reserve(std::size_t rows) { bytes_.reserve(rows * static_cast<std::size_t>(rowLength_)); }

  void Clear() { bytes_.clear(); }
  // Clears and takes a new row length (a new system for another game count).
  void Reset(int rowLength) {
    bytes_.clear();
    rowLength_ = rowLength;
  }
  // Drops the rows whose flag is set, keeping the order of the others, in one pass.
  // Returns the number of rows removed.
  std::size_t RemoveMarked(const std::vector<bool>& remove);
  // Same, with a predicate on the row.
  template <class Pred>
  std::size_t RemoveIf(Pred pred) {
    const std::size_t len = static_cast<std::size_t>(rowLength_);
    const std::size_t n = Size();
    std::size_t out = 0;
    for (std::size_t i = 0; i < n; ++i) {
      std::span<const std::uint8_t> row(bytes_.data() + i * len, len);
      if (pred(row)) continue;
      if (out != i) {
        std::copy(row.begin(), row.end(), bytes_.begin() + static_cast<std::ptrdiff_t>(out * len));
      }
      ++out;
    }
    bytes_.resize(out * len);
    return n - out;
  }

  friend bool operator==(const TipSystem&, const TipSystem&) = default;

 private:
  int rowLength_;
  std::vector<std::uint8_t> bytes_;
};

}  // namespace sorvanta

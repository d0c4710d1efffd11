#include "core/compute/given_count.h"

#include <bit>
#include <limits>
#include <string>
#include <vector>

#include "core/texts.h"

namespace sorvanta {

namespace {

// One step of the generator, and the position it then picks among `rows` rows.
std::uint32_t NextSeed(std::uint32_t seed) { return seed * 134775813u + 1u; }
std::size_t RandomPosition(std::uint32_t seed, std::size_t rows) {
  return static_cast<std::size_t>((static_cast<std::uint64_t>(seed) * rows) >> 32);
}

Message CountProblem(std::string_view text) {
  return Message{std::string(texts::kCaptionProblem), std::string(text), MessageIcon::Error};
}

// Which rows are still in the list, with the number of them per 64-row word in a Fenwick tree,
// so that "the p-th remaining row" is found in logarithmic time. One removal at a time, exactly
// as the generator asks for them, but without moving any row until the end.
class RemainingRows {
 public:
  explicit RemainingRows(std::size_t rows)
      : rows_(rows),
        words_((rows + 63) / 64, ~std::uint64_t{0}),
        top_(std::bit_floor(words_.size())),
        // Entries past the last word stay above any rank, so the descent needs no bounds test.
        tree_(2 * top_ + 1, std::numeric_limits<std::uint32_t>::max()) {
    if (rows % 64 != 0) words_.back() = (std::uint64_t{1} << (rows % 64)) - 1;
    const std::size_t last = words_.size();
    for (std::size_t i = 1; i <= last; ++i) tree_[i] = 0;
    for (std::size_t i = 1; i <= last; ++i) {
      tree_[i] += static_cast<std::uint32_t>(std::popcount(words_[i - 1]));
      const std::size_t parent = i + (i & (~i + 1));
      if (parent <= last) tree_[parent] += tree_[i];
    }
  }

  // Removes the remaining row at position p (0-based) and returns its original index.
  std::size_t RemoveAt(std::size_t p) {
    std::size_t word = 0;  // whole words passed, as a Fenwick index
    std::size_t rest = p;
    for (std::size_t step = top_; step > 0; step >>= 1) {
      const std::uint32_t count = tree_[word + step];
      const bool skip = count <= rest;  // kept free of branches: the outcome is random
      word += skip ? step : 0;
      rest -= skip ? count : 0;
    }
    std::uint64_t bits = words_[word];
    for (; rest > 0; --rest) bits &= bits - 1;
    const int bit = std::countr_zero(bits);
    words_[word] &= ~(std::uint64_t{1} << bit);
    for (std::size_t i = word + 1; i <= words_.size(); i += i & (~i + 1)) --tree_[i];
    return word * 64 + static_cast<std::size_t>(bit);
  }

  std::vector<bool> Removed() const {
    std::vector<bool> removed(rows_);
    for (std::size_t i = 0; i < rows_; ++i) removed[i] = (words_[i / 64] >> (i % 64) & 1u) == 0;
    return removed;
  }

 private:
  std::size_t rows_;
  std::vector<std::uint64_t> words_;
  std::size_t top_;
  std::vector<std::uint32_t> tree_;
};

}  // namespace

std::uint32_t ClockSeed(std::chrono::system_clock::time_point now) {
  constexpr std::int64_t kDayMs = 24LL * 60 * 60 * 1000;
  const std::int64_t ms =
      std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count();
  return static_cast<std::uint32_t>(((ms % kDayMs) + kDayMs) % kDayMs);
}

Status ReadGivenCount(std::string_view text, std::int32_t& count) {
  if (text.empty()) return Status::Fail(CountProblem(texts::kGivenCountEmpty));
  std::int64_t value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return Status::Fail(CountProblem(texts::kGivenCountNotDigits));
    value = value * 10 + (c - '0');
    if (value > std::numeric_limits<std::int32_t>::max())
      return Status::Fail(CountProblem(texts::kGivenCountTooLarge));
  }
  count = static_cast<std::int32_t>(value);
  return Status::Ok();
}

Message GivenCountNotBelowRowsMessage() {
  return Message{std::string(texts::kCaptionWarning), std::string(texts::kGivenCountNotBelowRows),
                 MessageIcon::Warning};
}

Status SelectGivenCount(TipSystem& system, std::int32_t count, std::uint32_t seed) {
  const std::size_t rows = system.Size();
  if (count >= 0 && static_cast<std::size_t>(count) >= rows) {
    return Status::Fail(GivenCountNotBelowRowsMessage());
  }
  const std::size_t keep = count < 0 ? 0 : static_cast<std::size_t>(count);
  RemainingRows remaining(rows);
  for (std::size_t left = rows; left > keep; --left) {
    seed = NextSeed(seed);
    remaining.RemoveAt(RandomPosition(seed, left));
  }
  system.RemoveMarked(remaining.Removed());
  return Status::Ok();
}

}  // namespace sorvanta

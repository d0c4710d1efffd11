/*
 * Keeps the entered results per game count and compares system rows against a result. ErrorCount
 * counts the games whose known result differs from the row. EvaluateWins tallies the rows by error
 * count and, when asked, gathers a detail line for each row with fewer errors than games. It
 * formats the odds product and the percent means only once every result is known.
 */
#include "core/evaluation/win_determination.h"

#include <algorithm>

#include "core/decimal.h"
#include "core/files/coupon_layout.h"
#include "core/files/system_file.h"
#include "core/filters/row_test.h"
#include "core/texts.h"

namespace sorvanta {

namespace {

// Game counts are clamped to kMinGames..kMaxGames, so slot 0 belongs to the smallest count.
std::size_t Slot(int gameCount) {
  return static_cast<std::size_t>(std::clamp(gameCount, kMinGames, kMaxGames) - kMinGames);
}

int DigitCount(std::size_t value) {
  int digits = 1;
  while (value >= 10) {
    value /= 10;
    ++digits;
  }
  return digits;
}

}  // namespace

void ResultRows::Reset() {
  for (auto& row : rows_) row.fill(kUnknownResult);
}

std::span<std::uint8_t> ResultRows::For(int gameCount) {
  // The span's length is the clamped game count, so an out-of-range count gets the full row of its
  // clamped neighbour.
  return std::span<std::uint8_t>(rows_[Slot(gameCount)]).first(Slot(gameCount) + kMinGames);
}

std::span<const std::uint8_t> ResultRows::For(int gameCount) const {
  return std::span<const std::uint8_t>(rows_[Slot(gameCount)]).first(Slot(gameCount) + kMinGames);
}

std::string ResultText(std::uint8_t result) {
  return result == kUnknownResult ? std::string(texts::kUnknownResult) : std::to_string(result);
}

std::uint8_t ResultFromText(std::string_view text) {
  // Only the exact texts "0", "1" and "2" become signs; "10" or an empty text is unknown.
  if (text == "0" || text == "1" || text == "2") return static_cast<std::uint8_t>(text[0] - '0');
  return kUnknownResult;
}

bool ResultComplete(std::span<const std::uint8_t> result) {
  return std::ranges::none_of(result, [](std::uint8_t r) { return r == kUnknownResult; });
}

int ErrorCount(std::span<const std::uint8_t> row, std::span<const std::uint8_t> result) {
  int errors = 0;
  for (std::size_t g = 0; g < result.size() && g < row.size(); ++g) {
    // Unknown results never count, so a fully unknown result gives 0 errors for every row.
    if (result[g] != kUnknownResult && result[g] != row[g]) ++errors;
  }
  return errors;
}

std::string DetailLine(std::span<const std::uint8_t> row, std::size_t number, int width,
                       int rowsPerCoupon) {
  const std::string digits = std::to_string(number);
  // Padding to the width right-aligns numbers; e.g. width 3 and number 7 give two spaces, then 7.
  std::string line(static_cast<std::size_t>(std::max(0, width - DigitCount(number))), ' ');
  line += digits;
  line += ": ";
  for (std::uint8_t sign : row) {
    line += std::to_string(sign);
    line += ' ';
  }
  // number is 1-based, while the coupon spot is 0-based, hence the -1 here and the +1 below.
  const CouponSpot spot = CouponSpotOfRow(number - 1, rowsPerCoupon);
  line += texts::kDetailCoupon;
  line += std::to_string(spot.coupon + 1);
  line += texts::kDetailCouponRow;
  line += std::to_string(spot.column + 1);
  return line;
}

Status EvaluateWins(const TipSystem& system, std::span<const std::uint8_t> result,
                    int rowsPerCoupon, bool details, const FilterSettings& filters,
                    WinEvaluation& out) {
  const int games = static_cast<int>(result.size());
  if (!system.Empty() && system.RowLength() != games) {
    return Status::Fail(GameCountMismatchMessage());
  }
  out = WinEvaluation{};
  // One slot per error count from 0 to games covers every value ErrorCount can return.
  out.tally.assign(result.size() + 1, 0);
  out.details.resize(result.size());
  const std::size_t rows = system.Size();
  const int width = DigitCount(rows);
  for (std::size_t i = 0; i < rows; ++i) {
    const int errors = ErrorCount(system.Row(i), result);
    ++out.tally[static_cast<std::size_t>(errors)];
    // Rows wrong in every game get no detail line, which keeps the index within details' game
    // count entries.
    if (details && errors < games) {
      out.details[static_cast<std::size_t>(errors)].push_back(
          DetailLine(system.Row(i), i + 1, width, rowsPerCoupon));
    }
  }
  out.complete = ResultComplete(result);
  if (out.complete) {
    // The maximum game count gets seven significant digits; other counts get six.
    out.oddsText = FormatG(OddsProduct(result, filters.odds), games == kMaxGames ? 7 : 6);
    for (std::size_t k = 0; k < out.percentTexts.size(); ++k) {
      out.percentTexts[k] = FormatG(PercentMean(result, filters.percent[k]), 5);
    }
  }
  return Status::Ok();
}

}  // namespace sorvanta

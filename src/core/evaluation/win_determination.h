#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/filters/records.h"
#include "core/model/tip_plan.h"
#include "core/model/tip_system.h"
#include "core/result.h"

namespace sorvanta {

// A game whose result is not known yet.
inline constexpr std::uint8_t kUnknownResult = 9;

// The results the user entered, one row per game count, so that switching the game count and
// back brings the results entered before back again.
class ResultRows {
 public:
  ResultRows() { Reset(); }
  // "Neu": every result unknown again.
  void Reset();
  // The row of a game count from 11 to 14 (others are held to the nearest).
  std::span<std::uint8_t> For(int gameCount);
  std::span<const std::uint8_t> For(int gameCount) const;

 private:
  std::array<std::array<std::uint8_t, kMaxGames>, kMaxGames - kMinGames + 1> rows_;
};

// The result label's text: "?" for an unknown result, otherwise the sign's digit.
std::string ResultText(std::uint8_t result);
// What "Start" stores for a result label: "?" (or anything that is no sign) is unknown.
std::uint8_t ResultFromText(std::string_view text);
bool ResultComplete(std::span<const std::uint8_t> result);

// Games with a known result that differs from the row's sign.
int ErrorCount(std::span<const std::uint8_t> row, std::span<const std::uint8_t> result);

// A detail line: row number padded on the left to width digits, the row's signs, and its place
// on the coupons, e.g. "  7: 1 0 2 ... S:1 R:7".
std::string DetailLine(std::span<const std::uint8_t> row, std::size_t number, int width,
                       int rowsPerCoupon);

struct WinEvaluation {
  // Rows by number of wrong games, 0 up to the game count.
  std::vector<std::size_t> tally;
  // Detail lines by number of wrong games, 0 up to game count - 1; empty unless asked for.
  std::vector<std::vector<std::string>> details;
  bool complete = false;
  // Only when every result is known: the odds product and the five percent means of the
  // result row as the window shows them.
  std::string oddsText;
  std::array<std::string, kPercentFilterCount> percentTexts;
};

// "Start" of the win determination: the error tally of every row of the system against the
// result row (one byte per game, kUnknownResult where open), and the detail lines when asked.
// Rows of another length than the game count are refused.
Status EvaluateWins(const TipSystem& system, std::span<const std::uint8_t> result,
                    int rowsPerCoupon, bool details, const FilterSettings& filters,
                    WinEvaluation& out);

}  // namespace sorvanta

/*
 * Tallies each sign per game over all system rows into a fixed array indexed by game and sign
 * value. It then turns the tally into a string table with a header and one line per game, with the
 * signs in display order.
 */
#include "core/evaluation/tip_distribution.h"

#include <algorithm>

#include "core/files/system_file.h"

namespace sorvanta {

Status CountTips(const TipSystem& system, int gameCount, TipCounts& out) {
  if (!system.Empty() && system.RowLength() != gameCount) {
    return Status::Fail(GameCountMismatchMessage());
  }
  out = TipCounts{};
  // Clamping keeps the game index inside the fixed-size TipCounts array.
  const auto games = static_cast<std::size_t>(std::clamp(gameCount, 0, kMaxGames));
  for (std::size_t i = 0; i < system.Size(); ++i) {
    const auto row = system.Row(i);
    for (std::size_t g = 0; g < games; ++g) {
      // A byte that is no sign has no column to count in.
      if (row[g] <= 2) ++out[g][row[g]];
    }
  }
  return Status::Ok();
}

std::vector<std::array<std::string, 4>> TipCountTable(const TipCounts& counts, int gameCount) {
  const int games = std::clamp(gameCount, 0, kMaxGames);
  std::vector<std::array<std::string, 4>> table;
  table.reserve(static_cast<std::size_t>(games) + 1);
  table.push_back({"", "1", "0", "2"});
  for (int g = 1; g <= games; ++g) {
    const auto& game = counts[static_cast<std::size_t>(g - 1)];
    std::array<std::string, 4> line{std::to_string(g), "", "", ""};
    for (std::size_t c = 0; c < kDisplayOrder.size(); ++c) {
      // Counts are indexed by sign value but cells follow kDisplayOrder, so cell c + 1 reads
      // game[kDisplayOrder[c]].
      line[c + 1] = std::to_string(game[kDisplayOrder[c]]);
    }
    table.push_back(line);
  }
  return table;
}

}  // namespace sorvanta

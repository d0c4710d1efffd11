/*
 * Computes the pixel layout of a filter group's display. The window and paint sizes grow by 25
 * pixels per game and 45 per block. Every game label, block heading, marked sign and hit bound
 * becomes a positioned text, added in this order: the game labels, then for each block its
 * heading, its signs game by game, and its bounds.
 */
#include "core/evaluation/filter_display.h"

#include <algorithm>

#include "core/texts.h"

namespace sorvanta {

FilterDisplayLayout LayOutFilterDisplay(const TTippfiltertyp& group, int gameCount) {
  // Game counts outside 0..kMaxGames are held to that range, so a negative count draws no game
  // lines.
  const int n = std::clamp(gameCount, 0, kMaxGames);
  const int blocks = static_cast<int>(group.blocks.size());
  FilterDisplayLayout layout;
  layout.paintHeight = n * 25;
  layout.paintWidth = blocks * 45 + 70;
  layout.windowHeight = n * 25 + 85;
  layout.windowWidth = blocks * 45 + 80;
  layout.buttonTop = n * 25;

  // "Sp. 9" and "Sp.10" take the same width in the fixed-pitch font.
  for (int g = 1; g <= n; ++g) {
    const std::string_view prefix = g < 10 ? texts::kDisplayGameShort : texts::kDisplayGameLong;
    layout.texts.push_back({1, 20 * g + 5, std::string(prefix) + std::to_string(g)});
  }
  for (int b = 1; b <= blocks; ++b) {
    const TBlockRecord& block = group.blocks[static_cast<std::size_t>(b - 1)];
    std::string heading = std::to_string(b) + ".";
    if (block.orLink == 1) heading += texts::kDisplayOr;
    layout.texts.push_back({45 * b + 15, 1, heading});
    for (int g = 1; g <= n; ++g) {
      for (std::size_t c = 0; c < kDisplayOrder.size(); ++c) {
        const TipSign sign = kDisplayOrder[c];
        if (!block.Marked(g, sign)) continue;
        // Each sign has its own 10-pixel slot by its place in the display order, so two marked
        // signs of a game sit side by side; e.g. block 2, slot 1, game 3 lands at x 110, y 65.
        layout.texts.push_back(
            {45 * b + 10 + 10 * static_cast<int>(c), 20 * g + 5, std::to_string(sign)});
      }
    }
    // The bounds sit one text row below the last game.
    layout.texts.push_back({45 * b + 10, 20 * (n + 1) + 5,
                            std::to_string(block.minHits) + "-" + std::to_string(block.maxHits)});
  }
  return layout;
}

}  // namespace sorvanta

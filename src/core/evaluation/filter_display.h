#pragma once

#include <string>
#include <vector>

#include "core/filters/records.h"

namespace sorvanta {

// A text of the filter display with its top left corner, in pixels on the paint box.
struct DisplayText {
  int x = 0;
  int y = 0;
  std::string text;
  friend bool operator==(const DisplayText&, const DisplayText&) = default;
};

struct FilterDisplayLayout {
  int windowWidth = 0;
  int windowHeight = 0;
  int paintWidth = 0;
  int paintHeight = 0;
  int buttonTop = 0;  // the close button sits below the table
  std::vector<DisplayText> texts;
};

// The drawing of a filter group's blocks: game labels down the left, one column per block with
// its number, the signs it marks in the order 1, 0, 2, and its bounds of hits at the foot.
// Active and inactive blocks are drawn alike.
FilterDisplayLayout LayOutFilterDisplay(const TTippfiltertyp& group, int gameCount);

}  // namespace sorvanta

#pragma once

#include <array>
#include <span>
#include <string>
#include <vector>

#include "core/filters/records.h"

namespace sorvanta {

// The block test of the filter check, for a result row with every game known. It differs from
// the row test in one point: a result that hits no game of the block needs no run.
bool BlockSatisfiedByResult(std::span<const std::uint8_t> result, const TBlockRecord& block);

// One failing block on its group's page.
struct FailedBlock {
  std::string heading;  // "Filter: " and the block's number in its group
  struct GameLine {
    std::string text;  // the result's sign of the game
    bool hit = false;  // drawn in red: the block marks it
  };
  std::vector<GameLine> games;
  // "Min", "Min. z."; minimum hits and minimum run; "Max", "Max. z."; maximum hits and run.
  std::array<std::array<std::string, 2>, 4> limits;
};

struct FilterCheckPage {
  std::string name;       // "Filtergruppe" and the group's number; also the caption
  std::string labelName;  // "lab_" and the group's number
  std::string labelText;  // "2 falsche Blöcke"
  std::vector<FailedBlock> blocks;
};

struct FilterCheckReport {
  std::vector<FilterCheckPage> pages;  // only groups with a failing block
  std::string verdict;
};

// Tests the result row against every block of every group, active or not, and lists the blocks
// that it does not satisfy. Or-links, group bounds and the other filters play no part.
FilterCheckReport CheckFilters(std::span<const std::uint8_t> result,
                               const std::vector<TTippfiltertyp>& groups);

}  // namespace sorvanta

/*
 * Checks a result row against every block of every filter group and builds display pages for the
 * blocks that fail. BlockSatisfiedByResult counts the hits and their runs. CheckFilters collects
 * the failures page by page, one page per group, with each failing block described by
 * DescribeFailure.
 */
#include "core/evaluation/filter_check.h"

#include "core/texts.h"

namespace sorvanta {

namespace {

bool Hit(const TBlockRecord& block, int game, std::uint8_t sign) {
  // Signs above 2 and games beyond kMaxGames never count as hits, so Marked is only asked about
  // valid positions.
  return sign <= 2 && game <= kMaxGames && block.Marked(game, sign);
}

FailedBlock DescribeFailure(std::span<const std::uint8_t> result, const TBlockRecord& block,
                            std::size_t number) {
  FailedBlock failed;
  failed.heading = std::string(texts::kFilterCheckHeading) + std::to_string(number);
  for (std::size_t g = 0; g < result.size(); ++g) {
    failed.games.push_back(
        {std::to_string(result[g]), Hit(block, static_cast<int>(g) + 1, result[g])});
  }
  failed.limits = {{{std::string(texts::kFilterCheckMin), std::string(texts::kFilterCheckMinRun)},
                    {std::to_string(block.minHits), std::to_string(block.minRun)},
                    {std::string(texts::kFilterCheckMax), std::string(texts::kFilterCheckMaxRun)},
                    {std::to_string(block.maxHits), std::to_string(block.maxRun)}}};
  return failed;
}

}  // namespace

bool BlockSatisfiedByResult(std::span<const std::uint8_t> result, const TBlockRecord& block) {
  int hits = 0;
  int run = 0;
  bool limitsKept = true;
  bool runFound = false;
  for (std::size_t g = 0; g < result.size(); ++g) {
    if (Hit(block, static_cast<int>(g) + 1, result[g])) {
      ++hits;
      ++run;
      // Any run longer than maxRun fails the block, even when another run fits.
      if (run > block.maxRun) limitsKept = false;
    } else {
      // runFound means at least one run reached minRun; the final run is checked after the loop.
      // Example: with minRun 2 and hits at games 1, 2 and 5, the first run of length 2 sets it.
      if (run >= block.minRun) runFound = true;
      run = 0;
    }
  }
  if (run >= block.minRun) runFound = true;
  if (hits > block.maxHits || hits < block.minHits) limitsKept = false;
  // When there are no hits and the hit limits allow 0, the block holds whatever minRun is.
  if (limitsKept && hits == 0) runFound = true;
  return limitsKept && runFound;
}

FilterCheckReport CheckFilters(std::span<const std::uint8_t> result,
                               const std::vector<TTippfiltertyp>& groups) {
  FilterCheckReport report;
  for (std::size_t k = 0; k < groups.size(); ++k) {
    const auto& blocks = groups[k].blocks;
    FilterCheckPage page;
    for (std::size_t n = 0; n < blocks.size(); ++n) {
      if (BlockSatisfiedByResult(result, blocks[n])) continue;
      // Block numbers count from 1 over all blocks of the group, so they match each block's
      // position even when earlier blocks pass.
      page.blocks.push_back(DescribeFailure(result, blocks[n], n + 1));
    }
    if (page.blocks.empty()) continue;
    const std::string number = std::to_string(k + 1);
    page.name = std::string(texts::kFilterCheckPage) + number;
    page.labelName = std::string(texts::kFilterCheckLabel) + number;
    page.labelText = std::to_string(page.blocks.size()) + std::string(texts::kWrongBlocksSuffix);
    report.pages.push_back(std::move(page));
  }
  report.verdict =
      std::string(report.pages.empty() ? texts::kAllFiltersOk : texts::kSomeFiltersFail);
  return report;
}

}  // namespace sorvanta

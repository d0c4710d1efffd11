#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "core/compute/row_space.h"
#include "core/model/tip_system.h"

namespace sorvanta {

class Progress;

// What the reduction needs to know about the chosen rows: for every point of the candidates'
// space its distance to the nearest chosen row, kept up to date as rows are chosen, and where
// each point stands in the candidate list.
//
// Distances are kept exactly only below a cap: the questions of the reduction almost all ask
// about small radii, and keeping far distances exact would mean walking the whole space for
// every early row. A question about a radius at or above the cap, for a point that far from
// every chosen row, is answered by looking at the chosen rows themselves.
class CoverIndex {
 public:
  CoverIndex(const TipSystem& candidates, int cap);

  std::uint32_t CodeAt(std::size_t position) const { return codes_[position]; }
  // Whether a chosen row lies within radius of the candidate at the position: `IsCovered`.
  bool IsCovered(int radius, std::size_t position) const;
  void Choose(std::size_t position);

  // Candidate positions in (after, upTo] whose rows lie within radius of the candidate at
  // position of, ascending.
  void PositionsNear(std::size_t of, int radius, std::size_t after, std::size_t upTo,
                     std::vector<std::size_t>& out) const;

 private:
  const TipSystem& candidates_;
  std::uint8_t cap_;
  std::vector<std::size_t> chosen_;
  RowSpace space_;
  std::vector<std::uint32_t> codes_;
  std::vector<std::uint32_t> firstAt_;  // positions of code c: positions_[firstAt_[c]..[c+1])
  std::vector<std::uint32_t> positions_;
  std::vector<std::uint8_t> distance_;
  std::vector<std::uint64_t> queue_;  // code and digits
  std::uint64_t ballSizes_[5] = {};
};

// `FindReplacement`: the candidate that takes the place of the reference at position f: among
// the candidates f+1..b within distance d of the reference, in order, each one farther than
// 2d + k from every chosen row is taken (k counting the ones taken); the last one taken wins.
std::size_t FindReplacement(std::size_t f, std::size_t b, int d, const CoverIndex& index,
                            std::vector<std::size_t>& scratch);

// `ReduceToGuarantee`: a greedy cover of distance d (1..4) that alternates between the front
// and the back of the candidate list; the system is replaced by the rows chosen, in the order
// chosen. An abort keeps the rows chosen so far; entered with the abort already requested, it
// examines nothing and leaves the system empty. Returns true when it was aborted.
bool ReduceToGuarantee(TipSystem& system, int d, Progress& progress);

}  // namespace sorvanta

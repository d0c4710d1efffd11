#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "core/model/tip_plan.h"

namespace sorvanta {

namespace detail {
// Advances ascending positions (each below limit) to the next combination of the same size in
// lexicographic order; false after the last one.
bool NextCombination(std::vector<int>& positions, int limit);
void FirstCombination(std::vector<int>& positions, int size);
}  // namespace detail

// Every row of the full system of the plan, in the order driven by the tendencies: first the row
// of all first-choice tips; then, by the number of games that leave their first choice and
// within one number lexicographically by the variable games involved, each set of games on their
// second choice followed by its variants with some of its three-way games on the third choice.
// The plan's slots 1..game count must be in tendency order; a game without a selected tip takes
// part with its entry 0.
//
// visit(row) is called for every candidate; keepGoing(generated) is asked before each main
// combination and stops the enumeration when it answers false. Returns the number of
// candidates produced.
template <class Visit, class KeepGoing>
std::size_t EnumerateFullSystem(const TipPlan& plan, int gameCount, std::int32_t fullSize,
                                Visit visit, KeepGoing keepGoing) {
  const auto n = static_cast<std::size_t>(gameCount);
  std::array<std::array<std::uint8_t, 3>, kMaxGames> choice{};
  std::array<std::uint8_t, kMaxGames> base{};
  std::vector<int> variable;  // games (from 0) whose second-choice tip is selected
  std::array<bool, kMaxGames> threeWay{};
  for (std::size_t g = 0; g < n; ++g) {
    for (std::size_t e = 0; e < 3; ++e) choice[g][e] = plan[g].entries[e].sign;
    base[g] = choice[g][0];
    if (plan[g].entries[1].Selected()) {
      variable.push_back(static_cast<int>(g));
      threeWay[g] = plan[g].entries[2].Selected();
    }
  }
  const int m = static_cast<int>(variable.size());
  std::size_t generated = 1;
  visit(base.data());

  std::vector<int> main;
  std::vector<int> subset;
  std::vector<int> threeWayGames;
  int s = 1;
  detail::FirstCombination(main, s);
  std::array<std::uint8_t, kMaxGames> working{};
  std::array<std::uint8_t, kMaxGames> variant{};
  while (generated < static_cast<std::size_t>(fullSize) && s <= m && keepGoing(generated)) {
    working = base;
    threeWayGames.clear();
    for (int c : main) {
      const auto game = static_cast<std::size_t>(variable[static_cast<std::size_t>(c)]);
      working[game] = choice[game][1];
      if (threeWay[game]) threeWayGames.push_back(static_cast<int>(game));
    }
    ++generated;
    visit(working.data());

    const int r = static_cast<int>(threeWayGames.size());
    for (int t = 1; t <= r; ++t) {
      detail::FirstCombination(subset, t);
      do {
        variant = working;
        for (int d : subset) {
          const auto game = static_cast<std::size_t>(threeWayGames[static_cast<std::size_t>(d)]);
          variant[game] = choice[game][2];
        }
        ++generated;
        visit(variant.data());
      } while (detail::NextCombination(subset, r));
    }
    if (!detail::NextCombination(main, m)) detail::FirstCombination(main, ++s);
  }
  return generated;
}

}  // namespace sorvanta

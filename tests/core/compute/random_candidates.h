#pragma once

#include <algorithm>
#include <random>
#include <set>
#include <vector>

#include "core/model/tip_plan.h"
#include "core/model/tip_system.h"

namespace sorvanta::test {

// Tip plans and candidate lists for comparing the selections with their plain versions: the
// candidates are distinct rows of the plan's product space in a random but fixed order, as a
// filter pass might leave them.
class RandomCandidates {
 public:
  explicit RandomCandidates(unsigned seed) : random_(seed) {}

  int Int(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(random_); }
  bool Chance(double p) { return std::uniform_real_distribution<double>(0, 1)(random_) < p; }
  std::uint32_t Seed() { return static_cast<std::uint32_t>(random_()); }

  // Each game gets one to three selected tips with tendencies 1..9, shuffled in its slot; the
  // other tips 0 or now and then a negative tendency. `threeWay` is the chance of three tips.
  TipPlan Plan(int games, double threeWay) {
    TipPlan plan = DefaultTipPlan();
    for (int g = 0; g < games; ++g) {
      auto& entries = plan[static_cast<std::size_t>(g)].entries;
      std::shuffle(entries.begin(), entries.end(), random_);
      const int selected = Chance(threeWay) ? 3 : Int(1, 2);
      for (int e = 0; e < 3; ++e) {
        entries[static_cast<std::size_t>(e)].tendency =
            static_cast<std::int8_t>(e < selected ? Int(1, 9) : (Chance(0.1) ? Int(-9, -1) : 0));
      }
      std::shuffle(entries.begin(), entries.end(), random_);
    }
    return plan;
  }

  // Up to `rows` distinct rows of the plan's product space, in the order they were drawn. With
  // `anySign` above 0 that share of the games takes every sign, selected or not, as a list put
  // together by hand might.
  TipSystem Candidates(const TipPlan& plan, int games, int rows, double anySign = 0) {
    std::vector<std::vector<TipSign>> choices(static_cast<std::size_t>(games));
    for (int g = 0; g < games; ++g) {
      for (const auto& entry : plan[static_cast<std::size_t>(g)].entries) {
        if (entry.Selected() || Chance(anySign)) {
          choices[static_cast<std::size_t>(g)].push_back(entry.sign);
        }
      }
    }
    TipSystem system(games);
    std::set<std::vector<std::uint8_t>> seen;
    std::vector<std::uint8_t> row(static_cast<std::size_t>(games));
    for (int attempt = 0; attempt < rows * 3 && static_cast<int>(system.Size()) < rows; ++attempt) {
      for (std::size_t g = 0; g < row.size(); ++g) {
        row[g] =
            choices[g][static_cast<std::size_t>(Int(0, static_cast<int>(choices[g].size()) - 1))];
      }
      if (seen.insert(row).second) system.Append(row);
    }
    return system;
  }

 private:
  std::mt19937 random_;
};

}  // namespace sorvanta::test

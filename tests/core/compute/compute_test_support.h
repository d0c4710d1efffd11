#pragma once

#include <random>
#include <string>
#include <vector>

#include "core/compute/progress.h"
#include "core/model/tip_plan.h"
#include "core/model/tip_system.h"
#include "tests/system_support.h"

namespace sorvanta::test {

// Records what a computation reports and asks for the abort after a given number of questions.
class RecordingProgress : public Progress {
 public:
  explicit RecordingProgress(long abortAfter = -1) : abortAfter_(abortAfter) {}
  void Report(std::size_t count) override { reports.push_back(count); }
  bool ShouldAbort() override {
    ++questions;
    return abortAfter_ >= 0 && questions > abortAfter_;
  }
  std::vector<std::size_t> reports;
  long questions = 0;

 private:
  long abortAfter_;
};

// A plan from one string per game of the tendencies of signs 1, 0, 2, e.g. "530".
inline TipPlan PlanFromTendencies(const std::vector<std::string>& games) {
  TipPlan plan;
  for (std::size_t g = 0; g < games.size(); ++g) {
    plan[g].entries = {{{1, static_cast<std::int8_t>(games[g][0] - '0')},
                        {0, static_cast<std::int8_t>(games[g][1] - '0')},
                        {2, static_cast<std::int8_t>(games[g][2] - '0')}}};
  }
  return plan;
}

inline void IntoTendencyOrder(TipPlan& plan, int games) {
  for (int g = 0; g < games; ++g) {
    SortDisplayOrder(plan[static_cast<std::size_t>(g)]);
    SortTendencyOrder(plan[static_cast<std::size_t>(g)]);
  }
}

// A random plan of the given game count with about the given number of variable games.
inline TipPlan RandomPlan(std::mt19937& random, int games, int variableGames, int threeWayGames) {
  std::vector<std::string> tendencies(static_cast<std::size_t>(games));
  for (int g = 0; g < games; ++g) {
    std::string t = "000";
    const int tips = g < threeWayGames ? 3 : g < variableGames ? 2 : 1;
    std::vector<int> signs = {0, 1, 2};
    std::shuffle(signs.begin(), signs.end(), random);
    for (int i = 0; i < tips; ++i)
      t[static_cast<std::size_t>(signs[static_cast<std::size_t>(i)])] =
          static_cast<char>('1' + random() % 5);
    tendencies[static_cast<std::size_t>(g)] = t;
  }
  std::shuffle(tendencies.begin(), tendencies.end(), random);
  TipPlan plan = PlanFromTendencies(tendencies);
  IntoTendencyOrder(plan, games);
  return plan;
}

}  // namespace sorvanta::test

#include "core/compute/expansion.h"

#include <array>
#include <vector>

#include "core/compute/progress.h"

namespace sorvanta {

namespace {

// Advances positions (ascending, each below limit) to the next combination of the same size in
// lexicographic order; false after the last one.
bool NextCombination(std::vector<int>& positions, int limit) {
  const int size = static_cast<int>(positions.size());
  for (int i = size - 1; i >= 0; --i) {
    if (positions[static_cast<std::size_t>(i)] < limit - (size - i)) {
      ++positions[static_cast<std::size_t>(i)];
      for (int j = i + 1; j < size; ++j) {
        positions[static_cast<std::size_t>(j)] = positions[static_cast<std::size_t>(j - 1)] + 1;
      }
      return true;
    }
  }
  return false;
}

void FirstCombination(std::vector<int>& positions, int size) {
  positions.resize(static_cast<std::size_t>(size));
  for (int i = 0; i < size; ++i) positions[static_cast<std::size_t>(i)] = i;
}

class Expander {
 public:
  Expander(const CompiledFilter& filter, TipSystem& system, Progress& progress)
      : filter_(filter), system_(system), progress_(progress) {}

  void Candidate(const std::uint8_t* row) {
    ++generated_;
    if (!filter_.AlwaysPasses() && !filter_.Passes(row, cursor_)) return;
    system_.Append({row, static_cast<std::size_t>(system_.RowLength())});
    if (system_.Size() % 10 == 0) progress_.Report(system_.Size());
  }

  std::size_t Generated() const { return generated_; }

 private:
  const CompiledFilter& filter_;
  TipSystem& system_;
  Progress& progress_;
  CompiledFilter::Cursor cursor_;
  std::size_t generated_ = 0;
};

}  // namespace

ExpansionResult ExpandFullSystem(const TipPlan& plan, int gameCount, std::int32_t fullSize,
                                 const CompiledFilter& filter, TipSystem& system,
                                 Progress& progress) {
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
  if (system.Empty() || system.RowLength() != gameCount) system.Reset(gameCount);
  if (filter.AlwaysPasses()) system.Reserve(system.Size() + static_cast<std::size_t>(fullSize));

  Expander expander(filter, system, progress);
  expander.Candidate(base.data());

  ExpansionResult result;
  std::vector<int> main;
  std::vector<int> subset;
  std::vector<int> threeWayGames;
  int s = 1;
  FirstCombination(main, s);
  std::array<std::uint8_t, kMaxGames> working{};
  std::array<std::uint8_t, kMaxGames> variant{};
  while (expander.Generated() < static_cast<std::size_t>(fullSize) && s <= m) {
    progress.Advance(expander.Generated(), static_cast<std::size_t>(fullSize));
    if (progress.ShouldAbort()) {
      result.aborted = true;
      break;
    }
    working = base;
    threeWayGames.clear();
    for (int c : main) {
      const int game = variable[static_cast<std::size_t>(c)];
      working[static_cast<std::size_t>(game)] = choice[static_cast<std::size_t>(game)][1];
      if (threeWay[static_cast<std::size_t>(game)]) threeWayGames.push_back(game);
    }
    expander.Candidate(working.data());

    const int r = static_cast<int>(threeWayGames.size());
    for (int t = 1; t <= r; ++t) {
      FirstCombination(subset, t);
      do {
        variant = working;
        for (int d : subset) {
          const int game = threeWayGames[static_cast<std::size_t>(d)];
          variant[static_cast<std::size_t>(game)] = choice[static_cast<std::size_t>(game)][2];
        }
        expander.Candidate(variant.data());
      } while (NextCombination(subset, r));
    }

    if (!NextCombination(main, m)) FirstCombination(main, ++s);
  }
  result.generated = expander.Generated();
  progress.Advance(result.generated, static_cast<std::size_t>(fullSize));
  return result;
}

}  // namespace sorvanta

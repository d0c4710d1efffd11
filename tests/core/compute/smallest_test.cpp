#include "core/compute/smallest.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "core/compute/guarantee.h"
#include "core/compute/progress.h"
#include "core/texts.h"
#include "tests/core/compute/compute_test_support.h"
#include "tests/reference/compute_reference.h"

namespace sorvanta {
namespace {

// The guarantee checked plainly: every row of the system is a candidate, and every candidate
// differs in at most d games from some row of the system.
testing::AssertionResult KeepsGuarantee(const TipSystem& candidates, const TipSystem& system,
                                        int d) {
  std::set<std::vector<std::uint8_t>> rows;
  for (std::size_t i = 0; i < candidates.Size(); ++i) {
    rows.emplace(candidates.Row(i).begin(), candidates.Row(i).end());
  }
  for (std::size_t i = 0; i < system.Size(); ++i) {
    if (!rows.contains({system.Row(i).begin(), system.Row(i).end()})) {
      return testing::AssertionFailure() << "row " << i << " is no candidate";
    }
  }
  for (std::size_t c = 0; c < candidates.Size(); ++c) {
    bool near = false;
    for (std::size_t i = 0; i < system.Size() && !near; ++i) {
      near = RowDistance(candidates.Row(c), system.Row(i)) <= d;
    }
    if (!near) return testing::AssertionFailure() << "candidate " << c << " is not covered";
  }
  return testing::AssertionSuccess();
}

SmallestBudget Steps(std::uint64_t steps, std::uint64_t seed = 1) {
  SmallestBudget budget;
  budget.steps = steps;
  budget.seed = seed;
  return budget;
}

std::size_t GuaranteeRows(const TipSystem& candidates, int d) {
  TipSystem system = candidates;
  NoProgress none;
  (void)ReduceToGuarantee(system, d, none);
  return system.Size();
}

bool Holds(const TipSystem& system, std::span<const std::uint8_t> row) {
  for (std::size_t i = 0; i < system.Size(); ++i) {
    if (std::ranges::equal(system.Row(i), row)) return true;
  }
  return false;
}

// A plan's full system in expansion order, thinned as filters would: at random, or by the
// number of home wins, or both.
TipSystem FilteredCandidates(std::mt19937& random, int games) {
  const TipPlan plan = test::RandomPlan(random, games, 3 + static_cast<int>(random() % 5),
                                        static_cast<int>(random() % 5));
  TipSystem candidates = reference::ExpansionOrder(plan, games);
  const unsigned keep = 40 + random() % 61;
  const auto most = static_cast<long>(2 + random() % 6);
  const unsigned kind = random() % 3;
  candidates.RemoveIf([&](std::span<const std::uint8_t> row) {
    const bool tooMany = std::count(row.begin(), row.end(), 1) > most;
    const bool dropped = random() % 100 >= keep;
    return kind == 0 ? dropped : kind == 1 ? tooMany : dropped || tooMany;
  });
  return candidates;
}

// The whole point: every system keeps the guarantee, plainly checked, never has more rows than
// "Garantiesystem", and plays the first candidate (the favourite) unless Garantiesystem's rows
// were taken.
TEST(ReduceToSmallest, KeepsTheGuaranteeOnRandomFilteredPlans) {
  std::mt19937 random(9090);
  for (int trial = 0; trial < 40; ++trial) {
    const int games = 11 + trial % 4;
    const int d = 1 + trial % 4;
    const TipSystem candidates = FilteredCandidates(random, games);
    if (candidates.Empty()) continue;
    SCOPED_TRACE(testing::Message()
                 << "trial " << trial << " d " << d << " n " << candidates.Size());
    TipSystem system = candidates;
    test::RecordingProgress progress;
    const SmallestOutcome outcome =
        ReduceToSmallest(system, d, Steps(100, trial), progress, candidates.Row(0));
    ASSERT_TRUE(outcome.status.ok());
    EXPECT_FALSE(outcome.aborted);
    EXPECT_TRUE(KeepsGuarantee(candidates, system, d));
    EXPECT_LE(system.Size(), GuaranteeRows(candidates, d));
    if (outcome.source != SmallestSource::Guarantee) {
      EXPECT_TRUE(Holds(system, candidates.Row(0)));
    }
    ASSERT_FALSE(progress.reports.empty());
    EXPECT_EQ(progress.reports.back(), system.Size());
  }
}

// Whole products, also with two-tip games projected onto the code: the stored code or the greedy
// gives the first cover; the user's favourite is always among the rows.
TEST(ReduceToSmallest, WholeProductsHoldTheFavourite) {
  struct Case {
    std::vector<std::string> tendencies;  // per game, of signs 1, 0, 2
    int d;
  };
  const std::vector<Case> cases = {
      {{"321", "321", "321", "321", "321", "321", "321", "100", "010", "001", "100"}, 1},
      {{"321", "312", "231", "320", "302", "032", "320", "320", "100", "100", "100"}, 1},
      {{"321", "321", "321", "321", "321", "320", "302", "320", "302", "100", "100"}, 2},
      {{"321", "321", "321", "321", "321", "321", "321", "321", "320", "100", "100", "100"}, 3},
      {{"320", "320", "320", "320", "320", "320", "320", "320", "320", "320", "320"}, 2},
  };
  for (const Case& c : cases) {
    const int games = static_cast<int>(c.tendencies.size());
    TipPlan plan = test::PlanFromTendencies(c.tendencies);
    test::IntoTendencyOrder(plan, games);
    const TipSystem candidates = reference::ExpansionOrder(plan, games);
    ASSERT_TRUE(IsWholeProductOf(candidates, plan, games));
    // A favourite other than the first candidate: the last one.
    const auto favourite = candidates.Row(candidates.Size() - 1);
    SCOPED_TRACE(testing::Message() << "n " << candidates.Size() << " d " << c.d);
    TipSystem system = candidates;
    NoProgress none;
    const SmallestOutcome outcome = ReduceToSmallest(system, c.d, Steps(50), none, favourite);
    EXPECT_TRUE(KeepsGuarantee(candidates, system, c.d));
    EXPECT_NE(outcome.source, SmallestSource::Guarantee);
    EXPECT_TRUE(Holds(system, favourite));
    EXPECT_LT(system.Size(), GuaranteeRows(candidates, c.d));
  }
}

// A stored code with no more rows than the candidates over the largest ball (a perfect code) is
// the smallest cover there is: neither "Garantiesystem" nor the search runs, so the user's
// progress is asked only a few times instead of once per candidate. A code above that bound is
// still compared and searched.
TEST(ReduceToSmallest, AStoredCodeAtTheLowerBoundEndsTheRun) {
  struct Case {
    int threeTipGames;
    int d;
    std::size_t rows;
    bool atBound;
  };
  const Case cases[] = {
      {4, 1, 9, true},    // ternary Hamming code [4,2]
      {1, 1, 1, true},    // one row holds every sign of the game
      {5, 1, 27, false},  // 243 / 11 balls would allow 23
      {6, 2, 27, false},  // 729 / 73 would allow 10
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.threeTipGames << " games, d " << c.d);
    std::vector<std::string> tendencies(11, "100");
    for (int g = 0; g < c.threeTipGames; ++g) tendencies[static_cast<std::size_t>(g)] = "321";
    TipPlan plan = test::PlanFromTendencies(tendencies);
    test::IntoTendencyOrder(plan, 11);
    const TipSystem candidates = reference::ExpansionOrder(plan, 11);
    TipSystem system = candidates;
    test::RecordingProgress progress;
    const SmallestOutcome outcome =
        ReduceToSmallest(system, c.d, Steps(100), progress, candidates.Row(0));
    EXPECT_TRUE(KeepsGuarantee(candidates, system, c.d));
    EXPECT_EQ(outcome.firstCoverRows, c.rows);
    EXPECT_FALSE(outcome.aborted);
    if (c.atBound) {
      EXPECT_EQ(system.Size(), c.rows);
      EXPECT_EQ(outcome.source, SmallestSource::StoredCode);
      EXPECT_EQ(outcome.guaranteeRows, 0u);
      EXPECT_EQ(outcome.searchSteps, 0u);
      EXPECT_LT(progress.questions, 5);
    } else {
      EXPECT_LE(system.Size(), c.rows);
      EXPECT_EQ(outcome.searchSteps, 100u);
      EXPECT_GT(progress.questions, static_cast<long>(c.rows));
    }
    EXPECT_LE(system.Size(), GuaranteeRows(candidates, c.d));
  }
}

// The same candidates, distance, steps and seed give the same rows; the steps are all made.
TEST(ReduceToSmallest, ReproducibleForASeedAndAStepCount) {
  std::mt19937 random(77);
  const TipSystem candidates = [&] {
    TipPlan plan = test::RandomPlan(random, 12, 8, 5);  // 3^5 * 2^3 = 1944 rows
    TipSystem all = reference::ExpansionOrder(plan, 12);
    all.RemoveIf([&](auto) { return random() % 4 == 0; });
    return all;
  }();
  for (int d : {1, 2}) {
    SCOPED_TRACE(d);
    TipSystem first = candidates;
    TipSystem second = candidates;
    NoProgress none;
    const SmallestOutcome a = ReduceToSmallest(first, d, Steps(1000, 5), none);
    const SmallestOutcome b = ReduceToSmallest(second, d, Steps(1000, 5), none);
    EXPECT_EQ(first, second);
    EXPECT_EQ(a.searchSteps, 1000u);
    EXPECT_EQ(b.searchSteps, 1000u);
    EXPECT_TRUE(KeepsGuarantee(candidates, first, d));
    EXPECT_LE(first.Size(), a.firstCoverRows);
  }
}

// "Abbruch" at any point keeps a system that keeps the guarantee: the candidates themselves when
// nothing was verified yet, else the smallest cover found so far.
TEST(ReduceToSmallest, AbortKeepsAVerifiedSystem) {
  std::mt19937 random(31);
  TipPlan plan = test::RandomPlan(random, 11, 8, 5);  // 3^5 * 2^3 = 1944 rows
  TipSystem candidates = reference::ExpansionOrder(plan, 11);
  candidates.RemoveIf([&](auto) { return random() % 3 == 0; });
  for (long after : {0L, 1L, 2L, 5L, 40L, 400L}) {
    SCOPED_TRACE(after);
    TipSystem system = candidates;
    test::RecordingProgress progress(after);
    const SmallestOutcome outcome =
        ReduceToSmallest(system, 1, Steps(1'000'000'000), progress, candidates.Row(0));
    EXPECT_TRUE(outcome.aborted);
    EXPECT_TRUE(KeepsGuarantee(candidates, system, 1));
    if (after == 0) {
      EXPECT_EQ(system, candidates);
    }
    if (outcome.source != SmallestSource::Unchanged) {
      EXPECT_LT(system.Size(), candidates.Size());
    }
  }
}

// The favourite is kept in every engine, which can cost rows: on the path A - B - C (d = 1) with
// A the favourite the cover needs two rows, while Garantiesystem takes B alone. Its rows win.
TEST(ReduceToSmallest, TakesGarantiesystemWhenItHasFewerRows) {
  const TipSystem candidates = test::System({"00000000000", "00000000001", "00000000011"});
  TipSystem system = candidates;
  NoProgress none;
  const SmallestOutcome outcome = ReduceToSmallest(system, 1, Steps(100), none, candidates.Row(0));
  EXPECT_EQ(outcome.source, SmallestSource::Guarantee);
  EXPECT_EQ(outcome.guaranteeRows, 1u);
  EXPECT_EQ(test::Rows(system), "00000000001");
}

TEST(ReduceToSmallest, EdgeCases) {
  NoProgress none;
  struct Case {
    TipSystem candidates;
    int d;
    bool ok;
    std::string rows;  // after the reduction
  };
  const Case cases[] = {
      {TipSystem(11), 1, true, ""},
      {test::System({"11111111111"}), 1, true, "11111111111"},
      // Nothing to reduce with all games right.
      {test::System({"11111111111", "11111111110"}), 0, true, "11111111111 11111111110"},
      // A row repeated is covered by one copy.
      {test::System({"11111111111", "11111111111", "22222222222"}), 1, true,
       "11111111111 22222222222"},
      {test::System({"11111111111", "11111111110"}), 5, false, "11111111111 11111111110"},
      {test::System({"11111111111", "11111111110"}), -1, false, "11111111111 11111111110"},
      {test::System({"11111111111", "11111111113"}), 1, false, "11111111111 11111111113"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(test::Rows(c.candidates) + " d " + std::to_string(c.d));
    TipSystem system = c.candidates;
    const SmallestOutcome outcome = ReduceToSmallest(system, c.d, Steps(10), none);
    EXPECT_EQ(outcome.status.ok(), c.ok);
    EXPECT_EQ(test::Rows(system), c.rows);
  }
  TipSystem wrongSign = test::System({"11111111111", "11111111113"});
  EXPECT_EQ(ReduceToSmallest(wrongSign, 1, Steps(1), none).status.message().text,
            texts::kInvalidTipSign);
  TipSystem wrongDistance = test::System({"11111111111"});
  EXPECT_EQ(ReduceToSmallest(wrongDistance, 7, Steps(1), none).status.message().text,
            texts::kGuaranteeOutOfRange);
}

// The check refuses what is no cover, and what is not made of the candidates, including a sign
// that no candidate has in that game (the product space only knows the signs that occur).
TEST(VerifyCover, RefusesWhatIsNoCover) {
  const TipSystem candidates =
      test::System({"00000000000", "00000000001", "00000000011", "10000000011"});
  struct Case {
    std::vector<std::string> rows;
    int d;
    bool cover;
  };
  const Case cases[] = {
      {{"00000000001"}, 1, false},                 // the last candidate is 2 away
      {{"00000000001"}, 2, true},                  //
      {{"00000000001", "10000000011"}, 1, true},   //
      {{"00000000000", "00000000011"}, 1, true},   //
      {{"00000000000", "00000000011"}, 0, false},  //
      {{"00000000000", "00000000001", "00000000011", "10000000011"}, 0, true},
      {{"00000000001", "10000000001"}, 1, false},  // no candidate, though it would cover
      {{"00000000001", "20000000011"}, 1, false},  // a sign that never occurs in game 1
      {{"00000000001", "00000000021"}, 1, false},  // nor in game 10
      {{}, 1, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.rows.size() << " rows, d " << c.d);
    const TipSystem system = c.rows.empty() ? TipSystem(11) : test::System(c.rows);
    EXPECT_EQ(VerifyCover(candidates, system, c.d), c.cover);
    EXPECT_EQ(KeepsGuarantee(candidates, system, c.d) && c.d >= 0, c.cover);
  }
  EXPECT_FALSE(VerifyCover(candidates, test::System({"000000000010"}), 1));  // other length
  EXPECT_TRUE(VerifyCover(TipSystem(11), TipSystem(11), 1));
}

TEST(WholeProduct, IsRecognisedFromTheCandidatesAndThePlan) {
  TipPlan plan = test::PlanFromTendencies(
      {"321", "320", "100", "001", "321", "100", "100", "100", "100", "100", "100"});
  test::IntoTendencyOrder(plan, 11);
  const TipSystem full = reference::ExpansionOrder(plan, 11);
  ASSERT_EQ(full.Size(), 18u);
  EXPECT_TRUE(IsWholeProduct(full));
  EXPECT_TRUE(IsWholeProductOf(full, plan, 11));

  TipSystem lessOne = full;
  lessOne.RemoveIf([&](auto row) { return std::ranges::equal(row, full.Row(5)); });
  EXPECT_FALSE(IsWholeProduct(lessOne));
  EXPECT_FALSE(IsWholeProductOf(lessOne, plan, 11));

  TipSystem twice = lessOne;
  twice.Append(full.Row(0));  // as many rows as the product, one of them twice
  EXPECT_FALSE(IsWholeProduct(twice));
  EXPECT_FALSE(IsWholeProductOf(twice, plan, 11));

  // A whole product, but of other tips than the plan's.
  TipPlan other = plan;
  other[3].EntryOf(2).tendency = 0;
  other[3].EntryOf(0).tendency = 1;
  EXPECT_FALSE(IsWholeProductOf(full, other, 11));
  EXPECT_FALSE(IsWholeProductOf(full, plan, 12));
}

// "Garantiesystem"'s rows for a three-way plan's full system are known without running it,
// whatever the order of the signs within the games; for any other candidates they are not.
TEST(KnownGuaranteeRows, MatchGarantiesystemOnThreeWayFullSystems) {
  const std::vector<std::string> mixed = {"321", "123", "213", "132", "312", "231",
                                          "321", "123", "213", "132", "312", "231"};
  auto full = [&](int games) {
    TipPlan plan = test::PlanFromTendencies({mixed.begin(), mixed.begin() + games});
    test::IntoTendencyOrder(plan, games);
    return reference::ExpansionOrder(plan, games);
  };
  const TipSystem eleven = full(11);
  ASSERT_EQ(eleven.Size(), 177'147u);
  for (int d = 1; d <= 4; ++d) {
    SCOPED_TRACE(d);
    EXPECT_EQ(KnownGuaranteeRows(eleven, d), GuaranteeRows(eleven, d));
  }

  EXPECT_EQ(KnownGuaranteeRows(eleven, 0), std::nullopt);
  EXPECT_EQ(KnownGuaranteeRows(eleven, 5), std::nullopt);
  auto reordered = [&](auto&& change) {
    TipSystem rows(11);
    for (std::size_t i = 0; i < eleven.Size(); ++i) {
      std::vector<std::uint8_t> row(eleven.Row(i).begin(), eleven.Row(i).end());
      change(i, row);
      rows.Append(row);
    }
    return rows;
  };
  const TipSystem twoSwapped = reordered([&](std::size_t i, std::vector<std::uint8_t>& row) {
    if (i == 100 || i == 101) row.assign(eleven.Row(201 - i).begin(), eleven.Row(201 - i).end());
  });
  const TipSystem gamesExchanged =
      reordered([](std::size_t, std::vector<std::uint8_t>& row) { std::swap(row[0], row[1]); });
  TipSystem lessOne = eleven;
  lessOne.RemoveIf([&](auto row) { return std::ranges::equal(row, eleven.Row(100)); });
  TipPlan twoTips = test::PlanFromTendencies({mixed.begin(), mixed.begin() + 11});
  twoTips[4].EntryOf(0).tendency = 0;
  test::IntoTendencyOrder(twoTips, 11);
  const TipSystem twoTipGame = reference::ExpansionOrder(twoTips, 11);
  for (const TipSystem* other : std::initializer_list<const TipSystem*>{
           &twoSwapped, &gamesExchanged, &lessOne, &twoTipGame}) {
    EXPECT_EQ(KnownGuaranteeRows(*other, 2), std::nullopt);
  }
  EXPECT_TRUE(IsWholeProduct(gamesExchanged));  // a whole product still, listed otherwise
}

TEST(FirstChoiceRow, TakesTheTipOfHighestTendency) {
  const TipPlan plan = test::PlanFromTendencies(
      {"321", "123", "131", "010", "555", "100", "100", "100", "100", "100", "100", "001"});
  // Ties follow the expansion: display order 1, 0, 2, then the tendency sort.
  EXPECT_EQ(FirstChoiceRow(plan, 12), test::Row("120011111112"));
  EXPECT_EQ(FirstChoiceRow(plan, 11), test::Row("12001111111"));
  TipPlan sorted = plan;
  test::IntoTendencyOrder(sorted, 12);
  EXPECT_EQ(reference::ExpansionOrder(sorted, 12).Row(0).size(), 12u);
  EXPECT_TRUE(
      std::ranges::equal(reference::ExpansionOrder(sorted, 12).Row(0), FirstChoiceRow(plan, 12)));
}

}  // namespace
}  // namespace sorvanta

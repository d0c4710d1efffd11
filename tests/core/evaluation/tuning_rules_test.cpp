// The tuning rules A to E worked by hand. The plan has one tip per game, so the table run has
// exactly one case, 11111111111; the system and the foreign system are chosen so that one rule
// is the one that fires, and the rows it adds are written out below with the reasoning beside
// them. "dN" is a row's distance from the case; a foreign row's score counts its own rows of the
// system at distance 1..5 as the digits 10000, 1000, 100, 10, 1.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/evaluation/raise.h"
#include "core/evaluation/tuning.h"
#include "core/evaluation/win_table.h"
#include "tests/core/compute/compute_test_support.h"
#include "tests/system_support.h"

namespace sorvanta {
namespace {

constexpr int kGames = 11;
constexpr CaseOptions kAllCases{false, 0, false};

struct RuleCase {
  const char* what;
  TuningSettings settings;  // rank1, {m2, m3, m4, m5}, fromForeign
  std::vector<std::string> system;
  std::vector<std::string> foreign;
  std::string rowsAfter;  // the system after the run, rows separated by spaces
  WinPattern line;        // the case's line in the table
};

const std::vector<RuleCase>& RuleCases() {
  static const std::vector<RuleCase> cases = {
      // A is the only rule the spin edits cannot stop; at level 0 only the case itself is taken.
      {"A: the foreign row equal to the case, whatever the spin edits say",
       {true, {5, 5, 5, 5}, true},
       {},
       {"01111111111", "11111111111"},
       "11111111111",
       {}},

      // B without the foreign option: the case itself, and the case is counted again.
      {"B: m2 = 1 adds the case itself",
       {false, {1, 0, 0, 0}, false},
       {"00011111111"},  // d3
       {},
       "00011111111 11111111111",
       {{1, 0, 0, 1, 0, 0}}},
      // c1 = m2: B is satisfied, and C to E have nothing to do without the foreign option.
      {"B: as many rank-2 rows as asked adds nothing",
       {false, {1, 0, 0, 0}, false},
       {"01111111111"},  // d1
       {},
       "01111111111",
       {{0, 1, 0, 0, 0, 0}}},
      // m2 = 1: need 0, the first foreign row at d1 is taken; scored it would lose to the second
      // (12111111111 is d3 from the system row: 100; 11211111111 is d4: 10).
      {"B: m2 = 1 takes the first foreign row at one game",
       {false, {1, 0, 0, 0}, true},
       {"12000111111"},                                // d4
       {"22111111111", "12111111111", "11211111111"},  // d2, d1, d1
       "12000111111 12111111111",
       {{0, 0, 0, 0, 1, 0}}},
      {"B: no foreign row within one game adds nothing",
       {false, {1, 0, 0, 0}, true},
       {},
       {"22111111111"},  // d2
       "",
       {}},
      // m2 = 3, c1 = 1: need 2 of the foreign rows at d1 not yet in the system, lowest score
      // first: 11111111112 (d2 and d5 from the system: 1001), 12111111111 (d2, d3: 1100);
      // 21111111111 (d1, d5: 10001) is left. 01111111111 is in the system, 00111111111 is d2.
      {"B: m2 = 3 adds the two rows at one game that overlap the system least",
       {false, {3, 0, 0, 0}, true},
       {"01111111111", "12200111111"},  // d1, d4
       {"01111111111", "21111111111", "00111111111", "12111111111", "11111111112"},
       "01111111111 12200111111 11111111112 12111111111",
       {{0, 1, 0, 0, 1, 0}}},
      // More rank-2 rows than m2: ranks 3 to 5 are not examined, though the foreign rows fit.
      {"B to E: more rank-2 rows than asked adds nothing",
       {false, {1, 1, 1, 1}, true},
       {"01111111111", "21111111111"},  // d1, d1
       {"00111111111", "00011111111"},
       "01111111111 21111111111",
       {{0, 2, 0, 0, 0, 0}}},

      // c1 = m2 = 1, m3 = 2 > c2 = 0: need 2 at d2: 11100111111 (d3 from the system row: 100),
      // 20111111111 (d2: 1000); 00111111111 (d1: 10000) is left, 00011111111 is d3.
      {"C: m3 = 2 adds the two rows at two games that overlap the system least",
       {false, {1, 2, 0, 0}, true},
       {"01111111111"},  // d1
       {"00111111111", "11100111111", "20111111111", "00011111111"},
       "01111111111 11100111111 20111111111",
       {{0, 1, 0, 0, 0, 0}}},
      // m2 = 0, m3 = 1: need 0, the first row at d2; scored it would lose to the second
      // (00111111111 is d1 from the system row: 10000; 11100111111 is d5: 1).
      {"C: m3 = 1 alone takes the first foreign row at two games",
       {false, {0, 1, 0, 0}, true},
       {"00011111111"},                 // d3
       {"00111111111", "11100111111"},  // d2, d2
       "00011111111 00111111111",
       {{0, 0, 0, 1, 0, 0}}},
      {"C: without the foreign option nothing is added",
       {false, {0, 1, 0, 0}, false},
       {},
       {"11111111111"},
       "",
       {}},

      // c1 = m2 = 0, c2 = m3 = 1, m4 = 2 > c3 = 0: need 2 at d3: 11100011111 (d5 from the system
      // row: 1), 22211111111 (d3: 100); 00011111111 (d1: 10000) is left, 00001111111 is d4.
      {"D: m4 = 2 adds the two rows at three games that overlap the system least",
       {false, {0, 1, 2, 0}, true},
       {"00111111111"},  // d2
       {"00011111111", "22211111111", "11100011111", "00001111111"},
       "00111111111 11100011111 22211111111",
       {{0, 0, 1, 0, 0, 0}}},
      // m4 = 1 alone: need 0, the first row within d3; scored it would lose to the other
      // (00011111111 is d1 from the system row: 10000; 11100011111 is d5: 1).
      {"D: m4 = 1 alone takes the first foreign row at three games",
       {false, {0, 0, 1, 0}, true},
       {"00001111111"},                                // d4
       {"22221111111", "00011111111", "11100011111"},  // d4, d3, d3
       "00001111111 00011111111",
       {{0, 0, 0, 0, 1, 0}}},
      {"D: a foreign row equal to the case is added alone, whatever the need",
       {false, {0, 0, 3, 0}, true},
       {},
       {"00011111111", "11100011111", "11111111111", "22211111111"},
       "11111111111",
       {}},
      // More rank-3 rows than m3: ranks 4 and 5 are not examined.
      {"D and E: more rank-3 rows than asked adds nothing",
       {false, {0, 1, 1, 1}, true},
       {"00111111111", "22111111111"},  // d2, d2
       {"00011111111"},                 // d3
       "00111111111 22111111111",
       {{0, 0, 2, 0, 0, 0}}},
      {"D: without the foreign option nothing is added",
       {false, {0, 0, 1, 0}, false},
       {},
       {"11111111111"},
       "",
       {}},

      // c3 = m4 = 1, m5 = 2 > c4 = 0: need 2, at d3 as for rank 4, not d4: 11100011111 (d6 from
      // the system row: 0), 22211111111 (d3: 100); 10011111112 (d2: 1000) is left, and
      // 22221111111 (d1 from the system row: 10) is d4 from the case.
      {"E: m5 = 2 adds the two rows at three games that overlap the system least",
       {false, {0, 0, 1, 2}, true},
       {"00011111111"},  // d3
       {"22221111111", "22211111111", "11100011111", "10011111112"},
       "00011111111 11100011111 22211111111",
       {{0, 0, 0, 1, 0, 0}}},
      // m5 = 1 alone: need 0, the first row within d3; scored it would lose to the other
      // (00011111111 is d2 from the system row: 1000; 11100011111 is d4: 10).
      {"E: m5 = 1 alone takes the first foreign row within three games",
       {false, {0, 0, 0, 1}, true},
       {"00000111111"},                                // d5
       {"22221111111", "00011111111", "11100011111"},  // d4, d3, d3
       "00000111111 00011111111",
       {{0, 0, 0, 0, 0, 1}}},
      {"E: as many rank-5 rows as asked adds nothing",
       {false, {0, 0, 0, 1}, true},
       {"00001111111"},  // d4
       {"00011111111"},  // d3
       "00001111111",
       {{0, 0, 0, 0, 1, 0}}},
      // More rank-4 rows than m4: rank 5 is not examined.
      {"E: more rank-4 rows than asked adds nothing",
       {false, {0, 0, 1, 1}, true},
       {"00011111111", "22211111111"},  // d3, d3
       {"20011111111"},                 // d3
       "00011111111 22211111111",
       {{0, 0, 0, 2, 0, 0}}},
      {"E: without the foreign option nothing is added",
       {false, {0, 0, 0, 1}, false},
       {},
       {"11111111111"},
       "",
       {}},
  };
  return cases;
}

TEST(TuningRules, EachRuleAddsTheRowsWorkedOutByHand) {
  for (const RuleCase& c : RuleCases()) {
    SCOPED_TRACE(c.what);
    Workspace ws;
    ws.gameCount = kGames;
    ws.plan = test::PlanFromTendencies(std::vector<std::string>(kGames, "100"));
    ws.system = test::System(c.system, kGames);
    ws.foreign = test::System(c.foreign, kGames);
    const std::size_t rowsBefore = ws.system.Size();

    WinTableResult result;
    ASSERT_TRUE(RunWinTable(ws, kAllCases, c.settings, result));
    EXPECT_EQ(result.caseCount, 1);
    EXPECT_EQ(result.lines, (std::vector<PatternLine>{{c.line, 1}}));
    EXPECT_EQ(test::Rows(ws.system), c.rowsAfter);
    EXPECT_EQ(result.rowsAdded, ws.system.Size() - rowsBefore);
    EXPECT_EQ(result.message.has_value(), ws.system.Size() > rowsBefore);
    EXPECT_EQ(test::Rows(ws.foreign), test::Rows(test::System(c.foreign, kGames)));
  }
}

// "Hochfahren auf" from an empty system. The first games are on 1 or 0 (1 first), the others on
// 1; the collecting run leaves every case open at 0, 0, 0, 0, and equal cases go in case order.
//
// Two such games, cases 11, 01, 10, 00 in case order:
// pass 1, bar 0,0,0,1: 11 is added; 01 and 10 then count (1,0,0,0), 00 (0,1,0,0);
// pass 2, bar 0,1,0,1: 00 is added; the next case, 01 at (1,0,0,0), is above the bar: stop;
// pass 3, bar 1,0,0,1: 01 and 10 now count (2,0,0,0), nothing is added;
// pass 4, bar 2,0,0,1: 01 is added; 10 then counts (2,1,0,0).
//
// Four such games, 16 cases: pass 1, bar 0,0,0,1, adds 1111 alone, since 0000 then counts
// exactly (0,0,0,1), which meets the bar; pass 2, bar 0,0,0,2, adds 0000, and the next cases,
// three games off at (0,0,1,0), are above the bar.
struct RaiseCase {
  int variableGames;
  std::int64_t target;
  std::string rowsAfter;
  std::array<int, 4> minimumAfter;  // the bar of the last pass
  std::vector<std::size_t> reports;
};

TEST(TuningRules, RaiseAddsTheWorstCoveredCasesPassByPass) {
  const std::vector<RaiseCase> cases = {
      {2, 0, "", {0, 0, 0, 0}, {0}},
      {2, 1, "11111111111", {0, 0, 0, 1}, {0, 1}},
      {2, 2, "11111111111 00111111111", {0, 1, 0, 1}, {0, 1, 2}},
      {2, 3, "11111111111 00111111111 01111111111", {2, 0, 0, 1}, {0, 1, 2, 2, 3}},
      {4, 1, "11111111111", {0, 0, 0, 1}, {0, 1}},
      {4, 2, "11111111111 00001111111", {0, 0, 0, 2}, {0, 1, 2}},
  };
  for (const RaiseCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.variableGames << " games on 1 or 0, target " << c.target);
    std::vector<std::string> tendencies(kGames, "100");
    std::fill_n(tendencies.begin(), c.variableGames, "210");
    Workspace ws;
    ws.gameCount = kGames;
    ws.plan = test::PlanFromTendencies(tendencies);
    ws.system.Reset(kGames);
    TuningSettings tuning{false, {3, 3, 3, 3}, false};  // the raise starts from 0, 0, 0, 0
    test::RecordingProgress progress;
    RaiseResult raised;
    ASSERT_TRUE(RaiseSystem(ws, kAllCases, tuning, c.target, progress, raised));
    const int cases = 1 << c.variableGames;
    EXPECT_EQ(raised.caseCount, cases);
    EXPECT_EQ(raised.openCases, static_cast<std::size_t>(cases));
    EXPECT_EQ(test::Rows(ws.system), c.rowsAfter);
    EXPECT_EQ(raised.rows, ws.system.Size());
    EXPECT_EQ(tuning.minimum, c.minimumAfter);
    EXPECT_EQ(progress.reports, c.reports);
    EXPECT_FALSE(raised.aborted);
  }
}

}  // namespace
}  // namespace sorvanta

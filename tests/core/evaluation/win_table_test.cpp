#include "core/evaluation/win_table.h"

#include <gtest/gtest.h>

#include <functional>

#include "core/compute/enumeration.h"
#include "core/compute/progress.h"
#include "core/evaluation/raise.h"
#include "tests/core/compute/compute_test_support.h"
#include "tests/reference/compute_reference.h"
#include "tests/reference/evaluation_reference.h"

namespace sorvanta {
namespace {

constexpr CaseOptions kAllCases{false, 0, false};

Workspace PlanWorkspace(const std::vector<std::string>& tendencies) {
  Workspace ws;
  ws.gameCount = static_cast<int>(tendencies.size());
  ws.plan = test::PlanFromTendencies(tendencies);
  ws.system.Reset(ws.gameCount);
  return ws;
}

std::vector<std::string> ThreeVariable() {
  std::vector<std::string> t = {"210", "321", "102"};
  t.resize(11, "100");
  return t;
}

TEST(WinTable, FullSystemWinsEveryCaseAtRankOne) {
  Workspace ws = PlanWorkspace(ThreeVariable());
  test::IntoTendencyOrder(ws.plan, 11);
  ws.system = reference::ExpansionOrder(ws.plan, 11);
  WinTableResult result;
  ASSERT_TRUE(RunWinTable(ws, kAllCases, {}, result));
  EXPECT_EQ(result.caseCount, 12);
  for (const auto& line : result.lines) EXPECT_EQ(line.pattern.c[0], 1);
  EXPECT_EQ(result.percent, (std::array<double, 5>{100, 0, 0, 0, 0}));
  EXPECT_FALSE(result.message);
  EXPECT_EQ(CaseCountText(result.caseCount), "Insgesamt 12 Fälle.");
  EXPECT_EQ(RankName(11, 1), "11er");
  EXPECT_EQ(RankName(14, 5), "10er");

  WinTableResult firstChoice;
  ASSERT_TRUE(RunWinTable(ws, {true, 11, false}, {}, firstChoice));
  EXPECT_EQ(firstChoice.caseCount, 1);  // the base row alone
}

TEST(WinTable, EmptySystemAndPercentages) {
  Workspace ws = PlanWorkspace(ThreeVariable());
  WinTableResult empty;
  ASSERT_TRUE(RunWinTable(ws, kAllCases, {}, empty));
  ASSERT_EQ(empty.lines.size(), 1u);
  EXPECT_EQ(empty.lines[0], (PatternLine{WinPattern{}, 12}));
  EXPECT_EQ(empty.percent, (std::array<double, 5>{}));

  // Three games with two tips: 8 cases. Rows 111.. and 000.. win at rank 1 in 2 cases, the rest
  // of the cases have their best win at rank 2 or 3.
  Workspace eight =
      PlanWorkspace({"110", "110", "110", "100", "100", "100", "100", "100", "100", "100", "100"});
  eight.system.Append(std::vector<std::uint8_t>(11, 1));
  std::vector<std::uint8_t> row(11, 1);
  row[0] = row[1] = row[2] = 0;
  eight.system.Append(row);
  WinTableResult result;
  ASSERT_TRUE(RunWinTable(eight, kAllCases, {}, result));
  EXPECT_EQ(result.caseCount, 8);
  EXPECT_DOUBLE_EQ(result.percent[0], 25.0);
  EXPECT_DOUBLE_EQ(result.percent[1], 75.0);
}

TEST(WinTable, RankOneRequirementFillsAnEmptySystem) {
  Workspace ws = PlanWorkspace(ThreeVariable());
  TuningSettings tuning;
  tuning.rank1 = true;
  WinTableResult result;
  ASSERT_TRUE(RunWinTable(ws, kAllCases, tuning, result));
  EXPECT_EQ(ws.system.Size(), 12u);
  EXPECT_EQ(result.rowsAdded, 12u);
  ASSERT_TRUE(result.message);
  EXPECT_EQ(result.message->text,
            "Während des Durchlaufes wurden Reihen zugefügt. Um Gewinntabelle zu aktualisieren, "
            "Vorgang bitte wiederholen.");
}

TEST(WinTable, ClickSearchAndElimination) {
  Workspace ws = PlanWorkspace(ThreeVariable());
  test::IntoTendencyOrder(ws.plan, 11);
  const TipSystem full = reference::ExpansionOrder(ws.plan, 11);
  ws.system = full;
  ws.system.AppendRows(full.Row(3));  // one case is won twice at rank 1
  WinTableResult result;
  ASSERT_TRUE(RunWinTable(ws, kAllCases, {}, result));
  const TableClick click = ClickOnLine(result.lines.front());
  EXPECT_TRUE(click.rank1);
  EXPECT_EQ(click.storedRank1, 2);
  std::vector<std::string> cases;
  const RequiredPattern required = {RequiredRank1(true, *click.storedRank1), click.minimum[0],
                                    click.minimum[1], click.minimum[2], click.minimum[3]};
  ASSERT_TRUE(SearchCases(ws, kAllCases, required, cases));
  ASSERT_EQ(cases.size(), 1u);
  std::string fourth;
  for (auto s : full.Row(3)) fourth += static_cast<char>('0' + s);
  EXPECT_EQ(cases[0], fourth);
  EXPECT_EQ(RequiredRank1(false, 5), 0);
  EXPECT_EQ(RequiredRank1(true, 0), 1);

  EliminationResult gone;
  ws.system.Append(std::vector<std::uint8_t>(11, 0));  // differs from every case in 8+ games
  ASSERT_TRUE(EliminateFromRank(ws, kAllCases, 1, gone));
  EXPECT_EQ(gone.removed, 13u);
  EXPECT_EQ(ws.system.Size(), 1u);
  ASSERT_TRUE(gone.message);
}

TEST(WinTable, RowsOfAnotherGameCountAreRefused) {
  Workspace ws = PlanWorkspace(ThreeVariable());
  ws.system.Reset(12);
  ws.system.Append(std::vector<std::uint8_t>(12, 1));
  WinTableResult result;
  const Status s = RunWinTable(ws, kAllCases, {}, result);
  ASSERT_FALSE(s);
  EXPECT_EQ(s.message().text, "Spielezahlen stimmen nicht überein");
}

// Random plans, systems (with rows outside the plan), foreign systems, filters and tuning
// settings: the table, the search, the elimination and the raise agree with the plain versions.
TEST(WinTable, AgreesWithThePlainAlgorithms) {
  std::mt19937 random(909);
  auto randomRows = [&](int games, int count, TipSystem& into) {
    for (int i = 0; i < count; ++i) {
      std::vector<std::uint8_t> row(static_cast<std::size_t>(games));
      for (auto& s : row) s = static_cast<std::uint8_t>(random() % 3);
      into.Append(row);
    }
  };
  for (int trial = 0; trial < 160; ++trial) {
    const int games = 11 + trial % 4;
    Workspace base;
    base.gameCount = games;
    base.plan = test::RandomPlan(random, games, 2 + static_cast<int>(random() % 5),
                                 static_cast<int>(random() % 4));
    base.system = reference::ExpansionOrder(base.plan, games);
    const unsigned keepPercent = 5 + random() % 80;  // sparse systems leave cases to tune
    base.system.RemoveIf([&](auto) { return random() % 100 >= keepPercent; });
    randomRows(games, static_cast<int>(random() % 6), base.system);
    base.foreign.Reset(games);
    randomRows(games, static_cast<int>(random() % 20), base.foreign);
    TipSystem nearby = reference::ExpansionOrder(base.plan, games);
    nearby.RemoveIf([&](auto) { return random() % 2 == 0; });  // not every case has its twin
    base.foreign.AppendRows(nearby.Bytes());
    if (trial % 3 == 0) {
      base.filters.signChange = {2, static_cast<std::uint8_t>(games - 3), 0, 10, 1};
    }
    const CaseOptions options{trial % 4 == 1, games - static_cast<int>(random() % 3),
                              trial % 2 == 0};
    TuningSettings tuning;
    tuning.rank1 = random() % 4 == 0;
    for (auto& m : tuning.minimum) m = static_cast<int>(random() % 3);
    tuning.fromForeign = random() % 2 == 0;

    // The fast side runs with a progress that never stops it: asking must change nothing.
    test::RecordingProgress going;
    Workspace fast = base;
    Workspace plain = base;
    WinTableResult fastResult;
    ASSERT_TRUE(RunWinTable(fast, options, tuning, going, fastResult));
    EXPECT_FALSE(fastResult.aborted);
    const WinTableResult plainResult = reference::RunWinTable(plain, options, tuning);
    ASSERT_EQ(fast.system, plain.system) << "trial " << trial;
    EXPECT_EQ(fastResult.lines, plainResult.lines) << "trial " << trial;
    EXPECT_EQ(fastResult.caseCount, plainResult.caseCount);
    EXPECT_EQ(fastResult.percent, plainResult.percent);

    const RequiredPattern required = {0, static_cast<std::int32_t>(random() % 2),
                                      static_cast<std::int32_t>(random() % 3), 0, 0};
    FoundCases found;
    ASSERT_TRUE(SearchCases(fast, options, required, going, found));
    EXPECT_EQ(found.cases, reference::SearchCases(plain, options, required));

    const int w = 1 + static_cast<int>(random() % 5);
    Workspace fastElim = base;
    Workspace plainElim = base;
    EliminationResult eliminated;
    ASSERT_TRUE(EliminateFromRank(fastElim, options, w, going, eliminated));
    EXPECT_EQ(eliminated.removed, reference::EliminateFromRank(plainElim, options, w));
    EXPECT_EQ(fastElim.system, plainElim.system) << "trial " << trial << " w " << w;

    Workspace fastRaise = base;
    Workspace plainRaise = base;
    fastRaise.system.RemoveIf([&](auto) { return random() % 2 == 0; });
    plainRaise.system = fastRaise.system;
    const std::int64_t target = static_cast<std::int64_t>(fastRaise.system.Size()) +
                                static_cast<std::int64_t>(random() % 40);
    const long abortAfter = trial % 5 == 0 ? static_cast<long>(random() % 6) : -1;
    TuningSettings fastTuning = tuning;
    TuningSettings plainTuning = tuning;
    test::RecordingProgress progress(abortAfter);
    RaiseResult raised;
    ASSERT_TRUE(RaiseSystem(fastRaise, options, fastTuning, target, progress, raised));
    const RaiseResult plainRaised =
        reference::RaiseSystem(plainRaise, options, plainTuning, target, abortAfter);
    EXPECT_EQ(fastRaise.system, plainRaise.system) << "trial " << trial;
    EXPECT_EQ(fastTuning.minimum, plainTuning.minimum);
    EXPECT_EQ(raised.openCases, plainRaised.openCases);
    EXPECT_EQ(raised.aborted, plainRaised.aborted);
  }
}

// Eleven games with three tips each: 177147 cases, enough for the raise to ask for the abort in
// the middle of its walks.
Workspace ThreeWayWorkspace() { return PlanWorkspace(std::vector<std::string>(11, "531")); }

// Answers true from the second question asked once the stage has started (the first being the
// question that opens it), and notes how far the raise was then.
class AbortingProgress : public Progress {
 public:
  AbortingProgress(const TipSystem& system, std::function<bool()> started)
      : system_(system), started_(std::move(started)) {}
  void Report(std::size_t) override { ++reports_; }
  bool ShouldAbort() override {
    if (answered) return true;
    if (!started_() || ++questions_ < 2) return false;
    answered = true;
    rowsAtAnswer = system_.Size();
    reportsAtAnswer = reports_;
    return true;
  }

  bool answered = false;
  std::size_t rowsAtAnswer = 0;
  int reportsAtAnswer = 0;

 private:
  const TipSystem& system_;
  std::function<bool()> started_;
  int reports_ = 0;
  int questions_ = 0;
};

TEST(Raise, AnAbortStopsTheCollectingRunAfterTheCaseAtHand) {
  Workspace ws = ThreeWayWorkspace();
  TuningSettings tuning;
  tuning.rank1 = true;  // every case walked becomes a row
  AbortingProgress progress(ws.system, [] { return true; });
  RaiseResult raised;
  ASSERT_TRUE(RaiseSystem(ws, kAllCases, tuning, 1'000'000, progress, raised));
  ASSERT_TRUE(progress.answered);
  EXPECT_EQ(progress.reportsAtAnswer, 0);
  EXPECT_TRUE(raised.aborted);
  EXPECT_LT(raised.caseCount, 177147);
  EXPECT_LE(ws.system.Size(), progress.rowsAtAnswer + 1);
  // The rows added so far stay: the first cases, in case order.
  TipSystem first(11);
  EnumerateFullSystem(
      ws.plan, 11, ws.FullSystem().size,
      [&](const std::uint8_t* row) {
        if (first.Size() < ws.system.Size()) first.Append({row, 11});
      },
      [](std::size_t) { return true; });
  EXPECT_EQ(ws.system, first);
  EXPECT_EQ(raised.rows, ws.system.Size());
}

TEST(Raise, AnAbortStopsAPassAfterTheCaseAtHand) {
  Workspace ws = ThreeWayWorkspace();
  TuningSettings tuning;
  // The first pass takes every case, all of them uncovered, with the bar 0, 0, 0, 1.
  AbortingProgress progress(ws.system, [&] { return tuning.minimum[3] == 1; });
  RaiseResult raised;
  ASSERT_TRUE(RaiseSystem(ws, kAllCases, tuning, 1'000'000, progress, raised));
  EXPECT_EQ(raised.caseCount, 177147);
  ASSERT_TRUE(progress.answered);
  EXPECT_EQ(progress.reportsAtAnswer, 1);  // still within the first pass
  EXPECT_TRUE(raised.aborted);
  EXPECT_LE(ws.system.Size(), progress.rowsAtAnswer + 1);
  EXPECT_EQ(tuning.minimum, (std::array<int, 4>{0, 0, 0, 1}));
}

// Watches what each question carries (how far the walk is, the rows of the system) and answers
// true once `stop` says so.
class WatchingProgress : public Progress {
 public:
  explicit WatchingProgress(std::function<bool(const WatchingProgress&)> stop = nullptr)
      : stop_(std::move(stop)) {}
  void Report(std::size_t rows) override { lastRows = rows; }
  void Advance(std::size_t done, std::size_t total) override {
    shareFellBack = shareFellBack || done < lastDone;
    lastDone = done;
    lastTotal = total;
  }
  bool ShouldAbort() override {
    ++questions;
    if (!answered && stop_ && stop_(*this)) answered = true;
    return answered;
  }
  bool WalkDone() const { return lastTotal > 0 && lastDone == lastTotal; }

  long questions = 0;
  bool answered = false;
  std::size_t lastRows = 0;
  std::size_t lastDone = 0;
  std::size_t lastTotal = 0;
  bool shareFellBack = false;

 private:
  std::function<bool(const WatchingProgress&)> stop_;
};

// Ten three-way games (59049 cases) against a few random rows: the patterns are sorted in runs
// that are merged twice over, and the table still equals the plain one.
TEST(WinTable, ManyCasesAreSortedAsThePlainAlgorithmSortsThem) {
  std::vector<std::string> tendencies(10, "531");
  tendencies.push_back("100");
  Workspace ws = PlanWorkspace(tendencies);
  std::mt19937 random(4711);
  for (int i = 0; i < 20; ++i) {
    std::vector<std::uint8_t> row(11, 1);
    for (int g = 0; g < 10; ++g) row[static_cast<std::size_t>(g)] = random() % 3;
    ws.system.Append(row);
  }
  Workspace plain = ws;
  WatchingProgress progress;
  WinTableResult result;
  ASSERT_TRUE(RunWinTable(ws, kAllCases, {}, progress, result));
  const WinTableResult expected = reference::RunWinTable(plain, kAllCases, {});
  EXPECT_EQ(result.caseCount, 59049);
  EXPECT_EQ(result.lines, expected.lines);
  EXPECT_EQ(result.percent, expected.percent);
  // The progress window saw the walk move up to its end, and the rows of the system.
  EXPECT_GT(progress.questions, 2);
  EXPECT_FALSE(progress.shareFellBack);
  EXPECT_EQ(progress.lastTotal, 59049u);
  EXPECT_EQ(progress.lastRows, 20u);
}

// "Abbruch" during the walk or while the patterns are sorted: no lines and no percentages that
// could pass for the whole table; rows the rank-1 rule added so far stay, with their message.
TEST(WinTable, AnAbortedRunLeavesNoTable) {
  struct Stop {
    const char* when;
    std::function<bool(const WatchingProgress&)> stop;
    bool rank1;
    bool walkComplete;
  };
  auto third = [](const WatchingProgress& p) { return p.questions == 3; };
  auto afterWalk = [](const WatchingProgress& p) { return p.WalkDone(); };
  const Stop stops[] = {
      {"during the walk", third, false, false},
      {"during the walk, rows added", third, true, false},
      {"while sorting", afterWalk, false, true},
  };
  for (const Stop& stop : stops) {
    SCOPED_TRACE(stop.when);
    Workspace ws = ThreeWayWorkspace();
    ws.system.Append(std::vector<std::uint8_t>(11, 1));
    TuningSettings tuning;
    tuning.rank1 = stop.rank1;
    WatchingProgress progress(stop.stop);
    WinTableResult result;
    ASSERT_TRUE(RunWinTable(ws, kAllCases, tuning, progress, result));
    EXPECT_TRUE(result.aborted);
    EXPECT_TRUE(result.lines.empty());
    EXPECT_EQ(result.percent, (std::array<double, 5>{}));
    EXPECT_EQ(result.caseCount == 177147, stop.walkComplete) << result.caseCount;
    EXPECT_EQ(ws.system.Size(), 1 + result.rowsAdded);
    EXPECT_EQ(result.message.has_value(), stop.rank1);
    // Every case walked but the base row, which the system holds, became a row.
    if (stop.rank1) {
      EXPECT_EQ(result.rowsAdded + 1, static_cast<std::size_t>(result.caseCount));
    }
  }
}

// A stopped search lists nothing, a stopped elimination removes nothing.
TEST(WinTable, AnAbortedSearchOrEliminationChangesNothing) {
  Workspace ws = ThreeWayWorkspace();
  ws.system.Append(std::vector<std::uint8_t>(11, 1));
  ws.system.Append(std::vector<std::uint8_t>(11, 2));
  const TipSystem before = ws.system;
  auto third = [](const WatchingProgress& p) { return p.questions == 3; };

  WatchingProgress searching(third);
  FoundCases found;
  ASSERT_TRUE(SearchCases(ws, kAllCases, {0, 0, 0, 0, 0}, searching, found));
  EXPECT_TRUE(found.aborted);
  EXPECT_TRUE(found.cases.empty());

  WatchingProgress eliminating(third);
  EliminationResult eliminated;
  ASSERT_TRUE(EliminateFromRank(ws, kAllCases, 5, eliminating, eliminated));
  EXPECT_TRUE(eliminated.aborted);
  EXPECT_EQ(eliminated.removed, 0u);
  EXPECT_FALSE(eliminated.message);
  EXPECT_EQ(ws.system, before);

  // Unstopped, the same elimination takes both rows: every row is a case.
  WatchingProgress going;
  ASSERT_TRUE(EliminateFromRank(ws, kAllCases, 5, going, eliminated));
  EXPECT_FALSE(eliminated.aborted);
  EXPECT_EQ(eliminated.removed, 2u);
}

}  // namespace
}  // namespace sorvanta

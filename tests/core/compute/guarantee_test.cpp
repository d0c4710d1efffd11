#include "core/compute/guarantee.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "core/compute/expansion.h"
#include "tests/core/compute/compute_test_support.h"
#include "tests/reference/compute_reference.h"

namespace sorvanta {
namespace {

std::string Reduce(TipSystem system, int d) {
  test::RecordingProgress progress;
  ReduceToGuarantee(system, d, progress);
  return test::Rows(system);
}

// A failed comparison of systems, as the ones below, shows the rows as digits.
TEST(SystemPrinting, RowsAsDigits) {
  EXPECT_EQ(testing::PrintToString(test::System({"10211020120", "11111111111"})),
            "2 rows of 11 games: 10211020120 11111111111");
  EXPECT_EQ(testing::PrintToString(TipSystem(12)), "0 rows of 12 games");
  const std::string many = testing::PrintToString(test::NumberedRows(41, 11));
  EXPECT_EQ(many.substr(0, 30), "41 rows of 11 games: 000000000");
  EXPECT_EQ(many.substr(many.size() - 16), " 01110000000 ...");  // the 40th: 39, lowest digit first
}

TEST(ReduceToGuarantee, SmallCases) {
  EXPECT_EQ(Reduce(test::System({"11111111111"}), 1), "11111111111");
  // The second lies within 1 of the first and replaces it; the third is far from both.
  EXPECT_EQ(Reduce(test::System({"11111111111", "11111111110", "22222222222"}), 1),
            "11111111110 22222222222");
  // Pairwise far apart: front, back, front, back.
  EXPECT_EQ(Reduce(test::System({"00000000000", "11111111111", "22222222222", "00000111111"}), 2),
            "00000000000 00000111111 11111111111 22222222222");
  // Two candidates: both are covered, and nothing beyond the last is read.
  EXPECT_EQ(Reduce(test::System({"00000000000", "22222222222"}), 1), "00000000000 22222222222");
  EXPECT_EQ(Reduce(test::System({"00000000000", "00000000002"}), 1), "00000000002");
  EXPECT_EQ(Reduce(TipSystem(11), 1), "");
}

TEST(ReduceToGuarantee, AbortKeepsTheRowsChosenSoFar) {
  std::vector<std::string> tendencies(8, "321");
  tendencies.resize(11, "100");
  TipPlan plan = test::PlanFromTendencies(tendencies);
  test::IntoTendencyOrder(plan, 11);
  TipSystem full = reference::ExpansionOrder(plan, 11);

  TipSystem entered = full;
  test::RecordingProgress alreadyAborted(0);
  EXPECT_TRUE(ReduceToGuarantee(entered, 1, alreadyAborted));
  EXPECT_TRUE(entered.Empty());

  for (long after : {1L, 2L, 17L, 500L, 3000L}) {
    TipSystem fast = full;
    test::RecordingProgress fastProgress(after);
    EXPECT_TRUE(ReduceToGuarantee(fast, 1, fastProgress));
    test::RecordingProgress plainProgress(after);
    EXPECT_EQ(fast, reference::ReduceToGuarantee(full, 1, plainProgress)) << after;
    EXPECT_EQ(fastProgress.reports, plainProgress.reports);
  }
}

// Also records the share of the work the bar shows.
class ShareRecordingProgress : public test::RecordingProgress {
 public:
  using RecordingProgress::RecordingProgress;
  void Advance(std::size_t done, std::size_t total) override { shares.emplace_back(done, total); }
  std::vector<std::pair<std::size_t, std::size_t>> shares;
};

// The bar starts afresh at 0, never runs back, moves in small steps and is full exactly when
// the run was not aborted: for odd and even counts, at the ends and through the middle.
TEST(ReduceToGuarantee, AdvancesTheBarOverTheCandidates) {
  std::vector<std::string> tendencies(8, "321");
  tendencies.resize(11, "100");
  TipPlan plan = test::PlanFromTendencies(tendencies);
  test::IntoTendencyOrder(plan, 11);
  const TipSystem full = reference::ExpansionOrder(plan, 11);
  TipSystem even = full;
  std::vector<bool> dropFirst(full.Size());
  dropFirst[0] = true;
  even.RemoveMarked(dropFirst);
  struct Case {
    TipSystem candidates;
    int d;
    long abortAfter;
  };
  const Case cases[] = {{TipSystem(11), 1, -1},
                        {test::System({"11111111111"}), 1, -1},
                        {test::System({"00000000000", "22222222222"}), 1, -1},
                        {test::System({"00000000000", "11111111111", "22222222222"}), 1, -1},
                        {full, 1, -1},
                        {even, 3, -1},
                        {full, 1, 17}};
  for (const Case& c : cases) {
    const std::size_t n = c.candidates.Size();
    SCOPED_TRACE(testing::Message() << "n " << n << " d " << c.d << " abort " << c.abortAfter);
    TipSystem system = c.candidates;
    ShareRecordingProgress progress(c.abortAfter);
    const bool aborted = ReduceToGuarantee(system, c.d, progress);
    ASSERT_EQ(aborted, c.abortAfter >= 0);
    ASSERT_FALSE(progress.shares.empty());
    EXPECT_EQ(progress.shares.front(), std::make_pair(std::size_t{0}, n));
    std::size_t biggestStep = 0;
    for (std::size_t i = 0; i < progress.shares.size(); ++i) {
      EXPECT_EQ(progress.shares[i].second, n) << i;
      if (i == 0) continue;
      ASSERT_GE(progress.shares[i].first, progress.shares[i - 1].first) << i;
      biggestStep = std::max(biggestStep, progress.shares[i].first - progress.shares[i - 1].first);
    }
    EXPECT_LE(biggestStep, std::max<std::size_t>(1, n / 100));
    if (aborted) {
      EXPECT_LT(progress.shares.back().first, n);
    } else {
      EXPECT_EQ(progress.shares.back(), std::make_pair(n, n));
    }
  }
}

// Distances are kept exactly only up to 2d + 2; a replacement asked about a larger radius, for a
// candidate at least that far from every chosen row, is answered by looking through the chosen
// rows. Here, with d = 1 (exact up to 4): A and B are chosen first; R's neighbours p1..p4 are
// taken in turn at radii 2, 3, 4 and 5, the last two with no chosen row within range (A lies 6
// away, B 10); p5 is not, A lying within 6; so p4 replaces R.
TEST(ReduceToGuarantee, RadiiBeyondTheExactDistancesLookThroughTheChosenRows) {
  const TipSystem candidates = test::System({
      "00000000000",  // A
      "22222000000",  // R
      "22222100000",  // p1
      "22222010000",  // p2
      "22222001000",  // p3
      "22222000100",  // p4
      "22222000010",  // p5
      "11111111111",  // B
  });
  const TipSystem expected =
      test::System({"00000000000", "11111111111", "22222000100", "22222000010", "22222100000",
                    "22222001000", "22222010000"});
  EXPECT_EQ(Reduce(candidates, 1), test::Rows(expected));
  NoProgress none;
  EXPECT_EQ(reference::ReduceToGuarantee(candidates, 1, none), expected);
}

// The same on every distance, with the plain algorithm as the judge: A (all 0) first and B last,
// between them, in seeded orders, R (all 2) and the rows that differ from it by 1s in games
// 1..d+3; B holds 1 there and 0 elsewhere. A and B are chosen first, and R's neighbours lie
// beyond the exact distances from both, some within the radius asked and some not.
TEST(ReduceToGuarantee, AgreesWithThePlainAlgorithmBeyondTheExactDistances) {
  std::mt19937 random(1515);
  for (int d = 1; d <= 4; ++d) {
    const int games = d == 4 ? 12 : 11;  // R lies farther than 2d + 2 from A and B
    const int changeable = d + 3;
    std::vector<std::vector<std::uint8_t>> middle;
    for (int ones = 0; ones < (1 << changeable); ++ones) {
      std::vector<std::uint8_t> row(static_cast<std::size_t>(games), 2);
      for (int g = 0; g < changeable; ++g) {
        if ((ones >> g) & 1) row[static_cast<std::size_t>(g)] = 1;
      }
      middle.push_back(row);
    }
    std::vector<std::uint8_t> b(static_cast<std::size_t>(games), 0);
    std::fill_n(b.begin(), changeable, 1);
    for (int order = 0; order < 3; ++order) {
      SCOPED_TRACE(testing::Message() << "d " << d << " order " << order);
      if (order > 0) std::shuffle(middle.begin() + 1, middle.end(), random);
      TipSystem candidates(games);
      candidates.Append(std::vector<std::uint8_t>(static_cast<std::size_t>(games), 0));
      for (const auto& row : middle) candidates.Append(row);
      candidates.Append(b);
      TipSystem fast = candidates;
      test::RecordingProgress progress;
      ASSERT_FALSE(ReduceToGuarantee(fast, d, progress));
      NoProgress none;
      EXPECT_EQ(fast, reference::ReduceToGuarantee(candidates, d, none));
    }
  }
}

// Every cover the reduction chooses keeps the guarantee, and equals the plain algorithm's rows
// and order: on random plans, random filtering and every distance.
TEST(ReduceToGuarantee, AgreesWithThePlainAlgorithm) {
  std::mt19937 random(4242);
  for (int trial = 0; trial < 400; ++trial) {
    const int games = 11 + trial % 4;
    // Mostly small spaces, now and then one of 6561 points.
    const bool large = trial % 100 == 0;
    const TipPlan plan = large ? test::RandomPlan(random, games, 8, 8)
                               : test::RandomPlan(random, games, 3 + static_cast<int>(random() % 4),
                                                  static_cast<int>(random() % 5));
    TipSystem candidates = reference::ExpansionOrder(plan, games);
    // Thin at random, as filters would.
    const unsigned keep = 50 + random() % 51;
    candidates.RemoveIf([&](auto) { return random() % 100 >= keep; });
    if (trial % 5 == 0) {  // a system that was appended twice holds every row twice
      TipSystem twice = candidates;
      twice.AppendRows(candidates.Bytes());
      candidates = twice;
    }
    const int d = 1 + trial % 4;
    TipSystem fast = candidates;
    test::RecordingProgress progress;
    ASSERT_FALSE(ReduceToGuarantee(fast, d, progress));
    NoProgress none;
    ASSERT_EQ(fast, reference::ReduceToGuarantee(candidates, d, none))
        << "trial " << trial << " d " << d << " n " << candidates.Size();
    for (std::size_t i = 0; i < candidates.Size(); ++i) {
      bool covered = false;
      for (std::size_t j = 0; j < fast.Size() && !covered; ++j) {
        covered = RowDistance(candidates.Row(i), fast.Row(j)) <= d;
      }
      ASSERT_TRUE(covered) << "trial " << trial << " row " << i;
    }
  }
}

}  // namespace
}  // namespace sorvanta

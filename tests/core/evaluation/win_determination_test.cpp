/*
 * Tests how a tip system is scored against a result row: rows tallied by their number of wrong
 * games, numbered detail lines per coupon place, odds and percent texts for a complete result, and
 * result rows kept per game count. The helpers turn digit strings into rows and systems so each
 * case reads as text. An open game, written ?, never counts as wrong. A result whose length
 * differs from the system's game count is refused with a status message.
 */
#include "core/evaluation/win_determination.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace sorvanta {
namespace {

// "10211020120" -> {1,0,2,1,1,0,2,0,1,2,0}; "?" is an open result.
std::vector<std::uint8_t> Row(const std::string& digits) {
  std::vector<std::uint8_t> row;
  // Subtracting '0' maps the digits to results 0 to 2, so the strings hold only 0, 1, 2 and ?.
  for (char c : digits)
    row.push_back(c == '?' ? kUnknownResult : static_cast<std::uint8_t>(c - '0'));
  return row;
}

TipSystem System(const std::vector<std::string>& rows) {
  // The game count comes from the first string, so the list must not be empty and every string
  // should have that length.
  TipSystem system(static_cast<int>(rows.front().size()));
  for (const auto& r : rows) system.Append(Row(r));
  return system;
}

TEST(WinDetermination, CountsRowsByWrongGamesOfTheKnownResults) {
  const TipSystem system = System(
      {"11111111111", "11111111112", "22222222222", "11111111110", "01111111111", "11111111111"});
  struct Case {
    const char* result;
    std::vector<std::size_t> tally;
  };
  // Against all ones, rows 1 and 6 have no wrong game, rows 2, 4 and 5 have one each, and the
  // all-twos row has eleven, giving tally[0] = 2, tally[1] = 3 and tally[11] = 1.
  const Case cases[] = {
      // Nothing known: every row is right.
      {"???????????", {6, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
      {"11111111111", {2, 3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1}},
      // An open game never counts as wrong.
      {"?111111111?", {5, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0}},
      {"22222222222", {1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 4}},
  };
  for (const Case& c : cases) {
    WinEvaluation wins;
    // The 12 is the number of rows per coupon place, as the S and R fields in the next test show.
    ASSERT_TRUE(EvaluateWins(system, Row(c.result), 12, false, FilterSettings{}, wins));
    EXPECT_EQ(wins.tally, c.tally) << c.result;
    EXPECT_EQ(wins.complete, std::string(c.result).find('?') == std::string::npos) << c.result;
  }

  WinEvaluation empty;
  // An empty system still gets twelve zero slots, one for each wrong-game count from 0 to 11.
  ASSERT_TRUE(EvaluateWins(TipSystem(11), Row("10210210210"), 12, true, FilterSettings{}, empty));
  EXPECT_EQ(empty.tally, std::vector<std::size_t>(12, 0));
}

TEST(WinDetermination, DetailLinesPadTheNumberAndNameTheCouponPlace) {
  TipSystem system(11);
  for (int i = 0; i < 100; ++i) system.Append(Row(i == 6 ? "10210210210" : "11111111111"));
  WinEvaluation wins;
  ASSERT_TRUE(EvaluateWins(system, Row("11111111111"), 12, true, FilterSettings{}, wins));
  ASSERT_EQ(wins.details.size(), 11u);
  // The detail lists are indexed by wrong-game count, and 99 of the 100 rows match all eleven
  // games.
  ASSERT_EQ(wins.details[0].size(), 99u);
  EXPECT_EQ(wins.details[0][0], "  1: 1 1 1 1 1 1 1 1 1 1 1 S:1 R:1");
  EXPECT_EQ(wins.details[0][10], " 12: 1 1 1 1 1 1 1 1 1 1 1 S:1 R:12");
  EXPECT_EQ(wins.details[0][11], " 13: 1 1 1 1 1 1 1 1 1 1 1 S:2 R:1");
  // Row 100 with 12 rows per coupon: (100 - 1) / 12 = 8 gives S:9 and 99 % 12 + 1 = 4 gives R:4,
  // with the number padded to three characters.
  EXPECT_EQ(wins.details[0][98], "100: 1 1 1 1 1 1 1 1 1 1 1 S:9 R:4");
  ASSERT_EQ(wins.details[7].size(), 1u);
  // Row 7 matches the ones only in games 1, 4, 7 and 10, so it falls in the list for seven wrong
  // games.
  EXPECT_EQ(wins.details[7][0], "  7: 1 0 2 1 0 2 1 0 2 1 0 S:1 R:7");

  // Other coupon sizes; rows with every game wrong have no list.
  EXPECT_EQ(DetailLine(Row("2222222222222"), 13, 2, 6), "13: 2 2 2 2 2 2 2 2 2 2 2 2 2 S:3 R:1");
  // The arguments are row, number, pad width and rows per coupon, so 20 with 10 rows per coupon
  // gives S:2 R:10.
  EXPECT_EQ(DetailLine(Row("00000000000"), 20, 2, 10), "20: 0 0 0 0 0 0 0 0 0 0 0 S:2 R:10");
  WinEvaluation allWrong;
  ASSERT_TRUE(EvaluateWins(System({"22222222222"}), Row("11111111111"), 12, true, FilterSettings{},
                           allWrong));
  EXPECT_EQ(allWrong.tally[11], 1u);
  // Eleven wrong games has a tally slot, but no detail list ever holds it.
  for (const auto& list : allWrong.details) EXPECT_TRUE(list.empty());

  WinEvaluation withoutDetails;
  ASSERT_TRUE(
      EvaluateWins(system, Row("11111111111"), 12, false, FilterSettings{}, withoutDetails));
  for (const auto& list : withoutDetails.details) EXPECT_TRUE(list.empty());
}

TEST(WinDetermination, OddsAndPercentOfACompleteResult) {
  FilterSettings f;
  for (int g = 1; g <= kMaxGames; ++g) {
    f.odds.Value(g, 1) = 1.1;
    f.odds.Value(g, 0) = 3.0;
    f.percent[0].Value(g, 1) = 12.345678;
    f.percent[1].Value(g, 1) = 100.0 / 3;
    f.percent[2].Value(g, 0) = 50.0;
  }
  struct Case {
    const char* result;
    const char* odds;
    std::array<const char*, 5> percent;
  };
  // The texts use a decimal comma. Percent tables 3 and 4 are never set and read 0. Table 2 only
  // has a value for result 0, so it shows 50 only for the all-zero result.
  const Case cases[] = {
      // 1.1^11 = 2.8531167..., six significant digits.
      {"11111111111", "2,85312", {"12,346", "33,333", "0", "0", "0"}},
      // 14 games: seven digits. 1.1^14 = 3.7974983...
      {"11111111111111", "3,797498", {"12,346", "33,333", "0", "0", "0"}},
      // 3^13 = 1594323 needs seven digits: general format switches to the exponent.
      {"0000000000000", "1,59432e+06", {"0", "0", "50", "0", "0"}},
  };
  for (const Case& c : cases) {
    WinEvaluation wins;
    const std::string result = c.result;
    ASSERT_TRUE(
        EvaluateWins(TipSystem(static_cast<int>(result.size())), Row(result), 12, false, f, wins));
    ASSERT_TRUE(wins.complete);
    EXPECT_EQ(wins.oddsText, c.odds) << result;
    for (std::size_t k = 0; k < 5; ++k) EXPECT_EQ(wins.percentTexts[k], c.percent[k]) << result;
  }
  WinEvaluation open;
  ASSERT_TRUE(EvaluateWins(TipSystem(11), Row("1111111111?"), 12, false, f, open));
  EXPECT_FALSE(open.complete);
  // With one game still open, no odds text is produced.
  EXPECT_TRUE(open.oddsText.empty());
}

TEST(WinDetermination, ResultRowsPerGameCountAndTheirLabels) {
  ResultRows results;
  EXPECT_EQ(results.For(11).size(), 11u);
  EXPECT_EQ(results.For(14).size(), 14u);
  results.For(11)[0] = 2;
  results.For(13)[12] = 0;
  // Each game count keeps its own row, sized to that count.
  EXPECT_EQ(results.For(11)[0], 2);  // kept while another game count is current
  EXPECT_EQ(results.For(13)[12], 0);
  // Entries that were never written read as unknown.
  EXPECT_EQ(results.For(12)[0], kUnknownResult);
  results.Reset();
  EXPECT_FALSE(ResultComplete(results.For(11)));
  EXPECT_EQ(results.For(11)[0], kUnknownResult);

  EXPECT_EQ(ResultText(kUnknownResult), "?");
  EXPECT_EQ(ResultText(0), "0");
  EXPECT_EQ(ResultFromText("?"), kUnknownResult);
  EXPECT_EQ(ResultFromText("2"), 2);
  EXPECT_EQ(ResultFromText(""), kUnknownResult);
}

TEST(WinDetermination, RowsOfAnotherGameCountAreRefused) {
  WinEvaluation wins;
  const Status s = EvaluateWins(System({"11111111111"}), Row("1111111111111"), 12, false,
                                FilterSettings{}, wins);
  // A 13-game result against an 11-game system fails, and the Status converts to false while
  // carrying the text and caption.
  ASSERT_FALSE(s);
  EXPECT_EQ(s.message().text, "Spielezahlen stimmen nicht überein");
  EXPECT_EQ(s.message().caption, "Problem");
}

}  // namespace
}  // namespace sorvanta

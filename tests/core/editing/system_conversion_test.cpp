#include "core/editing/system_conversion.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/workspace/workspace.h"
#include "tests/system_support.h"

namespace sorvanta {
namespace {

using test::Rows;
using test::System;

// Columns of the count table: 1 = sign 1, 2 = sign 0, 3 = sign 2.
constexpr int kOne = 1;
constexpr int kDraw = 2;
constexpr int kTwo = 3;

TEST(SystemConversion, DragsChangeEveryRowAtOnce) {
  const std::vector<std::string> rows = {"00001000000", "11112111111", "22221222222",
                                         "01201201201"};
  struct Case {
    const char* what;
    ConversionMode mode;
    TableCell press;
    TableCell release;
    const char* expected;
  };
  const Case cases[] = {
      {"swap 1 and 2 at game 5",
       ConversionMode::SwapTips,
       {kOne, 5},
       {kTwo, 5},
       "00002000000 11111111111 22222222222 01202201201"},
      {"move 0 to 1 at game 2",
       ConversionMode::MoveTip,
       {kDraw, 2},
       {kOne, 2},
       "01001000000 11112111111 22221222222 01201201201"},
      {"move 1 to 2 at game 1, twos stay",
       ConversionMode::MoveTip,
       {kOne, 1},
       {kTwo, 1},
       "00001000000 21112111111 22221222222 01201201201"},
      {"swap the first and last game",
       ConversionMode::SwapGames,
       {kOne, 1},
       {kDraw, 11},
       "00001000000 11112111111 22221222222 11201201200"},
      // Tip modes need one line; drags off the signs or the games change nothing.
      {"tips on two lines", ConversionMode::SwapTips, {kOne, 1}, {kTwo, 2}, nullptr},
      {"header line", ConversionMode::SwapTips, {kOne, 0}, {kTwo, 0}, nullptr},
      {"game number column", ConversionMode::SwapGames, {0, 1}, {0, 3}, nullptr},
      {"below the table", ConversionMode::SwapGames, {kOne, 1}, {kOne, 12}, nullptr},
      {"right of the table", ConversionMode::MoveTip, {kOne, 1}, {4, 1}, nullptr},
  };
  for (const Case& c : cases) {
    TipSystem system = System(rows);
    const std::string before = Rows(system);
    ASSERT_TRUE(ApplyTableDrag(system, 11, c.mode, c.press, c.release)) << c.what;
    EXPECT_EQ(Rows(system), c.expected ? c.expected : before) << c.what;
  }

  // Swapping two games twice restores the system.
  TipSystem system = System(rows);
  for (int i = 0; i < 2; ++i) {
    ASSERT_TRUE(ApplyTableDrag(system, 11, ConversionMode::SwapGames, {kOne, 3}, {kTwo, 7}));
  }
  EXPECT_EQ(system, System(rows));

  const Status s = ApplyTableDrag(system, 12, ConversionMode::SwapGames, {kOne, 1}, {kOne, 2});
  ASSERT_FALSE(s);
  EXPECT_EQ(s.message().text, "Spielezahlen stimmen nicht überein");
  EXPECT_EQ(system, System(rows));
}

TEST(SystemConversion, RebuildListsFillTheLinesOfTheNewGrid) {
  EXPECT_EQ(RebuildItems(11).size(), 15u);
  EXPECT_EQ(RebuildItems(11)[0], "leer");
  EXPECT_EQ(RebuildItems(11)[3], "Aktuelles Spiel 3");
  EXPECT_EQ(RebuildItems(11)[11], "Aktuelles Spiel 11");
  EXPECT_EQ(RebuildItems(11)[12], "0");
  EXPECT_EQ(RebuildItems(11)[14], "2");

  const TipSystem current = System({"10211020120", "01201201201", "22222222222"});
  SystemRebuild rebuild(11);
  ASSERT_EQ(rebuild.columns.size(), 1u);

  // A sign fills only the columns there are.
  ASSERT_TRUE(ChooseRebuildItem(rebuild, current, 2, 13));
  EXPECT_EQ(rebuild.columns[0][1], "1");
  // Game 3 of each row into line 1; the grid grows to the rows of the system.
  ASSERT_TRUE(ChooseRebuildItem(rebuild, current, 1, 3));
  ASSERT_EQ(rebuild.columns.size(), 3u);
  EXPECT_EQ(rebuild.fillCounts[0], 3u);
  EXPECT_EQ(rebuild.chosen[0], 3);
  EXPECT_EQ(rebuild.columns[0][0], "2");
  EXPECT_EQ(rebuild.columns[1][0], "2");
  EXPECT_EQ(rebuild.columns[2][0], "2");
  EXPECT_EQ(rebuild.columns[1][1], "");  // the new columns start empty
  ASSERT_TRUE(ChooseRebuildItem(rebuild, current, 4, 12));
  EXPECT_EQ(rebuild.columns[2][3], "0");
  // "leer" empties the line, and the grid shrinks to the largest fill count, never below one.
  ASSERT_TRUE(ChooseRebuildItem(rebuild, current, 1, 0));
  ASSERT_EQ(rebuild.columns.size(), 1u);
  EXPECT_EQ(rebuild.columns[0][0], "");
  EXPECT_EQ(rebuild.columns[0][3], "0");
}

TEST(SystemConversion, TakingOverTheRebuild) {
  const TipSystem current = System({"10211020120", "01201201201", "22222222222"});
  Workspace ws;
  ws.system = current;

  // "-->" and take over: the system stays as it was.
  SystemRebuild rebuild(11);
  ASSERT_TRUE(CopyCurrentSystem(rebuild, ws.system));
  EXPECT_FALSE(TakeOverRebuild(ws, rebuild).has_value());
  EXPECT_EQ(ws.system, current);
  EXPECT_EQ(rebuild.columns.size(), 1u);  // back to one empty column, every list "leer"
  EXPECT_EQ(rebuild.columns[0], std::vector<std::string>(11));
  EXPECT_EQ(rebuild.chosen, std::vector<int>(11, 0));
  EXPECT_EQ(rebuild.fillCounts, std::vector<std::size_t>(11, 0));

  // Game 1 for every game: each row repeats its former game 1 tip.
  for (int g = 1; g <= 11; ++g) ASSERT_TRUE(ChooseRebuildItem(rebuild, ws.system, g, 1));
  EXPECT_FALSE(TakeOverRebuild(ws, rebuild).has_value());
  EXPECT_EQ(Rows(ws.system), "11111111111 00000000000 22222222222");

  // Right after opening: one empty column, so an empty system and the message for one row.
  std::optional<Message> message = TakeOverRebuild(ws, rebuild);
  ASSERT_TRUE(message.has_value());
  EXPECT_EQ(message->text, "Eine Reihe war unvollständig und wird nicht mit übernommen");
  EXPECT_TRUE(ws.system.Empty());

  // Several incomplete columns: one message for all of them.
  ws.system = current;
  ASSERT_TRUE(ChooseRebuildItem(rebuild, ws.system, 1, 1));
  message = TakeOverRebuild(ws, rebuild);
  ASSERT_TRUE(message.has_value());
  EXPECT_EQ(message->text, "Einige Reihen waren unvollständig und wurden nicht mit übernommen");
  EXPECT_EQ(message->caption, "Problem");
  EXPECT_TRUE(ws.system.Empty());

  // The current system must fit the game count before its games are copied.
  ws.gameCount = 12;
  SystemRebuild twelve(12);
  ASSERT_FALSE(ChooseRebuildItem(twelve, current, 1, 1));
  ASSERT_FALSE(CopyCurrentSystem(twelve, current));
}

}  // namespace
}  // namespace sorvanta

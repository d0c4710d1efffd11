/*
 * Tests the workspace model: the defaults of a fresh Workspace, how a data directory setting is
 * made into a prefix for the work file names, and what NewPlan resets. A fresh model has 11 games,
 * 12 rows per coupon and each work file name appended to the given directory. NewPlan resets the
 * plan, the system and most filters, and keeps the game count, the odds filter, the foreign system
 * and the ratio conditions.
 */
#include "core/workspace/workspace.h"

#include <gtest/gtest.h>

namespace sorvanta {
namespace {

TEST(Workspace, FreshModel) {
  // The directory is put in front of each file name as given, so it has to end with a slash.
  const Workspace ws("/daten/");
  EXPECT_EQ(ws.gameCount, 11);
  EXPECT_EQ(ws.StatusLine(), "Es Fehlen noch Tips");
  EXPECT_TRUE(ws.system.Empty());
  EXPECT_TRUE(ws.foreign.Empty());
  EXPECT_TRUE(ws.planStream.empty());
  EXPECT_EQ(ws.rowsPerCoupon, 12);
  EXPECT_FALSE(ws.modified);
  EXPECT_EQ(ws.files.plan, "/daten/AKTUELLEWOCHE.TTD");
  EXPECT_EQ(ws.files.filterGroups, "/daten/aktuellewoche.tbd");
  EXPECT_EQ(ws.files.oddsPercent, "/daten/aktuelleWoche.bld");
  EXPECT_EQ(ws.files.system, "/daten/meintip.prd");
  EXPECT_EQ(ws.files.couponSettings, "/daten/schein.dat");
}

TEST(Workspace, DataDirectoryFromTheSetting) {
  // With no setting the prefix is empty, so the file names stand bare.
  EXPECT_EQ(DataDirectoryFromSetting(std::nullopt), "");
  // A slash is added only when the path lacks one.
  EXPECT_EQ(DataDirectoryFromSetting("/home/tipper/toto"), "/home/tipper/toto/");
  EXPECT_EQ(DataDirectoryFromSetting("/home/tipper/toto/"), "/home/tipper/toto/");
  EXPECT_EQ(WorkFileNames("").plan, "AKTUELLEWOCHE.TTD");
}

TEST(Workspace, NewPlanResetsPlanFiltersAndSystemButNotOddsOrGameCount) {
  Workspace ws;
  ws.gameCount = 13;
  ws.plan[0].entries[0].tendency = 5;
  ws.system.Reset(13);
  ws.system.Append(std::vector<std::uint8_t>(13, 1));
  ws.foreign.Append(std::vector<std::uint8_t>(11, 1));
  ws.filters.odds.active = 1;
  ws.filters.percent[1].active = 1;
  ws.filters.percent[1].values[4] = 3.0;
  ws.filters.globalPercentMinimum = 1;
  ws.filters.groups.resize(3);
  ws.filters.groups[2].blocks.resize(4);
  ws.filters.groups[2].minHitPercent = 2;
  ws.filters.sequenceGroups.resize(2);
  ws.filters.sequenceGroups[1].sequences.resize(2);
  ws.filters.sequenceGroups[1].orLink = 1;
  ws.filters.ratioConditions.push_back({});

  NewPlan(ws);
  EXPECT_EQ(ws.gameCount, 13);
  EXPECT_EQ(ws.plan, DefaultTipPlan());
  EXPECT_EQ(ws.planStream, TipPlanStream(13, DefaultGameRecord()));
  EXPECT_TRUE(ws.system.Empty());
  // The emptied system keeps the 13-game row length.
  EXPECT_EQ(ws.system.RowLength(), 13);
  EXPECT_EQ(ws.foreign.Size(), 1u);  // "Neu" leaves the foreign system alone
  EXPECT_EQ(ws.files.plan, "NEU");
  EXPECT_EQ(ws.planTitle, "RIZIVUR NEU");
  EXPECT_EQ(ws.StatusLine(), "Es Fehlen noch Tips");
  EXPECT_TRUE(ws.modified);
  EXPECT_TRUE(ws.filters.odds.IsActive());
  EXPECT_FALSE(ws.filters.percent[1].IsActive());
  EXPECT_EQ(ws.filters.percent[1].values[4], 0.0);
  EXPECT_EQ(ws.filters.percent[1].upper, 100.0);
  EXPECT_EQ(ws.filters.globalPercentMinimum, 0);
  ASSERT_EQ(ws.filters.groups.size(), 1u);
  // Only one filter group is left; it keeps the former last group's minHitPercent and loses its
  // blocks.
  EXPECT_EQ(ws.filters.groups[0].minHitPercent, 2);  // the former third group
  EXPECT_TRUE(ws.filters.groups[0].blocks.empty());
  ASSERT_EQ(ws.filters.sequenceGroups.size(), 1u);
  EXPECT_TRUE(ws.filters.sequenceGroups[0].sequences.empty());
  // In the same way, the one sequence group left keeps the or-link of the former second group,
  // with its sequences cleared.
  EXPECT_EQ(ws.filters.sequenceGroups[0].orLink, 1);
  EXPECT_EQ(ws.filters.ratioConditions.size(), 1u);  // not cleared by "Neu"
}

}  // namespace
}  // namespace sorvanta

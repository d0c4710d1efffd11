/*
 * Saves and opens plan sets of five files sharing one name: the .TTD plan, .TbD groups, .blD odds,
 * .seq sequences and .tzw sign change bytes. The tests check file sizes, byte-exact round trips,
 * how bytes 4 and 5 of .tzw are read back, and that reading stops at the first bad file while
 * keeping what came before. They also check that a failed save leaves disk and names alone, and
 * that the startup work files are found whatever the case of their names. Further tests cover when
 * a plan needs a name or counts as changed.
 */
#include "core/workspace/plan_set_commands.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <random>

#include "core/files/coupon_settings.h"
#include "core/files/plan_set_format.h"
#include "core/filters/group_lists.h"
#include "core/workspace/filter_commands.h"
#include "core/workspace/plan_commands.h"
#include "core/workspace/workspace.h"
#include "tests/core/files/random_settings.h"
#include "tests/test_support.h"

namespace sorvanta {
namespace {

using test::FileNamesIn;
using test::ReadAll;
using test::TempDir;
using test::WriteAll;

// Game is counted from 1. For each {sign, tendency} pair, the entry of that sign in slot game − 1
// gets the tendency.
void SelectTips(Workspace& ws, int game, std::initializer_list<std::pair<int, int>> tips) {
  for (auto [sign, tendency] : tips) {
    ws.plan[game - 1].EntryOf(static_cast<TipSign>(sign)).tendency =
        static_cast<std::int8_t>(tendency);
  }
}

// Per slot the tendencies of signs 0, 1, 2, whatever order the entries stand in.
std::vector<int> TendenciesBySign(const TipPlan& plan) {
  std::vector<int> out;
  for (const auto& slot : plan) {
    // Three values per slot, so a twelve-game plan gives 36 values.
    for (TipSign sign = 0; sign < 3; ++sign) out.push_back(slot.EntryOf(sign).tendency);
  }
  return out;
}

// A workspace as a user leaves it after an evening: 12 games, groups with blocks, sequences,
// percent filters and odds, every stored setting off its default.
Workspace UsedWorkspace() {
  Workspace ws;
  ws.gameCount = 12;
  // The plan stream is sized for twelve games before tips are set in games 1 to 12.
  ResizePlanStream(ws.planStream, 12);
  for (int g = 1; g <= 12; ++g) SelectTips(ws, g, {{1, 5}});
  // Every game has sign 1. Game 2 adds signs 0 and 2 and game 7 adds sign 2, so the full system
  // has 3 × 2 = 6 rows, the count the opened status line reports.
  SelectTips(ws, 2, {{0, 3}, {2, 1}});
  SelectTips(ws, 7, {{2, 9}});
  for (auto& slot : ws.plan) SortDisplayOrder(slot);  // as the editor leaves them
  // A fixed seed makes the random filter settings the same on every run.
  std::mt19937 random(7);
  ws.filters = test::RandomFilterSettings(random);
  ws.filters.groups.resize(3);
  // Group 1 keeps no blocks, so only groups 0 and 2 add to the .TbD size checked below.
  ws.filters.groups[1].blocks.clear();
  for (auto& g : ws.filters.groups) RebuildBlockList(g);  // keep bounds as a reload leaves them
  for (auto& g : ws.filters.sequenceGroups) RebuildSequenceList(g);
  // Gives min1, max1, min2 and max2 the values 2, 9, 1, 8, with mode 1.
  ws.filters.signChange = {2, 9, 1, 8, 1};
  ws.filters.signChangeOr = true;
  ws.filters.percent = {};
  ws.filters.percent[0].active = 1;
  ws.filters.percent[1].active = 1;
  ws.filters.percent[3].active = 1;
  ws.filters.percent[3].upper = 55.5;
  ws.filters.globalPercentMinimum = 2;  // "2 aus 3"
  return ws;
}

TEST(SavePlanSetAs, WritesTheFiveFilesWithTheirSizes) {
  TempDir dir;
  Workspace ws;
  NewPlan(ws);
  ASSERT_TRUE(SavePlanSetAs(ws, dir.File("woche.TTD")));
  EXPECT_EQ(
      FileNamesIn(dir.Path()),
      (std::vector<std::string>{"woche.TTD", "woche.TbD", "woche.blD", "woche.seq", "woche.tzw"}));
  // Eleven games at 84 bytes each make 924 bytes.
  EXPECT_EQ(ReadAll(dir.File("woche.TTD")).size(), 11u * 84);
  // One group without blocks takes 82 bytes.
  EXPECT_EQ(ReadAll(dir.File("woche.TbD")).size(), 82u);
  EXPECT_EQ(ReadAll(dir.File("woche.seq")).size(), 14u);
  EXPECT_EQ(ReadAll(dir.File("woche.blD")).size(), 2136u);
  EXPECT_EQ(ReadAll(dir.File("woche.tzw")).size(), 14u);
  // A successful save takes the new name as the plan file name and clears modified.
  EXPECT_EQ(ws.files.plan, dir.File("woche.TTD"));
  EXPECT_FALSE(ws.modified);
}

TEST(SavePlanSetAs, NameWithoutExtensionGetsTTD) {
  TempDir dir;
  Workspace ws;
  NewPlan(ws);
  ASSERT_TRUE(SavePlanSetAs(ws, dir.File("samstag")));
  EXPECT_EQ(ws.files.plan, dir.File("samstag.TTD"));
  EXPECT_TRUE(std::filesystem::exists(dir.File("samstag.TbD")));
}

TEST(OpenPlanSet, ReadsBackWhatWasSaved) {
  TempDir dir;
  Workspace saved = UsedWorkspace();
  const std::size_t blocks =
      saved.filters.groups[0].blocks.size() + saved.filters.groups[2].blocks.size();
  ASSERT_TRUE(SavePlanSetAs(saved, dir.File("woche.TTD")));
  // Every group takes 82 bytes and every block a further 48. For example, five blocks in all give
  // 3 × 82 + 48 × 5 = 486 bytes.
  EXPECT_EQ(ReadAll(dir.File("woche.TbD")).size(), 3 * 82 + 48 * blocks);

  Workspace opened;
  ASSERT_TRUE(OpenPlanSet(opened, dir.File("woche.TTD")));
  EXPECT_EQ(opened.gameCount, 12);
  EXPECT_EQ(TendenciesBySign(opened.plan), TendenciesBySign(saved.plan));
  EXPECT_EQ(opened.planStream, saved.planStream);
  EXPECT_EQ(opened.StatusLine(), "VOLLSYSTEM: 6 Reihen");
  EXPECT_EQ(opened.planTitle, "RIZIVUR: " + dir.File("woche.TTD"));
  EXPECT_EQ(opened.filters.groups, saved.filters.groups);
  EXPECT_EQ(opened.filters.sequenceGroups, saved.filters.sequenceGroups);
  EXPECT_EQ(opened.filters.odds, saved.filters.odds);
  EXPECT_EQ(opened.filters.percent, saved.filters.percent);
  EXPECT_EQ(opened.filters.seqRepeat, saved.filters.seqRepeat);
  EXPECT_TRUE(opened.filters.signChangeOr);
  EXPECT_EQ(opened.filters.signChange, (TSignChangeSettings{2, 9, 1, 8, 1}));
  EXPECT_EQ(opened.filters.globalPercentMinimum, 2);  // "2 aus 3" stays "2 aus 3"
  // The central maximum follows the twelve games read from the plan.
  EXPECT_EQ(opened.centralMax, 12);
  EXPECT_EQ(opened.filters.currentGroup, 2u);

  // Saving the opened set again gives the same bytes.
  TempDir again;
  // Saving the opened set into another folder must reproduce every one of the five files byte for
  // byte.
  ASSERT_TRUE(SavePlanSetAs(opened, again.File("woche.TTD")));
  for (const char* name : {"woche.TTD", "woche.TbD", "woche.blD", "woche.seq", "woche.tzw"}) {
    EXPECT_EQ(ReadAll(again.File(name)), ReadAll(dir.File(name))) << name;
  }
}

TEST(OpenPlanSet, OderBoxSurvivesAGuaranteeComputation) {
  struct Case {
    bool oder;
    std::uint8_t mode;  // as a guarantee computation leaves it
    bool reopenedOder;
    std::uint8_t reopenedMode;
  };
  // A set box always comes back set with mode 1, whatever mode was saved. A clear box always comes
  // back clear with mode 0.
  const Case cases[] = {
      {true, 2, true, 1}, {true, 0, true, 1}, {false, 1, false, 0}, {false, 0, false, 0}};
  for (const auto& c : cases) {
    TempDir dir;
    Workspace ws;
    NewPlan(ws);
    ws.filters.signChangeOr = c.oder;
    ws.filters.signChange.mode = c.mode;
    ASSERT_TRUE(SavePlanSetAs(ws, dir.File("w.TTD")));
    Workspace opened;
    ASSERT_TRUE(OpenPlanSet(opened, dir.File("w.TTD")));
    EXPECT_EQ(opened.filters.signChangeOr, c.reopenedOder);
    EXPECT_EQ(opened.filters.signChange.mode, c.reopenedMode);
  }
  // A file written before keeps reading as it did: byte 4 = 2 is mode 2 with the box clear.
  TempDir dir;
  Workspace ws;
  NewPlan(ws);
  ASSERT_TRUE(SavePlanSetAs(ws, dir.File("w.TTD")));
  auto tzw = ReadAll(dir.File("w.tzw"));
  // Byte 4 is written directly to mimic a file holding mode 2.
  tzw[4] = 2;
  WriteAll(dir.File("w.tzw"), tzw);
  Workspace opened;
  ASSERT_TRUE(OpenPlanSet(opened, dir.File("w.TTD")));
  EXPECT_FALSE(opened.filters.signChangeOr);
  EXPECT_EQ(opened.filters.signChange.mode, 2);
}

TEST(OpenPlanSet, StoredPercentMinimumIsKeptUpToTheActiveCount) {
  struct Case {
    std::uint8_t stored;
    int expected;
  };
  // Byte 5 is kept up to the three active percent filters and cut down above them. For example, 4
  // and 255 both read as 3.
  for (const Case c : {Case{0, 0}, Case{2, 2}, Case{3, 3}, Case{4, 3}, Case{255, 3}}) {
    TempDir dir;
    Workspace ws = UsedWorkspace();  // three active percent filters
    ASSERT_TRUE(SavePlanSetAs(ws, dir.File("w.TTD")));
    auto tzw = ReadAll(dir.File("w.tzw"));
    tzw[5] = c.stored;
    WriteAll(dir.File("w.tzw"), tzw);
    Workspace opened;
    ASSERT_TRUE(OpenPlanSet(opened, dir.File("w.TTD")));
    EXPECT_EQ(opened.filters.globalPercentMinimum, c.expected) << int{c.stored};
  }
  // Without byte 5 the minimum is the active count.
  TempDir dir;
  Workspace ws = UsedWorkspace();
  ASSERT_TRUE(SavePlanSetAs(ws, dir.File("w.TTD")));
  auto tzw = ReadAll(dir.File("w.tzw"));
  // Cutting the file to five bytes drops byte 5 and everything after it.
  tzw.resize(5);
  WriteAll(dir.File("w.tzw"), tzw);
  Workspace opened;
  // Setting this before the open shows whether reading changes it.
  opened.filters.seqRepeat.on = true;
  ASSERT_TRUE(OpenPlanSet(opened, dir.File("w.TTD")));
  EXPECT_EQ(opened.filters.globalPercentMinimum, 3);
  EXPECT_TRUE(opened.filters.seqRepeat.on);  // a 5-byte file leaves the repetition boxes alone
}

TEST(OpenPlanSet, StopsAtTheFirstBadFileKeepingWhatWasRead) {
  TempDir dir;
  Workspace saved = UsedWorkspace();
  ASSERT_TRUE(SavePlanSetAs(saved, dir.File("w.TTD")));
  // Without the .seq file, reading stops there. The plan and groups are already applied, the
  // sequences and percent filters stay reset, and the odds keep their default.
  std::filesystem::remove(dir.File("w.seq"));

  Workspace ws;
  // A percent filter set beforehand shows that opening resets it.
  ws.filters.percent[2].active = 1;
  const Status s = OpenPlanSet(ws, dir.File("w.TTD"));
  ASSERT_FALSE(s);
  EXPECT_NE(s.message().text.find("w.seq"), std::string::npos);
  EXPECT_EQ(ws.gameCount, 12);                         // the tip plan was read
  EXPECT_EQ(ws.filters.groups, saved.filters.groups);  // so were the groups
  EXPECT_EQ(ws.filters.sequenceGroups.size(), 1u);     // sequences stay reset
  EXPECT_TRUE(ws.filters.sequenceGroups[0].sequences.empty());
  EXPECT_FALSE(ws.filters.percent[2].IsActive());   // percent filters were reset
  EXPECT_EQ(ws.filters.odds, DefaultOddsRecord());  // and the odds never read
}

TEST(OpenPlanSet, DamagedGroupFileAppliesNothingOfIt) {
  TempDir dir;
  Workspace saved = UsedWorkspace();
  ASSERT_TRUE(SavePlanSetAs(saved, dir.File("w.TTD")));
  auto tbd = ReadAll(dir.File("w.TbD"));
  // One byte short is enough for the whole group file to be rejected, leaving the single default
  // group without blocks.
  tbd.resize(tbd.size() - 1);
  WriteAll(dir.File("w.TbD"), tbd);
  Workspace ws;
  const Status s = OpenPlanSet(ws, dir.File("w.TTD"));
  ASSERT_FALSE(s);
  EXPECT_NE(s.message().text.find("w.TbD"), std::string::npos);
  ASSERT_EQ(ws.filters.groups.size(), 1u);
  EXPECT_TRUE(ws.filters.groups[0].blocks.empty());
}

TEST(OpenPlanSet, MissingOddsFileIsCreatedEmptyAndPercentFiltersStayReset) {
  TempDir dir;
  Workspace saved = UsedWorkspace();
  ASSERT_TRUE(SavePlanSetAs(saved, dir.File("w.TTD")));
  std::filesystem::remove(dir.File("w.blD"));
  Workspace reader;
  // By default, a missing odds file is not created. With MissingOddsFile::Create, it is created
  // empty and the percent filters stay inactive, with upper bound 100 and minimum 0.
  ASSERT_TRUE(OpenPlanSet(reader, dir.File("w.TTD")));  // a command that only reads
  EXPECT_FALSE(std::filesystem::exists(dir.File("w.blD")));
  Workspace ws;
  ASSERT_TRUE(OpenPlanSet(ws, dir.File("w.TTD"), MissingOddsFile::Create));
  EXPECT_TRUE(std::filesystem::exists(dir.File("w.blD")));
  EXPECT_EQ(ReadAll(dir.File("w.blD")).size(), 0u);
  for (const auto& p : ws.filters.percent) {
    EXPECT_FALSE(p.IsActive());
    EXPECT_EQ(p.upper, 100.0);
  }
  EXPECT_EQ(ws.filters.globalPercentMinimum, 0);
}

// A set read only in part is never written back under its name unasked: saving asks for a
// name, and the files that were not read keep their contents.
TEST(OpenPlanSet, APartlyReadSetCountsAsUnnamed) {
  TempDir dir;
  Workspace saved = UsedWorkspace();
  ASSERT_TRUE(SavePlanSetAs(saved, dir.File("w.TTD")));
  auto tbd = ReadAll(dir.File("w.TbD"));
  tbd.resize(tbd.size() - 1);
  WriteAll(dir.File("w.TbD"), tbd);
  // The sequence file's bytes are kept to show that a failed open writes nothing.
  const auto seq = ReadAll(dir.File("w.seq"));

  Workspace ws;
  EXPECT_FALSE(OpenPlanSet(ws, dir.File("w.TTD")));
  EXPECT_TRUE(PlanNeedsName(ws));
  // After a partial read, the title, the need for a name and the closing question all treat the
  // set as new.
  EXPECT_EQ(ws.planTitle, "RIZIVUR NEU");
  EXPECT_TRUE(PlanSetChanged(ws));  // closing offers to save under a new name
  EXPECT_EQ(ReadAll(dir.File("w.seq")), seq);

  // A name that is no plan set's name changes nothing at all.
  Workspace named;
  const std::string before = named.files.plan;
  // A name without an extension is rejected without changing the plan file name.
  EXPECT_FALSE(OpenPlanSet(named, dir.File("ohne_endung")));
  EXPECT_EQ(named.files.plan, before);
}

TEST(OpenPlanSet, AGroupFileFarTooLargeIsDamage) {
  TempDir dir;
  Workspace saved = UsedWorkspace();
  ASSERT_TRUE(SavePlanSetAs(saved, dir.File("w.TTD")));
  // The size is 16 × 2²⁰ + 1 = 16777217 bytes, one more than the 16 MB the message names.
  std::filesystem::resize_file(dir.File("w.seq"), (std::size_t{16} << 20) + 1);
  Workspace ws;
  const Status s = OpenPlanSet(ws, dir.File("w.TTD"));
  ASSERT_FALSE(s);
  EXPECT_NE(s.message().text.find("w.seq"), std::string::npos);
  EXPECT_NE(s.message().text.find("16 MB"), std::string::npos);
}

TEST(OpenPlanSet, RejectsBadPlanFiles) {
  TempDir dir;
  Workspace saved;
  NewPlan(saved);
  ASSERT_TRUE(SavePlanSetAs(saved, dir.File("w.TTD")));
  // 84 × 15 = 1260 bytes reads as a plan of fifteen games, which is rejected. The game count and
  // the plan stay at their defaults.
  WriteAll(dir.File("w.TTD"), std::vector<std::uint8_t>(84 * 15));
  Workspace ws;
  const Status s = OpenPlanSet(ws, dir.File("w.TTD"));
  ASSERT_FALSE(s);
  EXPECT_NE(s.message().text.find("15 Spiele"), std::string::npos);
  EXPECT_EQ(ws.gameCount, 11);
  EXPECT_EQ(ws.plan, DefaultTipPlan());

  // A missing plan file is reported under its own name.
  const Status missing = OpenPlanSet(ws, dir.File("nichtda.TTD"));
  ASSERT_FALSE(missing);
  EXPECT_NE(missing.message().text.find("nichtda.TTD"), std::string::npos);
}

TEST(SavePlanSetAs, KeepsTheTailOfALongerSignChangeFile) {
  TempDir dir;
  // A 20-byte file of 0xEE bytes stands in the place where the save writes .tzw.
  std::vector<std::uint8_t> old(20, 0xEE);
  WriteAll(dir.File("w.tzw"), old);
  Workspace ws;
  NewPlan(ws);
  ASSERT_TRUE(SavePlanSetAs(ws, dir.File("w.TTD")));
  const auto tzw = ReadAll(dir.File("w.tzw"));
  // The save rewrites the leading bytes but keeps the file at 20 bytes, leaving bytes 14 to 19 as
  // 0xEE.
  ASSERT_EQ(tzw.size(), 20u);
  EXPECT_EQ(tzw[1], 10);
  for (std::size_t i = 14; i < 20; ++i) EXPECT_EQ(tzw[i], 0xEE);
}

// A save that fails part-way (here the fourth file is a folder) leaves the old set on disk and
// the workspace's file names as they were.
TEST(SavePlanSetAs, AFailedSaveLeavesTheOldSetAndTheNames) {
  TempDir dir;
  Workspace old = UsedWorkspace();
  ASSERT_TRUE(SavePlanSetAs(old, dir.File("w.TTD")));
  std::filesystem::remove(dir.File("w.TbD"));
  // Replacing w.TbD with a folder makes writing that file fail.
  std::filesystem::create_directory(dir.File("w.TbD"));
  const auto plan = ReadAll(dir.File("w.TTD"));
  const auto seq = ReadAll(dir.File("w.seq"));

  Workspace ws;
  NewPlan(ws);
  // Saving first as erst.TTD gives the workspace names to compare against after the failed save.
  ASSERT_TRUE(SavePlanSetAs(ws, dir.File("erst.TTD")));
  ws.modified = true;
  const Status s = SavePlanSetAs(ws, dir.File("w.TTD"));
  ASSERT_FALSE(s);
  EXPECT_NE(s.message().text.find("w.TbD"), std::string::npos);
  // The plan and sequence files of the old set keep their bytes, and the workspace keeps the erst
  // names, title and modified flag.
  EXPECT_EQ(ReadAll(dir.File("w.TTD")), plan);
  EXPECT_EQ(ReadAll(dir.File("w.seq")), seq);
  EXPECT_EQ(ws.files.plan, dir.File("erst.TTD"));
  EXPECT_EQ(ws.files.filterGroups, dir.File("erst.TbD"));
  EXPECT_EQ(ws.planTitle, "RIZIVUR: " + dir.File("erst.TTD"));
  EXPECT_TRUE(ws.modified);
  // The folder holds exactly the ten names of the two sets and nothing else.
  EXPECT_EQ(FileNamesIn(dir.Path()),
            (std::vector<std::string>{"erst.TTD", "erst.TbD", "erst.blD", "erst.seq", "erst.tzw",
                                      "w.TTD", "w.TbD", "w.blD", "w.seq", "w.tzw"}));
}

TEST(SavePlanSetAs, ReportsAFolderThatCannotBeWritten) {
  TempDir dir;
  Workspace ws;
  NewPlan(ws);
  // A path into a folder that does not exist fails, naming the path, and modified stays set.
  const Status s = SavePlanSetAs(ws, dir.File("fehlt/w.TTD"));
  ASSERT_FALSE(s);
  EXPECT_NE(s.message().text.find("fehlt/w.TTD"), std::string::npos);
  EXPECT_TRUE(ws.modified);
}

TEST(SavePlanSet, AsksForANameOnlyWhileThePlanIsNew) {
  TempDir dir;
  Workspace ws;
  NewPlan(ws);
  // A new plan needs a name until the first save under a name. After that, SavePlanSet writes
  // under it and clears modified.
  EXPECT_TRUE(PlanNeedsName(ws));
  ASSERT_TRUE(SavePlanSetAs(ws, dir.File("w.TTD")));
  EXPECT_FALSE(PlanNeedsName(ws));
  EXPECT_EQ(ws.planTitle, "RIZIVUR: " + dir.File("w.TTD"));  // the title follows the name
  ws.modified = true;
  EXPECT_TRUE(SavePlanSet(ws));
  EXPECT_FALSE(ws.modified);
}

// The work files are named in three spellings that differ in case only; on a file system that
// tells case apart they must still be one set.
TEST(WorkFiles, NamesThatDifferInCaseFindTheSameFiles) {
  TempDir dir;
  ASSERT_TRUE(CreateDefaultWorkFiles(dir.Dir()));
  const auto created = FileNamesIn(dir.Path());
  // The default work files are created under upper-case names next to schein.dat.
  EXPECT_EQ(created,
            (std::vector<std::string>{"AKTUELLEWOCHE.TTD", "AKTUELLEWOCHE.TbD", "AKTUELLEWOCHE.blD",
                                      "AKTUELLEWOCHE.seq", "AKTUELLEWOCHE.tzw", "schein.dat"}));
  Workspace ws(dir.Dir());
  // The workspace spells the odds file name in mixed case, yet loading finds the upper-case file.
  EXPECT_EQ(ws.files.oddsPercent, dir.Dir() + "aktuelleWoche.bld");
  ASSERT_TRUE(LoadStartupFiles(ws));  // reads "aktuelleWoche.bld" from "AKTUELLEWOCHE.blD"

  // Opening with the dialog's default name, then saving, writes into the existing files.
  ASSERT_TRUE(OpenPlanSet(ws, dir.Dir() + "aktuellewoche.ttd"));
  SelectTips(ws, 1, {{1, 4}});
  ASSERT_TRUE(SavePlanSetAs(ws, ws.files.plan));
  EXPECT_EQ(FileNamesIn(dir.Path()), created);
  Workspace again(dir.Dir());
  ASSERT_TRUE(LoadStartupFiles(again));
  EXPECT_EQ(again.plan[0].EntryOf(1).tendency, 4);
  // A reload gives back the tendency of 4, with the plan file named as it stands on disk.
  EXPECT_EQ(again.files.plan, dir.Dir() + "AKTUELLEWOCHE.TTD");
}

TEST(LoadStartupFiles, AppliesTheWorkFilesInOrder) {
  TempDir dir;
  ASSERT_TRUE(CreateDefaultWorkFiles(dir.Dir()));
  Workspace ws(dir.Dir());
  ASSERT_TRUE(LoadStartupFiles(ws));
  EXPECT_EQ(ws.rowsPerCoupon, 12);
  EXPECT_EQ(ws.gameCount, 11);
  EXPECT_EQ(ws.StatusLine(), "Es Fehlen noch Tips");
  EXPECT_EQ(ws.planTitle, "RIZIVUR: " + dir.Dir() + "AKTUELLEWOCHE.TTD");

  // Stored values 8, 6 and 12 are kept; 7 comes back as 12.
  for (const auto& [stored, expected] : {std::pair{8, 8}, {7, 12}, {6, 6}, {12, 12}}) {
    ASSERT_TRUE(StoreRowsPerCoupon(dir.File("schein.dat"), stored));
    Workspace w(dir.Dir());
    ASSERT_TRUE(LoadStartupFiles(w));
    EXPECT_EQ(w.rowsPerCoupon, expected) << stored;
  }

  std::filesystem::remove(dir.File("AKTUELLEWOCHE.TTD"));
  Workspace noPlan(dir.Dir());
  const Status s = LoadStartupFiles(noPlan);
  ASSERT_FALSE(s);
  EXPECT_NE(s.message().text.find("AKTUELLEWOCHE.TTD"), std::string::npos);
  EXPECT_EQ(noPlan.gameCount, 11);
  EXPECT_EQ(noPlan.plan, DefaultTipPlan());
  // A missing plan leaves the default plan and asks for a name, so a later save cannot land on the
  // work file unasked.
  EXPECT_TRUE(PlanNeedsName(noPlan));  // "speichern" must not write an empty plan over it

  std::filesystem::remove(dir.File("schein.dat"));
  Workspace noCoupon(dir.Dir());
  // Without schein.dat, loading reports failure.
  EXPECT_FALSE(LoadStartupFiles(noCoupon));
}

// One damaged work file hides none of the others: a damaged coupon settings file still lets the
// 13-game work plan and its percent filters be read, and saving writes them back unchanged.
TEST(LoadStartupFiles, EachWorkFileIsReadOnItsOwn) {
  TempDir dir;
  Workspace saved(dir.Dir());
  NewPlan(saved);
  ChooseGameCount(saved, 13);
  SelectTips(saved, 13, {{1, 3}});
  SetPercentActive(saved, 2, true);
  ASSERT_TRUE(SavePlanSetAs(saved, dir.File("AKTUELLEWOCHE.TTD")));
  // Three bytes are no valid coupon settings file.
  WriteAll(dir.File("schein.dat"), {1, 2, 3});

  Workspace ws(dir.Dir());
  const Status s = LoadStartupFiles(ws);
  ASSERT_FALSE(s);
  EXPECT_NE(s.message().text.find("schein.dat"), std::string::npos);
  // The plan of thirteen games and percent filter 2 (index 1) are read all the same. The rows per
  // coupon keep their default of 12.
  EXPECT_EQ(ws.gameCount, 13);
  EXPECT_TRUE(ws.filters.percent[1].IsActive());
  EXPECT_EQ(ws.rowsPerCoupon, 12);
  // Saving works because the plan itself was read, so it still has its name.
  ASSERT_TRUE(SavePlanSet(ws));
  Workspace again(dir.Dir());
  EXPECT_FALSE(LoadStartupFiles(again));  // schein.dat is still damaged
  EXPECT_EQ(again.gameCount, 13);
  EXPECT_EQ(again.plan[12].EntryOf(1).tendency, 3);

  // Damaged plan and damaged odds file: both named in the one message.
  WriteAll(dir.File("AKTUELLEWOCHE.TTD"), {1, 2, 3});
  WriteAll(dir.File("aktuelleWoche.bld"), {1, 2, 3});
  Workspace both(dir.Dir());
  const Status twice = LoadStartupFiles(both);
  ASSERT_FALSE(twice);
  // Every damaged file appears in the one message, and the damaged plan again asks for a name.
  for (const char* name : {"schein.dat", "AKTUELLEWOCHE.TTD", "aktuelleWoche.bld"}) {
    EXPECT_NE(twice.message().text.find(name), std::string::npos) << name;
  }
  EXPECT_TRUE(PlanNeedsName(both));
}

TEST(CreateDefaultWorkFiles, AFolderOrADamagedFileIsNotReady) {
  TempDir dir;
  // A folder carrying the plan file's name counts as not ready, and so does a damaged schein.dat.
  // Each failure names its file.
  std::filesystem::create_directory(dir.File("AKTUELLEWOCHE.TTD"));
  const Status folder = CreateDefaultWorkFiles(dir.Dir());
  ASSERT_FALSE(folder);
  EXPECT_NE(folder.message().text.find("AKTUELLEWOCHE.TTD"), std::string::npos);

  TempDir other;
  WriteAll(other.File("schein.dat"), {1, 2, 3});
  const Status damaged = CreateDefaultWorkFiles(other.Dir());
  ASSERT_FALSE(damaged);
  EXPECT_NE(damaged.message().text.find("schein.dat"), std::string::npos);
}

TEST(PlanSetChanged, AsksAfterNeuAndAfterChangesOnly) {
  TempDir dir;
  Workspace ws;
  NewPlan(ws);
  // A new plan counts as changed until it is saved.
  EXPECT_TRUE(PlanSetChanged(ws));  // never stored
  ASSERT_TRUE(SavePlanSetAs(ws, dir.File("w.TTD")));
  EXPECT_FALSE(PlanSetChanged(ws));

  Workspace opened;
  ASSERT_TRUE(OpenPlanSet(opened, dir.File("w.TTD")));
  EXPECT_FALSE(PlanSetChanged(opened));
  // A single changed tendency counts as a change, even though modified is not set.
  SelectTips(opened, 4, {{2, 1}});
  EXPECT_TRUE(PlanSetChanged(opened));  // one tendency

  Workspace filters;
  ASSERT_TRUE(OpenPlanSet(filters, dir.File("w.TTD")));
  filters.modified = true;  // any filter setting
  EXPECT_TRUE(PlanSetChanged(filters));

  Workspace resized;
  ASSERT_TRUE(OpenPlanSet(resized, dir.File("w.TTD")));
  // Resizing the plan stream alone also counts as a change.
  ResizePlanStream(resized.planStream, 12);
  EXPECT_TRUE(PlanSetChanged(resized));
}

TEST(CreateDefaultWorkFiles, LeavesExistingFilesAlone) {
  TempDir dir;
  // An existing schein.dat keeps its 40 bytes, while the missing plan file is still created at 924
  // bytes.
  WriteAll(dir.File("schein.dat"), std::vector<std::uint8_t>(40, 3));
  ASSERT_TRUE(CreateDefaultWorkFiles(dir.Dir()));
  EXPECT_EQ(ReadAll(dir.File("schein.dat")), std::vector<std::uint8_t>(40, 3));
  EXPECT_EQ(ReadAll(dir.File("AKTUELLEWOCHE.TTD")).size(), 11u * 84);
}

}  // namespace
}  // namespace sorvanta

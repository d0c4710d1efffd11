// The command-line front end, run as a user runs it.

#include <gtest/gtest.h>

#include <regex>

#include "core/compute/progress.h"
#include "core/compute/smallest.h"
#include "core/files/system_file.h"
#include "core/workspace/compute_commands.h"
#include "core/workspace/plan_commands.h"
#include "core/workspace/plan_set_commands.h"
#include "core/workspace/workspace.h"
#include "tests/cli/cli_support.h"
#include "tests/system_support.h"

namespace sorvanta {
namespace {

using test::CliRun;
using test::RunCli;

// Each name is looked for anywhere in standard output, so the test proves only that the text
// occurs.
TEST(Cli, HelpNamesEveryCommand) {
  const CliRun run = RunCli("--help");
  EXPECT_EQ(run.exitCode, 0);
  for (const char* command : {"info", "explain", "compute", "filter", "init", "wins",
                              "distribution", "eliminate", "print", "--help"}) {
    EXPECT_NE(run.out.find(command), std::string::npos) << command;
  }
}

TEST(Cli, InfoShowsPlanAndFilters) {
  test::TempDir dir;
  Workspace ws;
  NewPlan(ws);
  // Game 1 gets two tips (sign 1 with 5, sign 2 with 7); games 2 to 11 get sign 0, and game 2 also
  // sign 1 with 2, so the full system is 2 × 2 = 4 rows.
  ws.plan[0].EntryOf(1).tendency = 5;
  ws.plan[0].EntryOf(2).tendency = 7;
  for (int g = 2; g <= 11; ++g) ws.plan[g - 1].EntryOf(0).tendency = 1;
  ws.plan[1].EntryOf(1).tendency = 2;
  ws.filters.percent[1].active = 1;
  ws.filters.globalPercentMinimum = 1;
  ws.filters.groups.resize(2);
  ws.filters.groups[1].blocks.resize(3);
  ASSERT_TRUE(SavePlanSetAs(ws, dir.File("woche.TTD")));

  const CliRun run = RunCli("info " + dir.File("woche.TTD"));
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_NE(run.out.find("Spielezahl: 11"), std::string::npos);
  // Tips are listed with their tendency in brackets, the higher tendency first, and one-digit game
  // numbers are padded with a second space.
  EXPECT_NE(run.out.find("Spiel  1:  2 (7)  1 (5)"), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("Spiel 11:  0 (1)"), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("VOLLSYSTEM: 4 Reihen"), std::string::npos);
  EXPECT_NE(run.out.find("Filtergruppen: 2, Blöcke: 3"), std::string::npos) << run.out;
  // Percent filter index 1 is reported as number 2, because the output counts from 1.
  EXPECT_NE(run.out.find("Proz. Filter 2: an"), std::string::npos);
  EXPECT_NE(run.out.find("Prozentfiltervorgabe: 1 aus 1"), std::string::npos) << run.out;
}

TEST(Cli, ExplainTellsWhyARowFails) {
  test::TempDir dir;
  Workspace ws;
  NewPlan(ws);
  TBlockRecord block;
  // The block marks sign 1 in games 1 and 2 and asks for exactly 2 hits, and the sign change
  // filter allows 0 to 8 changes, as the expected texts below show.
  block.SetMark(1, 1, true);
  block.SetMark(2, 1, true);
  block.minHits = 2;
  block.maxHits = 2;
  block.maxRun = 11;
  block.active = 1;
  ws.filters.groups[0].blocks = {block};
  ws.filters.groups[0].minHitBlocks = ws.filters.groups[0].maxHitBlocks = 1;
  ws.filters.signChange = {0, 8, 0, 10, 1};
  ASSERT_TRUE(SavePlanSetAs(ws, dir.File("w.TTD")));

  // 10101010101 hits the block only in game 1 and changes sign between every pair of neighbours,
  // 10 times, so it fails both.
  const CliRun fails = RunCli("explain " + dir.File("w.TTD") + " 10101010101");
  ASSERT_EQ(fails.exitCode, 0) << fails.err;
  EXPECT_NE(fails.out.find("Block 1: 1 Treffer (2 bis 2), nicht erfüllt"), std::string::npos)
      << fails.out;
  EXPECT_NE(fails.out.find("Tippzeichenwechsel: 10 Wechsel, 0 bis 8"), std::string::npos);
  EXPECT_NE(fails.out.find("Filtern: fällt heraus"), std::string::npos);

  // 11000000000 hits both marks and changes sign once, so it stays.
  const CliRun passes = RunCli("explain " + dir.File("w.TTD") + " 11000000000");
  EXPECT_NE(passes.out.find("Filtern: bleibt im System"), std::string::npos) << passes.out;

  // A row of the wrong length, or one with a character other than a sign, is a call error with
  // code 2.
  EXPECT_EQ(RunCli("explain " + dir.File("w.TTD") + " 1010").exitCode, 2);
  EXPECT_EQ(RunCli("explain " + dir.File("w.TTD") + " 1010101010x").exitCode, 2);
}

// The evening of the overview: 11 games, two with two tips.
std::string EveningSet(const test::TempDir& dir) {
  // Every game has sign 1, game 1 adds sign 0 and game 6 adds sign 2, so the full system has 2 × 2
  // = 4 rows.
  Workspace ws;
  NewPlan(ws);
  for (int g = 0; g < 11; ++g) ws.plan[static_cast<std::size_t>(g)].EntryOf(1).tendency = 3;
  ws.plan[0].EntryOf(0).tendency = 2;
  ws.plan[5].EntryOf(2).tendency = 1;
  EXPECT_TRUE(SavePlanSetAs(ws, dir.File("abend.TTD")));
  return dir.File("abend.TTD");
}

TEST(Cli, ComputeEveryModeAndFilter) {
  test::TempDir dir;
  const std::string set = EveningSet(dir);
  const std::string out = dir.File("aus.prd");
  struct Case {
    std::string args;
    std::size_t rows;
  };
  // Guarantee 11 needs all 4 full rows and guarantee 10 gets by with 2; count and distribution
  // give the number asked for.
  const Case cases[] = {
      {"--mode guarantee --guarantee 10", 2}, {"--mode guarantee --guarantee 11", 4},
      {"--mode count --count 3 --seed 7", 3}, {"--mode difference --difference 2", 2},
      {"--mode distribution --count 2", 2},
  };
  for (const auto& c : cases) {
    const CliRun run = RunCli("compute " + set + " " + c.args + " -o " + out);
    ASSERT_EQ(run.exitCode, 0) << c.args << ": " << run.err;
    // Each written row takes one byte per game, so the file holds rows × 11 bytes.
    EXPECT_EQ(test::ReadAll(out).size(), c.rows * 11) << c.args;
    EXPECT_NE(run.out.find("Reihen: " + std::to_string(c.rows)), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("VOLLSYSTEM: 4 Reihen"), std::string::npos);
  }
  ASSERT_EQ(RunCli("compute " + set + " --mode guarantee --guarantee 11 -o " + out).exitCode, 0);
  // Filtering the 4 full rows to guarantee 10 leaves 22 bytes, which is 2 rows.
  const CliRun filtered =
      RunCli("filter " + set + " " + out + " --guarantee 10 -o " + dir.File("f.prd"));
  ASSERT_EQ(filtered.exitCode, 0) << filtered.err;
  EXPECT_EQ(test::ReadAll(dir.File("f.prd")).size(), 22u);

  // A count not below the rows is a warning; the rows stay and the file is written.
  const CliRun tooMany = RunCli("compute " + set + " --mode count --count 9 -o " + out);
  EXPECT_EQ(tooMany.exitCode, 0);
  EXPECT_NE(tooMany.err.find("Vorgegebene Zahl ist größer"), std::string::npos);
  // The file has 44 bytes: all 4 rows stay although 9 were asked for.
  EXPECT_EQ(test::ReadAll(out).size(), 44u);
}

TEST(Cli, ComputeRefusesBadInput) {
  test::TempDir dir;
  const std::string set = EveningSet(dir);
  const std::string out = dir.File("aus.prd");
  // Each case (a value out of range, an unknown mode, a missing or non-numeric value) must fail
  // before any output file exists.
  for (const char* args :
       {"--mode guarantee --guarantee 6", "--mode nonsense", "--mode count",
        "--mode difference --difference 7", "--mode count --count x1", "--mode guarantee"}) {
    const CliRun run = RunCli("compute " + set + " " + args + " -o " + out);
    EXPECT_NE(run.exitCode, 0) << args;
    EXPECT_FALSE(run.err.empty()) << args;
    EXPECT_FALSE(std::filesystem::exists(out)) << args;
  }
  // A fresh plan still lacks tips, which is a data error with code 1 rather than a call error.
  Workspace incomplete;
  NewPlan(incomplete);
  ASSERT_TRUE(SavePlanSetAs(incomplete, dir.File("leer.TTD")));
  const CliRun run =
      RunCli("compute " + dir.File("leer.TTD") + " --mode guarantee --guarantee 11 -o " + out);
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_NE(run.err.find("Es Fehlen noch Tips"), std::string::npos);
}

TEST(Cli, ErrorsGoToStandardErrorWithANonZeroCode) {
  test::TempDir dir;
  const CliRun missing = RunCli("info " + dir.File("fehlt.TTD"));
  EXPECT_EQ(missing.exitCode, 1);
  EXPECT_TRUE(missing.out.empty());
  EXPECT_NE(missing.err.find("fehlt.TTD"), std::string::npos);

  // 100 zero bytes cannot pass, because 100 = 84 + 16 is not a multiple of 84.
  test::WriteAll(dir.File("kaputt.TTD"), std::vector<std::uint8_t>(100));
  const CliRun damaged = RunCli("info " + dir.File("kaputt.TTD"));
  EXPECT_EQ(damaged.exitCode, 1);
  EXPECT_NE(damaged.err.find("Vielfaches von 84"), std::string::npos);

  // No file, an unknown command and no command at all are each a call error with code 2.
  EXPECT_EQ(RunCli("info").exitCode, 2);
  EXPECT_EQ(RunCli("gibtsnicht").exitCode, 2);
  EXPECT_EQ(RunCli("").exitCode, 2);
}

TEST(Cli, InitPreparesADataDirectoryThatStartsCleanly) {
  test::TempDir dir;
  const CliRun run = RunCli("init " + dir.File("daten"));
  ASSERT_EQ(run.exitCode, 0) << run.err;
  Workspace ws(dir.File("daten") + "/");
  EXPECT_TRUE(LoadStartupFiles(ws));
  // The prepared directory must load at startup, hold a 28-byte schein.dat and contain a week set
  // that info can read.
  EXPECT_EQ(test::ReadAll(dir.File("daten/schein.dat")).size(), 28u);
  EXPECT_EQ(RunCli("info " + dir.File("daten/AKTUELLEWOCHE.TTD")).exitCode, 0);
}

TEST(Cli, HelpTellsTheExitCodesAndTheEndOfOptions) {
  const CliRun run = RunCli("--help");
  for (const char* line :
       {"  0  erledigt\n", "  1  Datei- oder Datenfehler\n", "  2  falscher Aufruf\n",
        "  3  abgebrochen (Strg+C), Teilergebnis geschrieben\n", "\"--\""}) {
    EXPECT_NE(run.out.find(line), std::string::npos) << line;
  }
}

// `games` games, the first `wide` of them with three tips.
std::string WideSet(const test::TempDir& dir, int games, int wide) {
  // Sign 1 goes into every game, and signs 0 and 2 into the first `wide` games, giving 3^wide full
  // rows: 3^13 = 1594323 and 3^10 = 59049.
  Workspace ws;
  NewPlan(ws);
  EXPECT_TRUE(ChooseGameCount(ws, games));
  for (int g = 0; g < games; ++g) {
    auto& slot = ws.plan[static_cast<std::size_t>(g)];
    slot.EntryOf(1).tendency = 3;
    if (g < wide) slot.EntryOf(0).tendency = slot.EntryOf(2).tendency = 2;
  }
  const std::string set = dir.File("weit" + std::to_string(games) + ".TTD");
  EXPECT_TRUE(SavePlanSetAs(ws, set));
  return set;
}

// Ctrl+C comes as soon as the progress bar shows, so while the work runs: the computation of 13
// games takes a second even in an optimised build, the raise over 59049 cases a few.
TEST(Cli, CtrlCWritesThePartialResultAndEndsWithThree) {
  test::TempDir dir;
  // A one-row system for raise to start from.
  ASSERT_TRUE(WriteSystemFile(dir.File("one.prd"), test::System({"11111111111"})));
  const std::string out = dir.File("out.prd");
  struct Case {
    std::vector<std::string> args;
    std::size_t games;
    std::size_t fewerRowsThan;
    const char* said;  // on standard output, as before
  };
  // The compute case must stop short of its 1594323 full rows, and the raise case short of its
  // target of 59049.
  const Case cases[] = {
      {{"compute", WideSet(dir, 13, 13), "--mode", "guarantee", "--guarantee", "11", "-o", out},
       13,
       1594323,
       "Abgebrochen: die bis dahin gefundenen Reihen bleiben."},
      {{"raise", WideSet(dir, 11, 10), dir.File("one.prd"), "--target", "59049", "-o", out},
       11,
       59049,
       "Abgebrochen: die bis dahin zugefügten Reihen bleiben."},
  };
  for (const Case& c : cases) {
    // The file is removed first, so the one found afterwards is this run's partial result.
    std::filesystem::remove(out);
    const CliRun run = test::RunCliInterrupted(c.args);
    EXPECT_EQ(run.exitCode, 3) << c.args[0] << "\n" << run.err;
    EXPECT_NE(run.err.find("sorvanta-cli: abgebrochen, Teilergebnis geschrieben"),
              std::string::npos)
        << c.args[0] << "\n"
        << run.err;
    EXPECT_NE(run.out.find(c.said), std::string::npos) << c.args[0] << "\n" << run.out;
    ASSERT_TRUE(std::filesystem::exists(out)) << c.args[0];
    const std::size_t bytes = test::ReadAll(out).size();
    // Only whole rows are written, so the size divides by the game count.
    EXPECT_EQ(bytes % c.games, 0u) << c.args[0];
    EXPECT_LT(bytes / c.games, c.fewerRowsThan) << c.args[0];
  }
}

TEST(Cli, OutputsTakeTheNameExactlyAsGiven) {
  test::TempDir dir;
  const std::string set = EveningSet(dir);
  ASSERT_TRUE(WriteSystemFile(dir.File("rows.prd"), test::System({"11111111111"})));
  const std::string rows = dir.File("rows.prd");
  const std::string out = " -o " + dir.File("keep.prd");
  const std::vector<std::string> commands = {
      "compute " + set + " --mode guarantee --guarantee 11" + out,
      "filter " + set + " " + rows + out,
      "eliminate " + set + " " + rows + " --file " + rows + out,
      "table " + set + " " + rows + out,
      "raise " + set + " " + rows + " --target 2" + out,
  };
  // Keep.prd differs from the output name only in case and must keep its single byte 'K'.
  const std::vector<std::uint8_t> kept = {'K'};
  for (const std::string& command : commands) {
    // keep.prd is removed before each command, so its existence afterwards proves that command
    // wrote it.
    std::filesystem::remove(dir.File("keep.prd"));
    test::WriteAll(dir.File("Keep.prd"), kept);
    const CliRun run = RunCli(command);
    ASSERT_EQ(run.exitCode, 0) << command << "\n" << run.err;
    EXPECT_EQ(test::ReadAll(dir.File("Keep.prd")), kept) << command;
    EXPECT_TRUE(std::filesystem::exists(dir.File("keep.prd"))) << command;
  }
#ifdef SORVANTA_CLI_HAS_PRINT
  test::WriteAll(dir.File("Keep.pdf"), kept);
  ASSERT_EQ(RunCli("print " + rows + " --games 11 -o " + dir.File("keep.pdf")).exitCode, 0);
  EXPECT_EQ(test::ReadAll(dir.File("Keep.pdf")), kept);
  EXPECT_EQ(test::PdfPages(test::ReadAll(dir.File("keep.pdf"))), 1);
#endif
}

TEST(Cli, DoubleDashEndsTheOptions) {
  test::TempDir dir;
  Workspace ws;
  NewPlan(ws);
  // Both a set and a system file get names beginning with '-'.
  ASSERT_TRUE(SavePlanSetAs(ws, dir.File("-x.TTD")));
  ASSERT_TRUE(WriteSystemFile(dir.File("-x.prd"), test::System({"11111111111", "22222222222"})));
  // Relative names, as a user types them, so that they begin with "-".
  const std::filesystem::path previous = std::filesystem::current_path();
  // Working in the temp directory makes the relative names start with '-'; the directory is
  // restored at the end.
  std::filesystem::current_path(dir.Path());
  struct Case {
    std::string args;
    int exitCode;
    const char* part;  // of standard output, or of standard error on failure
  };
  // The -y.prd after -o counts as a value although it starts with '-', and after '--' every
  // argument counts as a name.
  const Case cases[] = {
      {"distribution --games 11 -- -x.prd", 0, "Spiel        1        0        2"},
      {"wins --games 11 --result 1,1,1,1,1,1,1,1,1,1,1 -- -x.prd", 0, " 0 Fehler: 1\n"},
      {"info -- -x.TTD", 0, "Spielezahl: 11"},
      {"eliminate --options -o -y.prd -- -x.TTD -x.prd", 0, "2 Reihen"},
      // Without it a name that begins with "-" is an option, and an unknown one.
      {"distribution --games 11 -x.prd", 2, "unbekannte Option -x.prd"},
      // Everything after it is a name, options too.
      {"distribution -- -x.prd --games 11", 2, "erwartet genau eine Systemdatei"},
  };
  for (const Case& c : cases) {
    const CliRun run = RunCli(c.args);
    EXPECT_EQ(run.exitCode, c.exitCode) << c.args << "\n" << run.err;
    const std::string& text = c.exitCode == 0 ? run.out : run.err;
    EXPECT_NE(text.find(c.part), std::string::npos) << c.args << "\n" << text;
  }
  // The eliminate case wrote its output under the relative name -y.prd.
  EXPECT_TRUE(std::filesystem::exists("-y.prd"));
  std::filesystem::current_path(previous);
}

// 11 games, six with three tips and two with two, and only rows with 4 to 6 changes of sign:
// a few hundred candidates that are no whole product.
std::string FilteredSet(const test::TempDir& dir) {
  Workspace ws;
  NewPlan(ws);
  for (int g = 0; g < 11; ++g) {
    auto& slot = ws.plan[static_cast<std::size_t>(g)];
    // `first` is sign 1 for games 0, 1, 4, 5, 8 and 9 and sign 2 for the rest; games 0 to 5 get
    // three tips and games 6 and 7 two, giving 3^6 × 2^2 = 2916 rows before signChange keeps only
    // 4 to 6 changes.
    const int first = (g / 2) % 2 == 0 ? 1 : 2;
    slot.EntryOf(first).tendency = 5;
    if (g < 8) slot.EntryOf(0).tendency = 3;
    if (g < 6) slot.EntryOf(first == 1 ? 2 : 1).tendency = 1;
  }
  ws.filters.signChange = {4, 6, 0, 10, 0};
  EXPECT_TRUE(SavePlanSetAs(ws, dir.File("gefiltert.TTD")));
  return dir.File("gefiltert.TTD");
}

// The filtered full system of a set, and the rows a run wrote.
TipSystem CandidatesOf(const std::string& set) {
  // The candidates are what RunStart, called with `{}` and a NoProgress reporter, leaves in
  // ws.system.
  Workspace ws;
  EXPECT_TRUE(OpenPlanSet(ws, set));
  NoProgress quiet;
  RunStart(ws, {}, quiet);
  return ws.system;
}
TipSystem Written(const std::string& file) {
  TipSystem rows;
  // Rows are read as 11-game rows; a failed read only marks the test failed and returns what
  // `rows` holds.
  EXPECT_TRUE(ReadSystemFile(file, 11, rows)) << file;
  return rows;
}

TEST(Cli, SmallestKeepsTheGuaranteeWithNoMoreRowsAndRepeatsWithStepsAndSeed) {
  test::TempDir dir;
  const std::string set = FilteredSet(dir);
  const TipSystem candidates = CandidatesOf(set);
  ASSERT_GT(candidates.Size(), 100u);
  for (const int guarantee : {10, 9}) {
    SCOPED_TRACE(guarantee);
    // Guarantees 10 and 9 are checked with VerifyCover at 11 − guarantee, which is 1 and 2.
    const std::string k = " --guarantee " + std::to_string(guarantee);
    ASSERT_EQ(
        RunCli("compute " + set + " --mode guarantee" + k + " -o " + dir.File("g.prd")).exitCode,
        0);
    const std::size_t guaranteeRows = Written(dir.File("g.prd")).Size();

    const std::string smallest = "compute " + set + " --mode smallest" + k + " --steps 50 --seed 5";
    const CliRun first = RunCli(smallest + " -o " + dir.File("a.prd"));
    ASSERT_EQ(first.exitCode, 0) << first.err;
    const CliRun second = RunCli(smallest + " -o " + dir.File("b.prd"));
    ASSERT_EQ(second.exitCode, 0) << second.err;
    // Two runs with the same steps and seed must match byte for byte in both file and standard
    // output.
    EXPECT_EQ(test::ReadAll(dir.File("a.prd")), test::ReadAll(dir.File("b.prd")));
    EXPECT_EQ(first.out, second.out);

    const TipSystem rows = Written(dir.File("a.prd"));
    // The written system must pass VerifyCover and have fewer rows than guarantee mode wrote for
    // the same guarantee.
    EXPECT_TRUE(VerifyCover(candidates, rows, 11 - guarantee));
    EXPECT_LT(rows.Size(), guaranteeRows);
    // Told as the other modes tell it.
    EXPECT_EQ(first.out.rfind("Reihen: " + std::to_string(rows.Size()) + "\n", 0), 0u) << first.out;
    EXPECT_NE(first.out.find("VOLLSYSTEM: "), std::string::npos);
  }

  // A run by the clock.
  const CliRun timed = RunCli("compute " + set + " --mode smallest --guarantee 10 --seconds 1 -o " +
                              dir.File("t.prd"));
  ASSERT_EQ(timed.exitCode, 0) << timed.err;
  // One second of search must still yield a system that passes VerifyCover with 1, as guarantee 10
  // asks.
  EXPECT_TRUE(VerifyCover(candidates, Written(dir.File("t.prd")), 1));
}

TEST(Cli, SmallestRefusesWrongBudgetsAndOptionsOfOtherModes) {
  test::TempDir dir;
  const std::string set = EveningSet(dir);
  const std::string out = dir.File("aus.prd");
  struct Case {
    const char* args;
    const char* said;
  };
  // Every case must be a call error with code 2, its message and no output file. The cases cover a
  // missing or out-of-range guarantee, seconds of 0, −3, 1.5 or 86401, and steps of 0 or text.
  // They also cover seconds together with steps, a negative seed, a --seconds without a value, and
  // either budget used with another mode.
  const Case cases[] = {
      {"--mode smallest", "--guarantee erwartet eine Zahl von 7 bis 11"},
      {"--mode smallest --guarantee 6", "--guarantee erwartet eine Zahl von 7 bis 11"},
      {"--mode smallest --guarantee 10 --seconds 0", "--seconds erwartet eine ganze Zahl"},
      {"--mode smallest --guarantee 10 --seconds -3", "--seconds erwartet eine ganze Zahl"},
      {"--mode smallest --guarantee 10 --seconds 1.5", "--seconds erwartet eine ganze Zahl"},
      {"--mode smallest --guarantee 10 --seconds 86401", "--seconds erwartet eine ganze Zahl"},
      {"--mode smallest --guarantee 10 --steps 0", "--steps erwartet eine ganze Zahl"},
      {"--mode smallest --guarantee 10 --steps viele", "--steps erwartet eine ganze Zahl"},
      {"--mode smallest --guarantee 10 --seconds 5 --steps 10", "schließen einander aus"},
      {"--mode smallest --guarantee 10 --seed -1", "--seed erwartet"},
      {"--mode smallest --guarantee 10 --seconds", "--seconds braucht einen Wert"},
      {"--mode guarantee --guarantee 10 --seconds 5", "gelten nur mit --mode smallest"},
      {"--mode count --count 2 --steps 5", "gelten nur mit --mode smallest"},
      {"--mode difference --difference 2 --seconds 5", "gelten nur mit --mode smallest"},
  };
  for (const Case& c : cases) {
    const CliRun run = RunCli("compute " + set + " " + c.args + " -o " + out);
    EXPECT_EQ(run.exitCode, 2) << c.args << "\n" << run.err;
    EXPECT_NE(run.err.find(c.said), std::string::npos) << c.args << "\n" << run.err;
    EXPECT_FALSE(std::filesystem::exists(out)) << c.args;
  }
}

// Ctrl+C while the search runs, once it has shown a best system: the smallest verified system
// so far is written, no larger than the one shown. (Ctrl+C during the expansion leaves nothing,
// as with --mode guarantee.)
TEST(Cli, CtrlCKeepsTheSmallestVerifiedSystem) {
  test::TempDir dir;
  const std::string set = FilteredSet(dir);
  const TipSystem candidates = CandidatesOf(set);
  const std::string out = dir.File("out.prd");
  // The test waits for the first "Beste Lösung" line on the terminal, so the interrupt falls
  // inside the search; the 600-second budget keeps the clock from ending the run first.
  const CliRun run = test::RunCliInterruptedWhen(
      {"compute", set, "--mode", "smallest", "--guarantee", "10", "--seconds", "600", "-o", out},
      std::regex("Beste Lösung: [0-9]+ Reihen"));
  EXPECT_EQ(run.exitCode, 3) << run.err;
  EXPECT_NE(run.err.find("sorvanta-cli: abgebrochen, Teilergebnis geschrieben"), std::string::npos)
      << run.err;
  EXPECT_NE(run.out.find("Abgebrochen: die bis dahin gefundenen Reihen bleiben."),
            std::string::npos)
      << run.out;
  std::smatch best;
  // regex_search takes the first best size shown; the written system may be smaller, because later
  // bests can appear before the interrupt lands.
  ASSERT_TRUE(std::regex_search(run.err, best, std::regex("Beste Lösung: ([0-9]+) Reihen")));
  const TipSystem rows = Written(out);
  EXPECT_TRUE(VerifyCover(candidates, rows, 1));
  EXPECT_LE(rows.Size(), std::stoul(best[1]));
  // The written system has fewer rows than the candidates, so the search had shrunk it before the
  // interrupt.
  EXPECT_LT(rows.Size(), candidates.Size());
  EXPECT_EQ(run.out.rfind("Reihen: " + std::to_string(rows.Size()) + "\n", 0), 0u) << run.out;
}

}  // namespace
}  // namespace sorvanta

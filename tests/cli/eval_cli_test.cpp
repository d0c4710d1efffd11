// The commands that judge, change and print a system, run as a user runs them.

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <string>
#include <vector>

#include "core/files/system_file.h"
#include "core/workspace/plan_set_commands.h"
#include "core/workspace/workspace.h"
#include "tests/cli/cli_support.h"
#include "tests/print/file_size_limit.h"
#include "tests/system_support.h"

namespace sorvanta {
namespace {

using test::CliRun;
using test::RunCli;
using test::System;

// True when part occurs anywhere in text, so the checks below can match one piece of output
// without fixing the rest of it.
bool Contains(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

// A folder with a system of 13 rows of 11 games and a tip plan set whose odds and first
// percent filter give the result row known values.
class EvalCli : public ::testing::Test {
 protected:
  // Builds the data for each test. sys.prd holds 13 rows of 11 games, 143 bytes in all: every row
  // is all 1, except row 2, whose game 2 is 0, and row 13, which is all 2. woche.TTD is a new plan
  // with sign-1 odds of 1.1 and a first percent value of 40 in every game.
  void SetUp() override {
    std::vector<std::string> rows(13, "11111111111");
    rows[1] = "10111111111";
    rows[12] = "22222222222";
    // A fatal failure in SetUp makes gtest skip the test body, so no test runs against a
    // half-built folder.
    ASSERT_TRUE(WriteSystemFile(dir_.File("sys.prd"), System(rows)));
    Workspace ws;
    NewPlan(ws);
    for (int g = 1; g <= kMaxGames; ++g) {
      // Every game up to kMaxGames gets the same values, so the wins test can expect fixed numbers
      // whichever games it looks at.
      ws.filters.odds.Value(g, 1) = 1.1;
      ws.filters.percent[0].Value(g, 1) = 40.0;
    }
    // The wins tests pass this file with --set, and the eliminate tests pass it as the plan set
    // before the system file.
    ASSERT_TRUE(SavePlanSetAs(ws, dir_.File("woche.TTD")));
  }

  // dir_ is a fixture member, and gtest builds a new fixture for each test, so each test gets its
  // own TempDir object.
  std::string File(const std::string& name) const { return dir_.File(name); }
  // Error tests take this list before and after a command to show that the command left no file
  // behind.
  std::vector<std::string> Files() const { return test::FileNamesIn(dir_.Path()); }

  test::TempDir dir_;
};

// With the last result unknown, errors are counted over the ten known games. The 11 all-1 rows
// have 0 errors, row 2 has 1 at game 2, and row 13 has 10.
TEST_F(EvalCli, WinsCountsRowsAndShowsWhereTheyStand) {
  const CliRun run =
      RunCli("wins " + File("sys.prd") +
             " --games 11 --result 1,1,1,1,1,1,1,1,1,1,? --details --set " + File("woche.TTD"));
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_TRUE(Contains(run.out, "Ergebnis: 1 1 1 1 1 1 1 1 1 1 ?\n")) << run.out;
  EXPECT_TRUE(Contains(run.out, " 0 Fehler: 11\n")) << run.out;
  // The S and R values fit 12 rows per coupon by default: row 2 is on coupon 1 at place 2, and row
  // 13 is on coupon 2 at place 1.
  EXPECT_TRUE(Contains(run.out, " 1 Fehler: 1\n     2: 1 0 1 1 1 1 1 1 1 1 1 S:1 R:2\n"))
      << run.out;
  EXPECT_TRUE(Contains(run.out, "10 Fehler: 1\n    13: 2 2 2 2 2 2 2 2 2 2 2 S:2 R:1\n"))
      << run.out;
  // A result holding ? gets this note about waiting until all results are known.
  EXPECT_TRUE(Contains(run.out, "erst, wenn alle Ergebnisse bekannt sind")) << run.out;

  // With six rows per coupon, coupon 2 holds rows 7 to 12, so the all-1 row 8 is its second row,
  // S:2 R:2.
  const CliRun complete = RunCli("wins " + File("sys.prd") +
                                 " --games 11 --result 1,1,1,1,1,1,1,1,1,1,1 --rows-per-coupon 6"
                                 " --details --set " +
                                 File("woche.TTD"));
  ASSERT_EQ(complete.exitCode, 0) << complete.err;
  EXPECT_TRUE(Contains(complete.out, "     8: 1 1 1 1 1 1 1 1 1 1 1 S:2 R:2\n")) << complete.out;
  // Row 13 has every game wrong: counted, but listed nowhere.
  EXPECT_FALSE(Contains(complete.out, "13: ")) << complete.out;
  // The expected quote fits 1.1 raised to the 11th power, 2.853117: the fixture's sign-1 odds over
  // all 11 games of an all-1 result, written with a decimal comma.
  EXPECT_TRUE(Contains(complete.out, "Gewinnquote: 2,85312\n")) << complete.out;
  // The fixture set percent filter 1 to 40 in every game and never set filter 2, which reads 0.
  EXPECT_TRUE(Contains(complete.out, "Proz. 1: 40\nProz. 2: 0\n")) << complete.out;

  // Without --details and --set, only the error counts appear. Against an all-2 result only row 13
  // has 0 errors, and no row has exactly 1.
  const CliRun plain =
      RunCli("wins " + File("sys.prd") + " --games 11 --result 2,2,2,2,2,2,2,2,2,2,2");
  ASSERT_EQ(plain.exitCode, 0) << plain.err;
  EXPECT_TRUE(Contains(plain.out, " 0 Fehler: 1\n 1 Fehler: 0\n")) << plain.out;
  EXPECT_FALSE(Contains(plain.out, "S:")) << plain.out;
  EXPECT_FALSE(Contains(plain.out, "Gewinnquote")) << plain.out;
}

// Each refused call must exit with the given code, name the problem on stderr and print nothing on
// stdout. Code 2 is for wrong or missing options, and code 1 for files that do not match or cannot
// be read.
TEST_F(EvalCli, WinsRefusesWhatDoesNotFit) {
  struct Case {
    std::string args;
    int exitCode;
    const char* message;
  };
  const std::string sys = File("sys.prd");
  const Case cases[] = {
      {sys + " --games 11 --result 1,1,1", 2, "--result braucht 11 Ergebnisse"},
      {sys + " --games 11 --result 1,1,1,1,1,1,1,1,1,1,3", 2, "--result"},
      {sys + " --games 11", 2, "--result fehlt"},
      {sys + " --games 10 --result 1,1,1,1,1,1,1,1,1,1", 2, "--games"},
      {sys + " --games 11 --result 1,1,1,1,1,1,1,1,1,1,1 --rows-per-coupon 7", 2,
       "--rows-per-coupon"},
      {sys + " --games 11 --result 1,1,1,1,1,1,1,1,1,1,1 --colour", 2, "unbekannte Option"},
      // 143 bytes are 13 rows of 11 games, not rows of 12.
      {sys + " --games 12 --result 1,1,1,1,1,1,1,1,1,1,1,1", 1,
       "Spielezahlen stimmen nicht überein"},
      {sys + " --games 12 --result 1,1,1,1,1,1,1,1,1,1,1,1 --set " + File("woche.TTD"), 1,
       "Spielezahlen stimmen nicht überein"},
      {File("fehlt.prd") + " --games 11 --result 1,1,1,1,1,1,1,1,1,1,1", 1, "fehlt.prd"},
  };
  // Messages are matched as parts, so the wording around the checked phrase may change without
  // failing the test.
  for (const Case& c : cases) {
    const CliRun run = RunCli("wins " + c.args);
    EXPECT_EQ(run.exitCode, c.exitCode) << c.args;
    EXPECT_TRUE(Contains(run.err, c.message)) << c.args << "\n" << run.err;
    EXPECT_TRUE(run.out.empty()) << c.args;
  }
}

// Game 1 counts 12 ones from rows 1 to 12 and one 2 from row 13. In game 2, the 0 of row 2 takes
// one 1 away, which gives 11, 1 and 1.
TEST_F(EvalCli, DistributionShowsTheCountsOfEachGame) {
  const CliRun run = RunCli("distribution " + File("sys.prd") + " --games 11");
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_TRUE(Contains(run.out, "Spiel        1        0        2\n")) << run.out;
  EXPECT_TRUE(Contains(run.out, "    1       12        0        1\n")) << run.out;
  EXPECT_TRUE(Contains(run.out, "    2       11        1        1\n")) << run.out;
  EXPECT_TRUE(Contains(run.out, "   11       12        0        1\n")) << run.out;

  // 143 bytes do not split into rows of 12, so that is a file error, code 1. A missing --games or
  // a missing file argument is a usage error, code 2.
  EXPECT_EQ(RunCli("distribution " + File("sys.prd") + " --games 12").exitCode, 1);
  EXPECT_EQ(RunCli("distribution " + File("sys.prd")).exitCode, 2);
  EXPECT_EQ(RunCli("distribution --games 11").exitCode, 2);
}

// other.prd holds the all-1 row and an all-0 row. All 11 copies of the all-1 row in sys.prd are
// removed, the all-0 row matches nothing, and rows 2 and 13 stay in their order.
TEST_F(EvalCli, EliminateRemovesTheRowsOfAFileOrThoseMeetingTheOptions) {
  ASSERT_TRUE(WriteSystemFile(File("other.prd"), System({"11111111111", "00000000000"})));
  const CliRun byFile = RunCli("eliminate " + File("woche.TTD") + " " + File("sys.prd") +
                               " --file " + File("other.prd") + " -o " + File("out.prd"));
  ASSERT_EQ(byFile.exitCode, 0) << byFile.err;
  EXPECT_TRUE(Contains(byFile.out, "13 Reihen, 11 entfernt, 2 übrig")) << byFile.out;
  TipSystem out;
  ASSERT_TRUE(ReadSystemFile(File("out.prd"), 11, out));
  EXPECT_EQ(out, System({"10111111111", "22222222222"}));

  // The default settings let every row pass, so every row meets the options.
  const CliRun byOptions = RunCli("eliminate " + File("woche.TTD") + " " + File("sys.prd") +
                                  " --options -o " + File("out.prd"));
  ASSERT_EQ(byOptions.exitCode, 0) << byOptions.err;
  EXPECT_TRUE(Contains(byOptions.out, "13 Reihen, 13 entfernt, 0 übrig")) << byOptions.out;
  // With every row removed, the output holds no bytes.
  EXPECT_TRUE(test::ReadAll(File("out.prd")).empty());
}

// twelve.prd holds 24 bytes, which is not a whole number of 11-game rows. It is written before the
// file list is taken, so each case must leave exactly that list, and out.prd must never appear.
TEST_F(EvalCli, EliminateErrorsWriteNoFile) {
  test::WriteAll(File("twelve.prd"), std::vector<std::uint8_t>(24, 1));
  const std::string base = "eliminate " + File("woche.TTD") + " " + File("sys.prd");
  const std::string out = " -o " + File("out.prd");
  struct Case {
    std::string args;
    int exitCode;
    const char* message;
  };
  // The rules checked: --options and --file exclude each other and one of them is needed; --rank
  // takes 1 to 5; --basis takes 2 to 11; --basis and --no-options are allowed only with --rank.
  const Case cases[] = {
      {base + out, 2, "eine Art fehlt: --options, --file"},
      {base + " --options --file " + File("sys.prd") + out, 2, "nur eine Art"},
      {base + " --options", 2, "-o AUSGABE.prd fehlt"},
      {base + " --file" + out, 2, "--file braucht einen Wert"},
      {"eliminate " + File("sys.prd") + " --options" + out, 2, "erwartet einen Tippplan"},
      {base + " --file " + File("twelve.prd") + out, 1, "Spielezahlen stimmen nicht überein"},
      {base + " --file " + File("fehlt.prd") + out, 1, "fehlt.prd"},
      {"eliminate " + File("fehlt.TTD") + " " + File("sys.prd") + " --options" + out, 1,
       "fehlt.TTD"},
      {base + " --rank 9" + out, 2, "--rank erwartet einen Rang von 1 bis 5"},
      {base + " --rank 1 --basis 20" + out, 2, "--basis erwartet eine Zahl von 2 bis 11"},
      {base + " --options --basis 10" + out, 2, "--basis nur mit --rank"},
      {base + " --file " + File("sys.prd") + " --no-options" + out, 2,
       "--no-options nur mit --rank"},
  };
  const std::vector<std::string> before = Files();
  for (const Case& c : cases) {
    const CliRun run = RunCli(c.args);
    EXPECT_EQ(run.exitCode, c.exitCode) << c.args;
    EXPECT_TRUE(Contains(run.err, c.message)) << c.args << "\n" << run.err;
    EXPECT_EQ(Files(), before) << c.args;
  }
}

// 109 rows at 12 per coupon need 10 coupons, and 9 coupons fit on a page, so there are two pages.
// 13 rows at 6 per coupon need 3 coupons and one page.
TEST_F(EvalCli, PrintWritesOnePdfPagePerNineCoupons) {
#ifndef SORVANTA_CLI_HAS_PRINT
  // GTEST_SKIP returns from the test body, so a build without printing reports the test as skipped
  // instead of running the code below.
  GTEST_SKIP() << "built without the print library";
#endif
  std::vector<std::string> rows(109, "10210210210");
  ASSERT_TRUE(WriteSystemFile(File("big.prd"), System(rows)));
  const CliRun run = RunCli("print " + File("big.prd") + " --games 11 -o " + File("s.pdf"));
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_TRUE(Contains(run.out, "109 Reihen auf 10 Scheinen, 2 Seiten")) << run.out;
  const auto pdf = test::ReadAll(File("s.pdf"));
  ASSERT_GT(pdf.size(), 5u);
  // The size is checked first so that the five bytes compared with the PDF header are there to
  // read.
  EXPECT_EQ(std::string(pdf.begin(), pdf.begin() + 5), "%PDF-");
  EXPECT_EQ(test::PdfPages(pdf), 2);

  const CliRun six =
      RunCli("print " + File("sys.prd") + " --games 11 --rows-per-coupon 6 -o " + File("s.pdf"));
  ASSERT_EQ(six.exitCode, 0) << six.err;
  EXPECT_TRUE(Contains(six.out, "13 Reihen auf 3 Scheinen, 1 Seite")) << six.out;
  EXPECT_EQ(test::PdfPages(test::ReadAll(File("s.pdf"))), 1);
}

// empty.prd has no bytes and must be refused as empty. The case with the missing folder nicht
// exists only when the print library is built in.
TEST_F(EvalCli, PrintErrorsWriteNoFile) {
  test::WriteAll(File("empty.prd"), {});
  const std::string out = " -o " + File("s.pdf");
  struct Case {
    std::string args;
    int exitCode;
    const char* message;
  };
  const Case cases[] = {
      {File("sys.prd") + " --games 12" + out, 1, "Spielezahlen stimmen nicht überein"},
      {File("empty.prd") + " --games 11" + out, 1, "leer"},
      {File("sys.prd") + " --games 11 --rows-per-coupon 9" + out, 2, "--rows-per-coupon"},
      {File("sys.prd") + " --games 11", 2, "-o SCHEINE.pdf fehlt"},
#ifdef SORVANTA_CLI_HAS_PRINT
      {File("sys.prd") + " --games 11 -o " + File("nicht/da.pdf"), 1, "da.pdf"},
#endif
  };
  // Comparing the whole list of names catches any new file in the folder, not only s.pdf.
  const std::vector<std::string> before = Files();
  for (const Case& c : cases) {
    const CliRun run = RunCli("print " + c.args);
    EXPECT_EQ(run.exitCode, c.exitCode) << c.args;
    EXPECT_TRUE(Contains(run.err, c.message)) << c.args << "\n" << run.err;
    EXPECT_EQ(Files(), before) << c.args;
  }
}

// Each failure must exit with 1 and print exactly one line on stderr, starting with the program
// name and naming the file and what was wrong with it.
TEST_F(EvalCli, FailuresNameTheirFileAndWhatWasFound) {
  // 233 bytes are not a multiple of 13, since 13 × 17 = 221 leaves 12 over.
  test::WriteAll(File("bad.prd"), std::vector<std::uint8_t>(233, 1));
  test::WriteAll(File("twelve.prd"), std::vector<std::uint8_t>(24, 1));
  std::vector<std::uint8_t> flipped(22, 1);
  // flipped.prd holds two rows of 11. Byte 14, counted from 0, falls in row 2, which covers bytes
  // 11 to 21, at game 4 (14 − 11 = 3, counted from 0), and 7 is not a valid sign.
  flipped[14] = 7;
  test::WriteAll(File("flipped.prd"), flipped);
  const std::string bad = File("bad.prd");
  const std::string thirteen = " --games 13 --result 1,1,1,1,1,1,1,1,1,1,1,1,1";
  const std::string eleven = " --games 11 --result 1,1,1,1,1,1,1,1,1,1,1";
  // distribution, wins and print must all give this same message for this file.
  const std::string badLength = "sorvanta-cli: Spielezahlen stimmen nicht überein (" + bad +
                                ": 233 Bytes, kein Vielfaches von 13)\n";
  const std::string flippedSign = "sorvanta-cli: " + File("flipped.prd") +
                                  ": Die Datei ist beschädigt: Byte 14 (Reihe 2, Spiel 4) hat "
                                  "den Wert 7; erlaubt sind nur 0, 1 und 2.\n";
  struct Case {
    std::string args;
    std::string err;  // the whole of it
  };
  const Case cases[] = {
      {"distribution " + bad + " --games 13", badLength},
      {"wins " + bad + thirteen, badLength},
      {"print " + bad + " --games 13 -o " + File("s.pdf"), badLength},
      {"wins " + File("sys.prd") + " --games 12 --result 1,1,1,1,1,1,1,1,1,1,1,1 --set " +
           File("woche.TTD"),
       "sorvanta-cli: Spielezahlen stimmen nicht überein (" + File("woche.TTD") +
           ": 11 Spiele, --games 12)\n"},
      {"eliminate " + File("woche.TTD") + " " + File("sys.prd") + " --file " + File("twelve.prd") +
           " -o " + File("out.prd"),
       "sorvanta-cli: Spielezahlen stimmen nicht überein (" + File("twelve.prd") +
           ": 24 Bytes, kein Vielfaches von 11)\n"},
      // Printing reads the file a page at a time, and says what the whole reader says.
      {"distribution " + File("flipped.prd") + " --games 11", flippedSign},
      {"print " + File("flipped.prd") + " --games 11 -o " + File("s.pdf"), flippedSign},
      {"wins " + File("fehlt.prd") + eleven,
       "sorvanta-cli: " + File("fehlt.prd") + ": Die Datei wurde nicht gefunden.\n"},
  };
  // No step in this test creates s.pdf or out.prd, so these checks show that no failing command
  // made one.
  for (const Case& c : cases) {
    const CliRun run = RunCli(c.args);
    EXPECT_EQ(run.exitCode, 1) << c.args;
    EXPECT_EQ(run.err, c.err) << c.args;
    EXPECT_FALSE(std::filesystem::exists(File("s.pdf"))) << c.args;
    EXPECT_FALSE(std::filesystem::exists(File("out.prd"))) << c.args;
  }
}

// 6000 rows give a PDF big enough for a limit to strike while pages are being written. The target
// is then replaced by three bytes. Each run under a smaller file-size limit must fail, print
// nothing on stdout, leave those bytes unchanged and add no file to the folder.
TEST_F(EvalCli, PrintKeepsTheOldPdfWhenTheDiskIsFull) {
#ifndef SORVANTA_CLI_HAS_PRINT
  GTEST_SKIP() << "built without the print library";
#endif
  ASSERT_TRUE(WriteSystemFile(File("big.prd"), test::NumberedRows(6000, 11)));
  const std::string print = "print " + File("big.prd") + " --games 11 -o " + File("s.pdf");
  ASSERT_EQ(RunCli(print).exitCode, 0);
  const std::size_t whole = test::ReadAll(File("s.pdf")).size();
  // Makes sure the PDF is large enough for the three limits below to fall at different points of
  // the writing.
  ASSERT_GT(whole, 3u * 65536) << "the disk should fill while pages are written";
  const std::vector<std::uint8_t> old = {'a', 'l', 't'};
  test::WriteAll(File("s.pdf"), old);
  const std::vector<std::string> before = Files();
  // Full before the first page is out, after some pages, and at the last bytes.
  for (const std::size_t room : {std::size_t{4096}, whole / 2, whole - 1}) {
    CliRun run;
    {
      // The limit lasts only for this block, so the reads and the file-list checks below run
      // without it.
      test::ScopedFileSizeLimit limit(room);
      run = RunCli(print);
    }
    EXPECT_EQ(run.exitCode, 1) << room;
    EXPECT_TRUE(Contains(run.err, "sorvanta-cli: " + File("s.pdf") + ": Die Datei wird zu groß."))
        << room << "\n"
        << run.err;
    EXPECT_TRUE(run.out.empty()) << room;
    // The old three bytes must survive each failure, and the file-list check below shows that no
    // partly written copy is left.
    EXPECT_EQ(test::ReadAll(File("s.pdf")), old) << room;
    EXPECT_EQ(Files(), before) << room;
  }
}

// A named pipe and a folder, both with .pdf names, are used as targets. Printing to either must
// fail with code 1 and name the target. Afterwards the pipe must still be a pipe and the folder
// must still be empty.
TEST_F(EvalCli, PrintRefusesTargetsThatAreNoFile) {
#ifndef SORVANTA_CLI_HAS_PRINT
  GTEST_SKIP() << "built without the print library";
#endif
  ASSERT_EQ(::mkfifo(File("pipe.pdf").c_str(), 0644), 0);
  std::filesystem::create_directory(File("folder.pdf"));
  for (const char* target : {"pipe.pdf", "folder.pdf"}) {
    const CliRun run = RunCli("print " + File("sys.prd") + " --games 11 -o " + File(target));
    EXPECT_EQ(run.exitCode, 1) << target;
    EXPECT_TRUE(Contains(run.err, File(target) + ": ")) << target << "\n" << run.err;
  }
  EXPECT_TRUE(std::filesystem::is_fifo(File("pipe.pdf")));
  EXPECT_TRUE(std::filesystem::is_empty(File("folder.pdf")));
}

}  // namespace
}  // namespace sorvanta

// The win table, the case search, the raise and the elimination by rank on the command line.

#include <gtest/gtest.h>

#include "core/files/system_file.h"
#include "core/workspace/plan_set_commands.h"
#include "core/workspace/workspace.h"
#include "tests/cli/cli_support.h"

namespace sorvanta {
namespace {

using test::CliRun;
using test::RunCli;

// Four games with two tips (16 cases), the others with one.
struct Evening {
  // dir is declared before set and rows, and members are built in declaration order, so dir
  // already exists when their paths are made.
  test::TempDir dir;
  std::string set = dir.File("w.TTD");
  std::string rows = dir.File("rows.prd");

  // Writes w.TTD, a new plan with an optional sign-change filter, and rows.prd, an 11-game system
  // holding the given rows in the given order.
  explicit Evening(std::initializer_list<std::vector<std::uint8_t>> systemRows,
                   const TSignChangeSettings& changes = {}) {
    Workspace ws;
    NewPlan(ws);
    ws.filters.signChange = changes;
    for (int g = 0; g < 11; ++g) ws.plan[static_cast<std::size_t>(g)].EntryOf(1).tendency = 3;
    // Only games 1 to 4 get a second entry. The other seven keep the single entry set on the line
    // above.
    for (int g = 0; g < 4; ++g) ws.plan[static_cast<std::size_t>(g)].EntryOf(0).tendency = 2;
    EXPECT_TRUE(SavePlanSetAs(ws, set));
    // The system is reset to 11 games before the rows are appended, so each given row must hold 11
    // signs.
    ws.system.Reset(11);
    for (const auto& r : systemRows) ws.system.Append(r);
    EXPECT_TRUE(WriteSystemFile(rows, ws.system));
  }
};

// The all-1 row used as the system row in most tests here.
const std::vector<std::uint8_t> kOnes(11, 1);

// One row against 16 cases: only the case equal to the row reaches 11 hits, and 1 of 16 is 6,25 %.
// The pattern count of 4 fits the four cases that differ from the row in one two-tip game;
// 01111111111 is one of them.
TEST(TableCli, TableSearchAndRaise) {
  Evening e({kOnes});
  const CliRun table = RunCli("table " + e.set + " " + e.rows);
  ASSERT_EQ(table.exitCode, 0) << table.err;
  EXPECT_NE(table.out.find("11er"), std::string::npos);
  EXPECT_NE(table.out.find("Zahl der Fälle"), std::string::npos);
  EXPECT_NE(table.out.find("Insgesamt 16 Fälle."), std::string::npos);
  EXPECT_NE(table.out.find("11er 6,25 %"), std::string::npos) << table.out;

  const CliRun cases = RunCli("cases " + e.set + " " + e.rows + " --pattern 0,1,0,0,0");
  ASSERT_EQ(cases.exitCode, 0) << cases.err;
  EXPECT_NE(cases.out.find("01111111111"), std::string::npos);
  EXPECT_NE(cases.out.find("4 Fälle"), std::string::npos);

  // The rank-1 requirement adds every case: the system becomes the full system.
  const CliRun tuned =
      RunCli("table " + e.set + " " + e.rows + " --plus-first -o " + e.dir.File("t.prd"));
  ASSERT_EQ(tuned.exitCode, 0) << tuned.err;
  EXPECT_NE(tuned.out.find("Während des Durchlaufes wurden Reihen zugefügt."), std::string::npos);
  // 16 rows of 11 bytes, one row for each case.
  EXPECT_EQ(test::ReadAll(e.dir.File("t.prd")).size(), 16u * 11);

  const CliRun raised =
      RunCli("raise " + e.set + " " + e.rows + " --target 5 -o " + e.dir.File("r.prd"));
  ASSERT_EQ(raised.exitCode, 0) << raised.err;
  // Before raising, 15 of the 16 cases have no 11er: every case except the one equal to the row.
  EXPECT_NE(raised.out.find("15 Fälle ohne 11er"), std::string::npos) << raised.out;
  EXPECT_GE(test::ReadAll(e.dir.File("r.prd")).size(), 5u * 11);
}

// --rank 1 removes the all-1 row and keeps the all-2 row, so e.prd must hold only that row. Rank 9
// lies outside 1 to 5, so that call is a usage error, code 2.
TEST(TableCli, EliminateByRank) {
  std::vector<std::uint8_t> far(11, 2);
  Evening e({kOnes, far});
  const CliRun run =
      RunCli("eliminate " + e.set + " " + e.rows + " --rank 1 -o " + e.dir.File("e.prd"));
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(test::ReadAll(e.dir.File("e.prd")), far);
  EXPECT_EQ(
      RunCli("eliminate " + e.set + " " + e.rows + " --rank 9 -o " + e.dir.File("x.prd")).exitCode,
      2);
}

// "--no-options" and "--basis K" choose the cases as they do for "table". The filter lets only
// rows without a sign change pass: of the 16 cases just the base row 11111111111.
TEST(TableCli, EliminateByRankChoosesItsCasesAsTheTableDoes) {
  std::vector<std::uint8_t> second(kOnes);
  second[0] = 0;  // one game off its first-choice tip, one sign change
  Evening e({kOnes, second}, TSignChangeSettings{0, 0, 0, 10, 1});
  struct Case {
    std::string options;
    std::vector<std::vector<std::uint8_t>> left;
  };
  const Case cases[] = {
      {"--rank 1", {second}},
      {"--rank 2", {}},
      {"--rank 1 --no-options", {}},
      {"--rank 1 --no-options --basis 10", {kOnes}},
      {"--rank 1 --no-options --basis 11", {second}},
      {"--rank 1 --basis 10", {kOnes, second}},  // no case passes both
  };
  for (const Case& c : cases) {
    const CliRun run = RunCli("eliminate " + e.set + " " + e.rows + " " + c.options + " -o " +
                              e.dir.File("e.prd"));
    ASSERT_EQ(run.exitCode, 0) << c.options << "\n" << run.err;
    std::vector<std::uint8_t> left;
    // Joins the expected rows into the file layout of 11 bytes per row; an empty list means an
    // empty file.
    for (const auto& row : c.left) left.insert(left.end(), row.begin(), row.end());
    EXPECT_EQ(test::ReadAll(e.dir.File("e.prd")), left) << c.options;
    // 2 - left.size() is the number removed. For example, it is 0 for the last case, which keeps
    // both rows.
    const std::string summary = "2 Reihen, " + std::to_string(2 - c.left.size()) + " entfernt";
    EXPECT_NE(run.out.find(summary), std::string::npos) << c.options << "\n" << run.out;
  }
}

// Each call here has wrong or missing options or arguments and must exit with 2 and explain on
// stderr. A missing system file is a file error instead: code 1, with the file named.
TEST(TableCli, BadArguments) {
  Evening e({kOnes});
  for (const std::string& args :
       {"table " + e.set, "table " + e.set + " " + e.rows + " --min 7=1",
        "table " + e.set + " " + e.rows + " --basis 20", "cases " + e.set + " " + e.rows,
        "cases " + e.set + " " + e.rows + " --pattern 1,2",
        "raise " + e.set + " " + e.rows + " -o x",
        "raise " + e.set + " " + e.rows + " --target -1 -o x"}) {
    const CliRun run = RunCli(args);
    EXPECT_EQ(run.exitCode, 2) << args;
    EXPECT_FALSE(run.err.empty()) << args;
  }
  const CliRun missing = RunCli("table " + e.set + " " + e.dir.File("fehlt.prd"));
  EXPECT_EQ(missing.exitCode, 1);
  EXPECT_NE(missing.err.find("fehlt.prd"), std::string::npos);
}

}  // namespace
}  // namespace sorvanta

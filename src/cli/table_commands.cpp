// "table", "cases" and "raise": the win guarantee table and its tuning, headless.

#include <iomanip>
#include <ostream>
#include <sstream>

#include "cli/commands.h"
#include "cli/options.h"
#include "cli/terminal_progress.h"
#include "core/decimal.h"
#include "core/evaluation/raise.h"
#include "core/evaluation/win_table.h"
#include "core/files/system_file.h"
#include "core/workspace/plan_set_commands.h"
#include "core/workspace/system_commands.h"
#include "core/workspace/workspace.h"

namespace sorvanta::cli {

// The options of the case test shared by "table", "cases", "raise" and "eliminate --rank":
// "--no-options" (not "mit allen Optionen") and "--basis K" ("Grundtippvorgabe" with K correct
// first-choice tips).
bool ReadCaseOptions(const Arguments& a, int games, CaseOptions& options, std::string& error) {
  // "--no-options" clears allOptions; without "--basis", firstChoice and k keep whatever the
  // caller's CaseOptions already held.
  options.allOptions = !a.Has("--no-options");
  if (const std::string* basis = a.Value("--basis")) {
    // K must lie from games - 9 to games; with 13 games that is 4 to 13, and any text that is out
    // of range or not a whole number gives the usage error below.
    const auto k = ParseNumber(*basis, games - 9, games);
    if (!k) {
      error = "--basis erwartet eine Zahl von " + std::to_string(games - 9) + " bis " +
              std::to_string(games);
      return false;
    }
    options.firstChoice = true;
    options.k = static_cast<int>(*k);
  }
  return true;
}

namespace {

// Tip plan set and system, as the window holds them.
int Load(const Arguments& a, Workspace& ws, std::ostream& err) {
  // The plan set is opened before the system; a failure names the file that failed and ends the
  // command with Failure's code, so later steps may rely on both being in ws.
  if (Status s = OpenPlanSet(ws, a.names[0]); !s) return Failure(err, s, a.names[0]);
  if (Status s = OpenSystemFile(ws, a.names[1]); !s) return Failure(err, s, a.names[1]);
  return 0;
}

// "--plus-first" and "--foreign FILE": the rank-1 requirement and rows from the foreign system.
int ReadTuning(const Arguments& a, Workspace& ws, TuningSettings& tuning, std::ostream& err) {
  tuning.rank1 = a.Has("--plus-first");
  if (const std::string* foreign = a.Value("--foreign")) {
    // The foreign system is loaded only when the option is given; if loading fails, that file is
    // named and fromForeign stays false.
    if (Status s = LoadForeignSystem(ws, *foreign); !s) return Failure(err, s, *foreign);
    tuning.fromForeign = true;
  }
  return 0;
}

// "RANK=COUNT" pairs, several separated by commas: the rows required at ranks 2 to 5.
bool ReadMinimums(const std::string& text, TuningSettings& tuning, std::string& error) {
  // "--min" is repeatable, so "--min 2=1 --min 3=4" arrives here as "2=1,3=4" and is split again
  // at the commas.
  std::stringstream in(text);
  std::string pair;
  while (std::getline(in, pair, ',')) {
    const auto equals = pair.find('=');
    // Without '=' the whole pair is read as the rank and the count stays empty, so "2" alone is an
    // error as well.
    const auto rank = ParseNumber(pair.substr(0, equals), 2, 5);
    const auto count = equals == std::string::npos
                           ? std::nullopt
                           : ParseNumber(pair.substr(equals + 1), 0, 1000000);
    if (!rank || !count) {
      error = "--min erwartet RANG=ANZAHL mit einem Rang von 2 bis 5, etwa 2=1";
      return false;
    }
    // Rank 2 fills slot 0 and rank 5 slot 3; "2=1,3=4" sets minimum[0] = 1 and minimum[1] = 4, and
    // a rank given twice keeps its last count.
    tuning.minimum[static_cast<std::size_t>(*rank - 2)] = static_cast<int>(*count);
  }
  return true;
}

void PrintTable(const Workspace& ws, const WinTableResult& result, std::ostream& out) {
  const int n = ws.gameCount;
  // One header column per rank from 1 to 6, each 8 wide, so the pattern counts below line up under
  // them; the case count follows after two spaces.
  for (int rank = 1; rank <= 6; ++rank) out << std::setw(8) << RankName(n, rank);
  out << "  Zahl der Fälle\n";
  for (const auto& line : result.lines) {
    for (std::int32_t c : line.pattern.c) out << std::setw(8) << c;
    out << "  " << line.cases << "\n";
  }
  out << "höchster Gewinn:";
  // The highest win is printed for ranks 1 to 5 only, from percent[0] to percent[4], with four
  // significant digits.
  for (int rank = 1; rank <= 5; ++rank) {
    out << "  " << RankName(n, rank) << " "
        << FormatG(result.percent[static_cast<std::size_t>(rank - 1)], 4) << " %";
  }
  out << "\n" << CaseCountText(result.caseCount) << "\n";
}

}  // namespace

int RunTable(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  const std::string command = "table";
  Arguments a;
  if (auto error = ReadArguments(
          args,
          {{"--basis", "--min", "--foreign", "-o"}, {"--no-options", "--plus-first"}, {"--min"}},
          a)) {
    return Usage(err, command, *error);
  }
  if (a.names.size() != 2) return Usage(err, command, "erwartet SET.TTD und SYSTEM.prd");
  Workspace ws;
  // The files are loaded before the case options are read, because the "--basis" range depends on
  // the game count they set.
  if (int code = Load(a, ws, err)) return code;
  CaseOptions options;
  TuningSettings tuning;
  std::string error;
  if (!ReadCaseOptions(a, ws.gameCount, options, error)) return Usage(err, command, error);
  if (const std::string* minimum = a.Value("--min");
      minimum && !ReadMinimums(*minimum, tuning, error)) {
    return Usage(err, command, error);
  }
  // The foreign system is loaded only after every option has been checked, so a usage error never
  // waits on reading a file.
  if (int code = ReadTuning(a, ws, tuning, err)) return code;
  WinTableResult result;
  // A failure of the computation is reported against the plan set, the first name.
  if (Status s = RunWinTable(ws, options, tuning, result); !s) return Failure(err, s, a.names[0]);
  PrintTable(ws, result, out);
  if (result.message) out << result.message->text << "\n";
  if (const std::string* output = a.Value("-o")) {
    // Writes ws.system as it stands after RunWinTable and the table output, then reports its row
    // count and the file name.
    if (Status s = WriteSystemFile(*output, ws.system, NameMatch::Exact); !s) {
      return Failure(err, s, *output);
    }
    out << ws.system.Size() << " Reihen: " << *output << "\n";
  }
  return 0;
}

int RunCases(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  const std::string command = "cases";
  Arguments a;
  // "cases" takes no tuning options, so "--min", "--foreign", "--plus-first" or "-o" are unknown
  // options here and end in a usage error.
  if (auto error = ReadArguments(args, {{"--pattern", "--basis"}, {"--no-options"}, {}}, a)) {
    return Usage(err, command, *error);
  }
  if (a.names.size() != 2 || !a.Has("--pattern")) {
    return Usage(err, command, "erwartet SET.TTD, SYSTEM.prd und --pattern c0,c1,c2,c3,c4");
  }
  RequiredPattern required{};
  std::stringstream in(*a.Value("--pattern"));
  std::string entry;
  std::size_t count = 0;
  // Each entry must be a whole number from 0 to 100000000; an entry beyond the size of
  // RequiredPattern fails at once, and too few entries are caught after the loop, so "1,2,3" is
  // refused.
  while (std::getline(in, entry, ',')) {
    const auto value = ParseNumber(entry, 0, 100000000);
    if (!value || count >= required.size()) {
      return Usage(err, command, "--pattern erwartet fünf Zahlen c0,c1,c2,c3,c4");
    }
    required[count++] = static_cast<std::int32_t>(*value);
  }
  if (count != required.size()) {
    return Usage(err, command, "--pattern erwartet fünf Zahlen c0,c1,c2,c3,c4");
  }
  Workspace ws;
  if (int code = Load(a, ws, err)) return code;
  CaseOptions options;
  std::string error;
  if (!ReadCaseOptions(a, ws.gameCount, options, error)) return Usage(err, command, error);
  std::vector<std::string> cases;
  if (Status s = SearchCases(ws, options, required, cases); !s) return Failure(err, s, a.names[0]);
  // Each case found is one line of text, printed as it is, followed by the number of cases.
  for (const auto& c : cases) out << c << "\n";
  out << cases.size() << " Fälle\n";
  return 0;
}

int RunRaise(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  const std::string command = "raise";
  Arguments a;
  if (auto error = ReadArguments(
          args, {{"--target", "--basis", "--foreign", "-o"}, {"--no-options", "--plus-first"}, {}},
          a)) {
    return Usage(err, command, *error);
  }
  if (a.names.size() != 2 || !a.Has("--target") || !a.Has("-o")) {
    return Usage(err, command, "erwartet SET.TTD, SYSTEM.prd, --target N und -o AUSGABE.prd");
  }
  // The target row count is checked before any file is opened, so a bad number costs no loading.
  const auto target = ParseNumber(*a.Value("--target"), 0, 100000000);
  if (!target) return Usage(err, command, "--target erwartet eine Reihenzahl");
  Workspace ws;
  if (int code = Load(a, ws, err)) return code;
  CaseOptions options;
  TuningSettings tuning;
  std::string error;
  if (!ReadCaseOptions(a, ws.gameCount, options, error)) return Usage(err, command, error);
  if (int code = ReadTuning(a, ws, tuning, err)) return code;
  RaiseResult result;
  bool aborted = false;
  {
    TerminalProgress progress(err);
    const Status s = RaiseSystem(ws, options, tuning, *target, progress, result);
    // The bar's line is ended before any failure message, so that message starts on a line of its
    // own.
    progress.EndLine();
    if (!s) return Failure(err, s, a.names[0]);
    // Either the computation reports that it stopped or ShouldAbort heard Ctrl+C; both mean the
    // system holds a partial result.
    aborted = result.aborted || progress.AbortHeard();
  }
  const std::string& output = *a.Value("-o");
  // The system is written even when aborted, so the rows added so far are kept and the counts
  // below describe that state.
  if (Status s = WriteSystemFile(output, ws.system, NameMatch::Exact); !s) {
    return Failure(err, s, output);
  }
  out << CaseCountText(result.caseCount) << "\n";
  out << result.openCases << " Fälle ohne " << RankName(ws.gameCount, 1) << "\n";
  out << ws.system.Size() << " Reihen: " << output << "\n";
  if (aborted) {
    out << "Abgebrochen: die bis dahin zugefügten Reihen bleiben.\n";
    // An aborted run still exits with kAborted, after its partial result was written and summed
    // up.
    return Aborted(err);
  }
  return 0;
}

}  // namespace sorvanta::cli

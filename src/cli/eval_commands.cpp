// Commands that judge, change and print a system: wins, distribution, eliminate, print.

#include <iomanip>
#include <optional>
#include <ostream>
#include <sstream>

#include "cli/commands.h"
#include "cli/options.h"
#include "core/editing/foreign_system.h"
#include "core/evaluation/tip_distribution.h"
#include "core/evaluation/win_determination.h"
#include "core/evaluation/win_table.h"
#include "core/files/coupon_layout.h"
#include "core/files/coupon_settings.h"
#include "core/files/system_file.h"
#include "core/texts.h"
#include "core/workspace/plan_set_commands.h"
#include "core/workspace/system_commands.h"
#include "core/workspace/workspace.h"
#ifdef SORVANTA_HAVE_PRINT
#include "print/coupon_pdf.h"
#endif

namespace sorvanta::cli {

// In table_commands.cpp: "--no-options" and "--basis K", read as "table" reads them.
bool ReadCaseOptions(const Arguments& a, int games, CaseOptions& options, std::string& error);

namespace {

// Accepts any int so that range checks are left to the caller. Stray characters or values outside
// the int range give nullopt.
std::optional<int> WholeNumber(const std::string& text) {
  const auto value = ParseNumber(text, -2147483648LL, 2147483647LL);
  if (!value) return std::nullopt;
  return static_cast<int>(*value);
}
// "--games N": 11 to 14.
std::optional<int> GameCountOption(const Arguments& a) {
  const std::string* text = a.Value("--games");
  if (text == nullptr) return std::nullopt;
  const std::optional<int> games = WholeNumber(*text);
  if (!games || !IsValidGameCount(*games)) return std::nullopt;
  return games;
}

// "--rows-per-coupon R": 12, 10, 8 or 6; 12 when not given.
std::optional<int> RowsPerCouponOption(const Arguments& a) {
  const std::string* text = a.Value("--rows-per-coupon");
  if (text == nullptr) return kDefaultRowsPerCoupon;
  const std::optional<int> rows = WholeNumber(*text);
  if (!rows || !IsValidRowsPerCoupon(*rows)) return std::nullopt;
  return rows;
}

// "1,0,2,?,...": one entry per game, "?" for a game without a result.
std::optional<std::vector<std::uint8_t>> ResultOption(const std::string& text, int games) {
  // Each comma-separated entry must be exactly ?, 0, 1 or 2. An empty entry between two commas
  // fails the check in the loop.
  std::vector<std::uint8_t> result;
  std::stringstream in(text);
  std::string entry;
  while (std::getline(in, entry, ',')) {
    if (entry != "?" && entry != "0" && entry != "1" && entry != "2") return std::nullopt;
    result.push_back(ResultFromText(entry));
  }
  // getline yields no empty field after a final comma, so without this check "1,0," would pass as
  // two entries.
  if (!text.empty() && text.back() == ',') return std::nullopt;
  // Example: with 13 games, exactly 13 entries are needed. Empty text yields none and is refused
  // here.
  if (static_cast<int>(result.size()) != games) return std::nullopt;
  return result;
}

// Prints one block per error count from 0 to games - 1: the tally, then any detail lines indented.
// tally and details must each hold at least games entries.
void PrintWins(const WinEvaluation& wins, int games, std::ostream& out) {
  for (int e = 0; e < games; ++e) {
    const auto errors = static_cast<std::size_t>(e);
    out << std::setw(2) << e << texts::kErrorsSuffix << ": " << wins.tally[errors] << "\n";
    for (const std::string& line : wins.details[errors]) out << "    " << line << "\n";
  }
}

}  // namespace

// All options are checked before any file is read. With --set, the plan's game count must equal
// --games, and the plan supplies the filters for the evaluation and turns on the odds lines.
int RunWins(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  const std::string command = "wins";
  Arguments a;
  if (auto error = ReadArguments(
          args, {{"--games", "--result", "--rows-per-coupon", "--set"}, {"--details"}}, a)) {
    return Usage(err, command, *error);
  }
  if (a.names.size() != 1) return Usage(err, command, "erwartet genau eine Systemdatei");
  const std::optional<int> games = GameCountOption(a);
  if (!games) return Usage(err, command, "--games muss 11, 12, 13 oder 14 sein");
  const std::string* resultText = a.Value("--result");
  if (resultText == nullptr) return Usage(err, command, "--result fehlt");
  const auto result = ResultOption(*resultText, *games);
  if (!result) {
    return Usage(err, command,
                 "--result braucht " + std::to_string(*games) +
                     " Ergebnisse 1, 0, 2 oder ?, durch Kommas getrennt");
  }
  const std::optional<int> rowsPerCoupon = RowsPerCouponOption(a);
  if (!rowsPerCoupon) return Usage(err, command, "--rows-per-coupon muss 12, 10, 8 oder 6 sein");

  Workspace ws;
  // Set before any plan is opened, so that without --set the workspace has the requested count.
  // The check below compares the count after the plan is opened.
  ws.gameCount = *games;
  if (const std::string* set = a.Value("--set")) {
    if (Status s = OpenPlanSet(ws, *set); !s) return Failure(err, s, *set);
    if (ws.gameCount != *games) {
      Message message = GameCountMismatchMessage();
      message.detail =
          *set + ": " + std::to_string(ws.gameCount) + " Spiele, --games " + std::to_string(*games);
      return Failure(err, Status::Fail(message), *set);
    }
  }
  const std::string& file = a.names[0];
  TipSystem system;
  if (Status s = ReadSystemFile(file, *games, system); !s) return Failure(err, s, file);

  WinEvaluation wins;
  if (Status s =
          EvaluateWins(system, *result, *rowsPerCoupon, a.Has("--details"), ws.filters, wins);
      !s) {
    return Failure(err, s, file);
  }
  out << "Ergebnis:";
  for (std::uint8_t r : *result) out << " " << ResultText(r);
  out << "\n";
  PrintWins(wins, *games, out);
  if (a.Has("--set")) {
    // Odds and percentages need every result. If any entry is ?, only the tallies are printed.
    if (!wins.complete) {
      out << "Gewinnquote und Prozentwerte erst, wenn alle Ergebnisse bekannt sind.\n";
    } else {
      out << "Gewinnquote: " << wins.oddsText << "\n";
      for (std::size_t k = 0; k < wins.percentTexts.size(); ++k) {
        out << "Proz. " << k + 1 << ": " << wins.percentTexts[k] << "\n";
      }
    }
  }
  return 0;
}

// Counts the tips per game of a system and prints the table with a first column 5 wide and the
// others 9 wide. The top-left cell is overwritten with the heading.
int RunDistribution(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  const std::string command = "distribution";
  Arguments a;
  if (auto error = ReadArguments(args, {{"--games"}, {}}, a)) return Usage(err, command, *error);
  if (a.names.size() != 1) return Usage(err, command, "erwartet genau eine Systemdatei");
  const std::optional<int> games = GameCountOption(a);
  if (!games) return Usage(err, command, "--games muss 11, 12, 13 oder 14 sein");

  TipSystem system;
  if (Status s = ReadSystemFile(a.names[0], *games, system); !s) {
    return Failure(err, s, a.names[0]);
  }
  TipCounts counts;
  if (Status s = CountTips(system, *games, counts); !s) return Failure(err, s, a.names[0]);
  auto table = TipCountTable(counts, *games);
  table[0][0] = "Spiel";
  for (const auto& line : table) {
    out << std::setw(5) << line[0];
    for (std::size_t c = 1; c < line.size(); ++c) out << std::setw(9) << line[c];
    out << "\n";
  }
  return 0;
}

namespace {

// How eliminate picks the rows to remove; one option each.
enum class EliminateMode { Options, File, Rank };
// Holds the option, whether it takes a value, and the mode it selects. RunEliminate builds both
// the known options and the mode choice from this one table.
struct EliminateModeOption {
  const char* option;
  bool withValue;
  EliminateMode mode;
};
constexpr EliminateModeOption kEliminateModes[] = {
    {"--options", false, EliminateMode::Options},
    {"--file", true, EliminateMode::File},
    {"--rank", true, EliminateMode::Rank},
};

// The case options only make sense for the elimination by rank.
constexpr const char* kCaseOptions[] = {"--no-options", "--basis"};

// file is read only in the File mode, and rank and cases only in the Rank mode.
Status Eliminate(Workspace& ws, EliminateMode mode, const std::string& file, int rank,
                 const CaseOptions& cases) {
  switch (mode) {
    case EliminateMode::Options:
      return EliminateRowsMeetingOptions(ws);
    case EliminateMode::File:
      return EliminateRowsInFile(ws, file);
    case EliminateMode::Rank: {
      // As "Eliminieren ab Rang": without --no-options and --basis the window's defaults, every
      // case that passes the filters.
      EliminationResult result;
      return EliminateFromRank(ws, cases, rank, result);
    }
  }
  return Status::Ok();
}

}  // namespace

// Exactly one mode must be given. The plan is opened first, the case options are read against its
// game count, then the system is opened, and the reduced system is written to -o with a summary
// line.
int RunEliminate(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  const std::string command = "eliminate";
  KnownOptions known{{"-o", "--basis"}, {"--no-options"}};
  for (const auto& m : kEliminateModes)
    (m.withValue ? known.withValue : known.flags).insert(m.option);
  Arguments a;
  if (auto error = ReadArguments(args, known, a)) return Usage(err, command, *error);
  if (a.names.size() != 2) {
    return Usage(err, command, "erwartet einen Tippplan (SET.TTD) und eine Systemdatei");
  }
  const EliminateModeOption* chosen = nullptr;
  std::string modes;
  // modes grows as the loop runs, so the "only one" message lists the options up to the second
  // mode found. Example: with --options and --file it names "--options, --file". The "missing"
  // message after the loop lists all three.
  for (const auto& m : kEliminateModes) {
    modes += modes.empty() ? "" : ", ";
    modes += m.option;
    if (!a.Has(m.option)) continue;
    if (chosen != nullptr) return Usage(err, command, "nur eine Art: " + modes);
    chosen = &m;
  }
  if (chosen == nullptr) return Usage(err, command, "eine Art fehlt: " + modes);
  const std::string* output = a.Value("-o");
  if (output == nullptr) return Usage(err, command, "-o AUSGABE.prd fehlt");

  // value is null for --options, which takes no value. It is dereferenced only in the Rank mode
  // and, through about, in the File mode.
  const std::string* value = a.Value(chosen->option);
  std::optional<int> rank;
  if (chosen->mode == EliminateMode::Rank) {
    const auto w = ParseNumber(*value, 1, 5);
    if (!w) return Usage(err, command, "--rank erwartet einen Rang von 1 bis 5");
    rank = static_cast<int>(*w);
  } else {
    // Case options given without --rank are refused rather than ignored.
    for (const char* option : kCaseOptions) {
      if (a.Has(option)) return Usage(err, command, std::string(option) + " nur mit --rank");
    }
  }
  Workspace ws;
  if (Status s = OpenPlanSet(ws, a.names[0]); !s) return Failure(err, s, a.names[0]);
  CaseOptions cases;
  std::string error;
  // K runs from game count - 9 to the game count, so it is read once the plan is.
  if (rank && !ReadCaseOptions(a, ws.gameCount, cases, error)) return Usage(err, command, error);
  if (Status s = OpenSystemFile(ws, a.names[1]); !s) return Failure(err, s, a.names[1]);
  // Counted before the elimination, so the summary line can report removed = before - after.
  const std::size_t before = ws.system.Size();
  // Rows of another file are about that file; the options and ranks about the tip plan.
  const std::string& about = chosen->mode == EliminateMode::File ? *value : a.names[0];
  if (Status s =
          Eliminate(ws, chosen->mode, value ? *value : std::string(), rank.value_or(0), cases);
      !s) {
    return Failure(err, s, about);
  }
  if (Status s = WriteSystemFile(*output, ws.system, NameMatch::Exact); !s) {
    return Failure(err, s, *output);
  }
  out << before << " Reihen, " << before - ws.system.Size() << " entfernt, " << ws.system.Size()
      << " übrig: " << *output << "\n";
  return 0;
}

int RunPrint(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  const std::string command = "print";
  Arguments a;
  if (auto error = ReadArguments(args, {{"--games", "--rows-per-coupon", "-o"}, {}}, a)) {
    return Usage(err, command, *error);
  }
  if (a.names.size() != 1) return Usage(err, command, "erwartet genau eine Systemdatei");
  const std::optional<int> games = GameCountOption(a);
  if (!games) return Usage(err, command, "--games muss 11, 12, 13 oder 14 sein");
  const std::optional<int> rowsPerCoupon = RowsPerCouponOption(a);
  if (!rowsPerCoupon) return Usage(err, command, "--rows-per-coupon muss 12, 10, 8 oder 6 sein");
  const std::string* output = a.Value("-o");
  if (output == nullptr) return Usage(err, command, "-o SCHEINE.pdf fehlt");

  const std::string& file = a.names[0];
  SystemFileCouponPages pages;
  if (Status s = pages.Open(file, *games, *rowsPerCoupon); !s) return Failure(err, s, file);
  // An empty system prints nothing; no file is better than an empty one.
  if (pages.PageCount() == 0) {
    err << "sorvanta-cli: " << file << ": Das System ist leer; es wird nichts gedruckt.\n";
    return kFailed;
  }
#ifdef SORVANTA_HAVE_PRINT
  if (Status s = WriteCouponPdf(pages, *output); !s) return Failure(err, s, *output);
  const auto perCoupon = static_cast<std::size_t>(*rowsPerCoupon);
  // Rounds up to whole coupons: 25 rows at 12 per coupon give 3 coupons.
  const std::size_t coupons = (pages.RowCount() + perCoupon - 1) / perCoupon;
  out << pages.RowCount() << " Reihen auf " << coupons << " Scheinen, " << pages.PageCount()
      << (pages.PageCount() == 1 ? " Seite: " : " Seiten: ") << *output << "\n";
  return 0;
#else
  (void)out;
  // Without print support, the options are still checked and the system is opened before the
  // command fails with kFailed.
  err << "sorvanta-cli: print: dieses Programm wurde ohne Druckunterstützung (Qt) gebaut\n";
  return kFailed;
#endif
}

}  // namespace sorvanta::cli

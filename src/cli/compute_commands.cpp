// "compute" and "filter": the computation commands of the main window, headless.

#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <ostream>
#include <string>

#include "cli/commands.h"
#include "cli/options.h"
#include "cli/terminal_progress.h"
#include "core/files/system_file.h"
#include "core/texts.h"
#include "core/workspace/compute_commands.h"
#include "core/workspace/plan_set_commands.h"
#include "core/workspace/system_commands.h"
#include "core/workspace/workspace.h"

namespace sorvanta::cli {

namespace {

// Writes the text to err behind the program prefix and returns code unchanged, so callers can
// write "return Fail(...)". Every call in this file passes 2 for an argument error.
int Fail(std::ostream& err, const std::string& text, int code) {
  err << "sorvanta-cli: " << text << "\n";
  return code;
}

// The guarantee as the user names it (game count down to game count - 4 right games) as the
// number of games that may be wrong.
bool WrongGames(const Arguments& a, int games, int& wrong, std::string& error) {
  const std::string* text = a.Value("--guarantee");
  // A missing option becomes an empty string, which ParseNumber rejects, so every mode that calls
  // this needs --guarantee.
  const auto k = ParseNumber(text ? *text : std::string(), games - 4, games);
  if (!k) {
    error = "--guarantee erwartet eine Zahl von " + std::to_string(games - 4) + " bis " +
            std::to_string(games);
    return false;
  }
  // Example: with 13 games the accepted range is 9 to 13, and "--guarantee 11" gives wrong = 2.
  wrong = games - static_cast<int>(*k);
  return true;
}

// "--seed S" for the random thinning.
bool ReadSeed(const Arguments& a, ComputeSettings& settings, std::string& error) {
  const std::string* seed = a.Value("--seed");
  // Without --seed, settings.seed keeps its earlier value; ReadBudget tests it before copying it.
  if (!seed) return true;
  // The range is exactly that of a 32-bit unsigned value, so the cast below cannot wrap.
  const auto value = ParseNumber(*seed, 0, 4294967295LL);
  if (!value) {
    error = "--seed erwartet eine Zahl von 0 bis 4294967295";
    return false;
  }
  settings.seed = static_cast<std::uint32_t>(*value);
  return true;
}

// "--seconds S" or "--steps N" of the smallest system, and its "--seed X". Only one of the two
// budgets: with steps the clock is not looked at, so both at once would silently drop one.
bool ReadBudget(const Arguments& a, const ComputeSettings& settings, SmallestBudget& budget,
                std::string& error) {
  if (a.Has("--seconds") && a.Has("--steps")) {
    error = "--seconds und --steps schließen einander aus";
    return false;
  }
  if (const std::string* text = a.Value("--seconds")) {
    const auto seconds = ParseNumber(*text, 1, 86400);
    if (!seconds) {
      error = "--seconds erwartet eine ganze Zahl von 1 bis 86400";
      return false;
    }
    budget.seconds = static_cast<double>(*seconds);
  }
  if (const std::string* text = a.Value("--steps")) {
    const auto steps = ParseNumber(*text, 1, 1'000'000'000'000LL);
    if (!steps) {
      error = "--steps erwartet eine ganze Zahl von 1 bis 1000000000000";
      return false;
    }
    budget.steps = static_cast<std::uint64_t>(*steps);
  }
  // This only copies a seed that ReadSeed has already stored, so ReadSeed must run first, as it
  // does in RunCompute.
  if (settings.seed) budget.seed = *settings.seed;
  return true;
}

// The terminal during "--mode smallest": the bar of the expansion, then one line with the rows
// of the best verified system so far and the time (or steps) left, redrawn at most every 100 ms.
// Ctrl+C is heard through the bar, as in the other modes.
class SearchLine final : public SmallestSearchProgress {
 public:
  // The terminal test is made once. A redirected standard error never gets the carriage-return
  // redraws.
  SearchLine(TerminalProgress& bar, std::ostream& err)
      : bar_(bar), err_(err), terminal_(::isatty(STDERR_FILENO) != 0) {}
  ~SearchLine() override { EndLine(); }
  SearchLine(const SearchLine&) = delete;
  SearchLine& operator=(const SearchLine&) = delete;

  void SearchBegins(const SmallestBudget& budget) override {
    // This closes the expansion bar's line. From here on, Report and Advance feed this line
    // instead of the bar.
    bar_.EndLine();
    searching_ = true;
    // A positive step budget means left_ counts steps. Otherwise Draw treats left_ as milliseconds
    // and shows seconds.
    steps_ = budget.steps > 0;
  }
  void Report(std::size_t count) override {
    if (!searching_) return bar_.Report(count);
    best_ = count;
    Draw();
  }
  void Advance(std::size_t done, std::size_t total) override {
    if (!searching_) return bar_.Advance(done, total);
    // Guards the unsigned subtraction: if done passes total, the result is 0 rather than a wrapped
    // value.
    left_ = total > done ? total - done : 0;
    Draw();
  }
  bool ShouldAbort() override { return bar_.ShouldAbort(); }
  // The destructor calls this, so the line is closed on every way out of the search. Clearing
  // terminal_ stops all later drawing, and clearing drawn_ makes a second call print nothing.
  void EndLine() {
    if (drawn_) err_ << "\n" << std::flush;
    drawn_ = false;
    terminal_ = false;
  }

 private:
  void Draw() {
    if (!terminal_) return;
    const auto now = std::chrono::steady_clock::now();
    // The first draw always happens. Later draws within 100 ms of the last one are skipped, so a
    // new best_ or left_ may appear only at the next update after the interval.
    if (drawn_ && now - last_ < std::chrono::milliseconds(100)) return;
    last_ = now;
    drawn_ = true;
    err_ << "\rBeste Lösung: ";
    if (best_ > 0) {
      err_ << best_ << (best_ == 1 ? " Reihe" : " Reihen");
    } else {
      err_ << "noch keine";
    }
    err_ << ", noch ";
    if (steps_) {
      err_ << left_ << " Schritte   ";
    } else {
      // Rounds up to whole seconds: 1500 gives 2, 1 gives 1 and 0 gives 0.
      err_ << (left_ + 999) / 1000 << " s   ";
    }
    err_ << std::flush;
  }

  TerminalProgress& bar_;
  std::ostream& err_;
  bool terminal_;
  bool searching_ = false;
  bool steps_ = false;
  bool drawn_ = false;
  std::size_t best_ = 0;
  std::size_t left_ = 0;
  std::chrono::steady_clock::time_point last_{};
};

// Prints the row count and the status line. If tips are missing, it then prints the signs of the
// missing tips for each game, numbering games from 1 and skipping games that have none.
void PrintOutcome(const Workspace& ws, const ComputeOutcome& outcome, bool aborted,
                  std::ostream& out) {
  out << "Reihen: " << ws.system.Size() << "\n";
  out << ws.StatusLine() << "\n";
  if (aborted) out << "Abgebrochen: die bis dahin gefundenen Reihen bleiben.\n";
  if (!outcome.missing) return;
  out << "Achtung! Diese Tipps des Tippplans kommen in keiner Reihe vor:\n";
  for (std::size_t g = 0; g < outcome.missing->games.size(); ++g) {
    const auto& tips = outcome.missing->games[g].tips;
    std::string line;
    for (const auto& tip : tips) {
      if (tip.missing) line += " " + std::to_string(tip.sign);
    }
    if (!line.empty()) out << "  Spiel " << g + 1 << ":" << line << "\n";
  }
}

// The texts about the "--count" value concern no file.
bool AboutCount(const Message& message) {
  // For these texts Finish passes an empty file name, so PrintFailure puts no file in front.
  return message.text == texts::kGivenCountEmpty || message.text == texts::kGivenCountNotDigits ||
         message.text == texts::kGivenCountTooLarge;
}

// What the command read and writes, and whether Ctrl+C cut the computation short.
struct Run {
  // The references must outlive the Run. Callers build it from locals and from strings held by the
  // live Arguments.
  const std::string& set;
  const std::string& output;
  bool aborted = false;
};

// A refusal returns kFailed before anything is written. Otherwise the system is written even after
// an abort, and the exit code is the abort code if either the terminal or the computation reported
// one.
int Finish(Workspace& ws, const ComputeOutcome& outcome, const Run& run, std::ostream& out,
           std::ostream& err) {
  if (outcome.message) {
    // A warning (the given count) leaves the system as it is and is no failure; a refusal is.
    if (outcome.message->icon == MessageIcon::Warning) {
      err << "sorvanta-cli: " << outcome.message->text << "\n";
    } else {
      PrintFailure(err, *outcome.message, AboutCount(*outcome.message) ? "" : run.set);
      return kFailed;
    }
  }
  if (Status s = WriteSystemFile(run.output, ws.system, NameMatch::Exact); !s) {
    return Failure(err, s, run.output);
  }
  const bool aborted = run.aborted || outcome.aborted;
  PrintOutcome(ws, outcome, aborted, out);
  return aborted ? Aborted(err) : 0;
}

}  // namespace

// Opens the plan set and refuses an incomplete plan, then dispatches on --mode. Option errors
// return 2; plan and file errors return kFailed through Failure or PrintFailure.
int RunCompute(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  Arguments a;
  std::string error;
  if (auto problem = ReadArguments(args,
                                   {{"--mode", "--guarantee", "--count", "--seed", "--difference",
                                     "--seconds", "--steps", "-o"},
                                    {}},
                                   a)) {
    return Fail(err, *problem, 2);
  }
  if (a.names.size() != 1 || !a.Has("-o") || !a.Has("--mode")) {
    return Fail(err, "compute erwartet SET.TTD, --mode und -o AUSGABE.prd", 2);
  }
  const std::string& set = a.names[0];
  Workspace ws;
  if (Status s = OpenPlanSet(ws, set); !s) return Failure(err, s, set);
  if (!ws.FullSystem().complete) {
    PrintFailure(err, {std::string(texts::kCaptionProblem), std::string(texts::kPlanIncomplete)},
                 set);
    return kFailed;
  }

  // This pointer is never null, because the check above requires --mode.
  const std::string mode = *a.Value("--mode");
  ComputeSettings settings;
  // The seed is read before the mode is looked at, so a bad --seed is refused in every mode.
  if (!ReadSeed(a, settings, error)) return Fail(err, error, 2);
  // Budgets given outside smallest are refused rather than ignored.
  if (mode != "smallest" && (a.Has("--seconds") || a.Has("--steps"))) {
    return Fail(err, "--seconds und --steps gelten nur mit --mode smallest", 2);
  }
  TerminalProgress progress(err);
  ComputeOutcome outcome;
  if (mode == "smallest") {
    SmallestBudget budget;
    if (!WrongGames(a, ws.gameCount, settings.wrongGames, error)) return Fail(err, error, 2);
    if (!ReadBudget(a, settings, budget, error)) return Fail(err, error, 2);
    // The SearchLine lives only in this branch. Its destructor therefore ends its line before
    // progress.EndLine runs below.
    SearchLine search(progress, err);
    outcome = RunSmallest(ws, settings.wrongGames, budget, search);
  } else if (mode == "guarantee") {
    if (!WrongGames(a, ws.gameCount, settings.wrongGames, error)) return Fail(err, error, 2);
    outcome = RunStart(ws, settings, progress);
  } else if (mode == "count" || mode == "distribution") {
    // The count text is passed on unparsed. Problems with it come back as a message, which
    // AboutCount recognizes.
    if (!a.Has("--count")) return Fail(err, "--mode " + mode + " braucht --count N", 2);
    settings.limitation = Limitation::GivenCount;
    settings.countText = *a.Value("--count");
    outcome = mode == "count" ? RunStart(ws, settings, progress)
                              : RunDistribution(ws, settings.countText, progress);
  } else if (mode == "difference") {
    const std::string* text = a.Value("--difference");
    // A missing --difference parses as empty and is refused, like any value outside 2 to 5.
    const auto d = ParseNumber(text ? *text : std::string(), 2, 5);
    if (!d) return Fail(err, "--difference erwartet eine Zahl von 2 bis 5", 2);
    outcome = RunDifference(ws, static_cast<int>(*d), progress);
  } else {
    return Fail(
        err,
        "unbekannter Modus \"" + mode + "\" (guarantee, smallest, count, difference, distribution)",
        2);
  }
  // Ends the bar's line before Finish writes, so its messages start on a fresh line.
  progress.EndLine();
  // AbortHeard carries a Ctrl+C that the bar saw, even when the outcome itself marks no abort.
  return Finish(ws, outcome, {set, *a.Value("-o"), progress.AbortHeard()}, out, err);
}

// Filters the rows of an existing system against the plan set, limited either by a guarantee or by
// a given count, not both. With neither, the default settings apply. --seed is read only together
// with --count, so without --count it is accepted but has no effect.
int RunFilterCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  Arguments a;
  std::string error;
  if (auto problem = ReadArguments(args, {{"--guarantee", "--count", "--seed", "-o"}, {}}, a)) {
    return Fail(err, *problem, 2);
  }
  if (a.names.size() != 2 || !a.Has("-o")) {
    return Fail(err, "filter erwartet SET.TTD, SYSTEM.prd und -o AUSGABE.prd", 2);
  }
  if (a.Has("--guarantee") && a.Has("--count")) {
    return Fail(err, "--guarantee und --count schließen einander aus", 2);
  }
  Workspace ws;
  if (Status s = OpenPlanSet(ws, a.names[0]); !s) return Failure(err, s, a.names[0]);
  if (Status s = OpenSystemFile(ws, a.names[1]); !s) return Failure(err, s, a.names[1]);
  ComputeSettings settings;
  if (a.Has("--guarantee")) {
    if (!WrongGames(a, ws.gameCount, settings.wrongGames, error)) return Fail(err, error, 2);
  } else if (a.Has("--count")) {
    settings.limitation = Limitation::GivenCount;
    settings.countText = *a.Value("--count");
    if (!ReadSeed(a, settings, error)) return Fail(err, error, 2);
  }
  // The Run's aborted flag stays false here, so only the outcome can make the exit code an abort.
  return Finish(ws, RunFilter(ws, settings), {a.names[0], *a.Value("-o")}, out, err);
}

}  // namespace sorvanta::cli

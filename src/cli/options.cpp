/*
 * Implements the argument reader and the error and number helpers that the commands share.
 * ReadArguments splits arguments into names, flags and option values against the known options.
 * Usage, Failure and Aborted print a prefixed message and return the matching exit code.
 * ParseNumber gives a value only when the whole text is an integer within the given bounds.
 */
#include "cli/options.h"

#include <algorithm>
#include <charconv>
#include <ostream>

#include "core/texts.h"

namespace sorvanta::cli {

std::optional<std::string> ReadArguments(const std::vector<std::string>& args,
                                         const KnownOptions& known, Arguments& out) {
  bool optionsEnded = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (!optionsEnded && arg == "--") {
      optionsEnded = true;
      continue;
    }
    // A lone "-", any word not starting with '-', and everything after "--" count as names.
    if (optionsEnded || arg.size() < 2 || arg[0] != '-') {
      out.names.push_back(arg);
      continue;
    }
    const bool again = out.Has(arg);
    if (again && !known.repeatable.contains(arg)) return arg + " ist doppelt angegeben";
    if (known.flags.contains(arg)) {
      out.flags.insert(arg);
    } else if (known.withValue.contains(arg)) {
      // A known option name in the value position counts as a missing value, so "-o --games" fails
      // instead of taking "--games" as the file.
      const bool nextIsOption = i + 1 < args.size() && (known.flags.contains(args[i + 1]) ||
                                                        known.withValue.contains(args[i + 1]));
      if (i + 1 >= args.size() || nextIsOption) return arg + " braucht einen Wert";
      const std::string& value = args[++i];
      // A repeatable option joins its values with commas: "--x a --x b" gives "a,b".
      out.values[arg] = again ? out.values[arg] + "," + value : value;
    } else {
      return "unbekannte Option " + arg;
    }
  }
  return std::nullopt;
}

int Usage(std::ostream& err, const std::string& command, const std::string& text) {
  err << "sorvanta-cli: " << command << ": " << text << " (siehe --help)\n";
  return kUsage;
}

std::vector<std::string> NamesOnly(const std::vector<std::string>& args) {
  std::vector<std::string> names = args;
  // Only the first "--" is removed; any later one stays as a name.
  if (const auto end = std::ranges::find(names, "--"); end != names.end()) names.erase(end);
  return names;
}

void PrintFailure(std::ostream& err, const Message& message, const std::string& file) {
  err << "sorvanta-cli: ";
  // Messages of input and output name their file in front, fixed texts in their detail.
  const bool named = message.caption == texts::kCaptionFileError || !message.detail.empty();
  if (!named && !file.empty()) err << file << ": ";
  err << message.text;
  if (!message.detail.empty()) err << " (" << message.detail << ")";
  err << "\n";
}

int Failure(std::ostream& err, const Status& status, const std::string& file) {
  PrintFailure(err, status.message(), file);
  return kFailed;
}

int Aborted(std::ostream& err) {
  err << "sorvanta-cli: abgebrochen, Teilergebnis geschrieben\n";
  return kAborted;
}

std::optional<long long> ParseNumber(const std::string& text, long long low, long long high) {
  long long value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // from_chars refuses a leading '+' or whitespace, and the end check refuses trailing characters
  // such as the "x" in "12x". Numbers too large for long long also fail.
  if (ec != std::errc() || end != text.data() + text.size() || value < low || value > high) {
    return std::nullopt;
  }
  return value;
}

}  // namespace sorvanta::cli

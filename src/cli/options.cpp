#include "cli/options.h"

#include <charconv>
#include <ostream>

namespace sorvanta::cli {

std::optional<std::string> ReadArguments(const std::vector<std::string>& args,
                                         const KnownOptions& known, Arguments& out) {
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (arg.size() < 2 || arg[0] != '-') {
      out.names.push_back(arg);
      continue;
    }
    const bool again = out.Has(arg);
    if (again && !known.repeatable.contains(arg)) return arg + " ist doppelt angegeben";
    if (known.flags.contains(arg)) {
      out.flags.insert(arg);
    } else if (known.withValue.contains(arg)) {
      const bool nextIsOption = i + 1 < args.size() && (known.flags.contains(args[i + 1]) ||
                                                        known.withValue.contains(args[i + 1]));
      if (i + 1 >= args.size() || nextIsOption) return arg + " braucht einen Wert";
      const std::string& value = args[++i];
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

int Failure(std::ostream& err, const Status& status) {
  err << "sorvanta-cli: " << status.message().text << "\n";
  return kFailed;
}

std::optional<long long> ParseNumber(const std::string& text, long long low, long long high) {
  long long value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || end != text.data() + text.size() || value < low || value > high) {
    return std::nullopt;
  }
  return value;
}

}  // namespace sorvanta::cli

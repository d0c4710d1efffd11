#include "cli/options.h"

#include <algorithm>
#include <charconv>

namespace sorvanta::cli {

std::optional<std::string> Arguments::Get(const std::string& name) const {
  const auto found = options.find(name);
  if (found == options.end()) return std::nullopt;
  return found->second;
}

bool ParseArguments(const std::vector<std::string>& args, const std::vector<std::string>& valued,
                    const std::vector<std::string>& flags, Arguments& out, std::string& error) {
  auto known = [](const std::vector<std::string>& list, const std::string& name) {
    return std::find(list.begin(), list.end(), name) != list.end();
  };
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (arg.size() < 2 || arg[0] != '-') {
      out.positional.push_back(arg);
      continue;
    }
    if (known(flags, arg)) {
      out.options[arg] = "";
    } else if (known(valued, arg)) {
      if (i + 1 >= args.size()) {
        error = "der Option " + arg + " fehlt ihr Wert";
        return false;
      }
      out.options[arg] = args[++i];
    } else {
      error = "unbekannte Option " + arg;
      return false;
    }
  }
  return true;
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

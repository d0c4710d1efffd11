#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace sorvanta::cli {

// Arguments of one command: positional ones in order, options as "--name value" or flags
// ("--name" alone, for the names given as flags).
struct Arguments {
  std::vector<std::string> positional;
  std::map<std::string, std::string> options;

  bool Has(const std::string& name) const { return options.count(name) != 0; }
  std::optional<std::string> Get(const std::string& name) const;
};

// Fails (with the reason in error) on an unknown option or an option without its value.
bool ParseArguments(const std::vector<std::string>& args, const std::vector<std::string>& valued,
                    const std::vector<std::string>& flags, Arguments& out, std::string& error);

// A whole decimal number in range, or nothing.
std::optional<long long> ParseNumber(const std::string& text, long long low, long long high);

}  // namespace sorvanta::cli

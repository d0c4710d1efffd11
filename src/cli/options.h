#pragma once

#include <iosfwd>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "core/result.h"

namespace sorvanta::cli {

// The arguments of one command: names in order, and the options it knows, with or without a
// value.
struct Arguments {
  std::vector<std::string> names;
  std::map<std::string, std::string> values;
  std::set<std::string> flags;

  bool Has(const std::string& option) const {
    return values.contains(option) || flags.contains(option);
  }
  const std::string* Value(const std::string& option) const {
    const auto it = values.find(option);
    return it == values.end() ? nullptr : &it->second;
  }
};

struct KnownOptions {
  std::set<std::string> withValue;
  std::set<std::string> flags;
  // Options that may be given more than once; their values are joined with commas.
  std::set<std::string> repeatable = {};
};

// Reads the arguments; an unknown option, a missing value or an option given twice (unless it
// may be repeated) is an error whose text is returned. "--" ends the options: every argument
// after it is a name, so that a file may begin with "-".
std::optional<std::string> ReadArguments(const std::vector<std::string>& args,
                                         const KnownOptions& known, Arguments& out);
// For commands that take names only: the arguments without the first "--".
std::vector<std::string> NamesOnly(const std::vector<std::string>& args);

// Exit codes and messages on standard error.
inline constexpr int kFailed = 1;   // a file or its data
inline constexpr int kUsage = 2;    // a wrong call
inline constexpr int kAborted = 3;  // Ctrl+C stopped the computation; what it found is written
int Usage(std::ostream& err, const std::string& command, const std::string& text);
// The message of a failure, with the detail behind it in brackets. `file` is the file the failed
// step worked on; a message that names no file of its own gets it in front, so that every
// message says which file it is about.
int Failure(std::ostream& err, const Status& status, const std::string& file);
void PrintFailure(std::ostream& err, const Message& message, const std::string& file);
// The words of an aborted computation whose partial result was written.
int Aborted(std::ostream& err);

// A whole decimal number in range, or nothing.
std::optional<long long> ParseNumber(const std::string& text, long long low, long long high);

}  // namespace sorvanta::cli

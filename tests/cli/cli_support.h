#pragma once

#include <sys/wait.h>
#include <cstdlib>
#include <string>

#include "tests/test_support.h"

namespace sorvanta::test {

struct CliRun {
  int exitCode;
  std::string out;
  std::string err;
};

// Runs the command-line program with the arguments as a shell would pass them.
inline CliRun RunCli(const std::string& args) {
  TempDir capture;
  const std::string command = std::string(SORVANTA_CLI_PATH) + " " + args + " >" +
                              capture.File("out") + " 2>" + capture.File("err");
  const int status = std::system(command.c_str());
  auto text = [](const std::vector<std::uint8_t>& b) { return std::string(b.begin(), b.end()); };
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, text(ReadAll(capture.File("out"))),
          text(ReadAll(capture.File("err")))};
}

}  // namespace sorvanta::test

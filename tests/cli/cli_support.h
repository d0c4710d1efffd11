#pragma once

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <regex>
#include <string>
#include <vector>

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

// Runs the program with its standard error on a terminal, so that it draws its progress, and
// presses Ctrl+C (SIGINT to the program) as soon as the terminal shows `when`: the computation
// has reached that point then, whatever the speed of the machine. `err` holds what the terminal
// showed.
inline CliRun RunCliInterruptedWhen(const std::vector<std::string>& args, const std::regex& when) {
  TempDir capture;
  const int master = ::posix_openpt(O_RDWR | O_NOCTTY);
  if (master < 0 || ::grantpt(master) != 0 || ::unlockpt(master) != 0) return {-1, "", "no pty"};
  const std::string slave = ::ptsname(master);
  const std::string outFile = capture.File("out");
  std::vector<std::string> argvText = {SORVANTA_CLI_PATH};
  argvText.insert(argvText.end(), args.begin(), args.end());
  std::vector<char*> argv;
  for (auto& a : argvText) argv.push_back(a.data());
  argv.push_back(nullptr);
  const pid_t child = ::fork();
  if (child == 0) {
    const int err = ::open(slave.c_str(), O_RDWR | O_NOCTTY);
    const int out = ::open(outFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    const int in = ::open("/dev/null", O_RDONLY);
    if (err < 0 || out < 0 || in < 0) ::_exit(126);
    ::dup2(in, 0);
    ::dup2(out, 1);
    ::dup2(err, 2);
    ::close(master);
    ::execv(argv[0], argv.data());
    ::_exit(127);
  }
  std::string shown;
  bool pressed = false;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(3);
  bool late = false;
  while (!(late = std::chrono::steady_clock::now() > deadline)) {
    pollfd ready{master, POLLIN, 0};
    if (::poll(&ready, 1, 200) == 0) continue;
    char buffer[4096];
    const ssize_t n = ::read(master, buffer, sizeof buffer);
    if (n <= 0) break;  // the program has let go of the terminal: it ended
    shown.append(buffer, static_cast<std::size_t>(n));
    if (!pressed && std::regex_search(shown, when)) pressed = ::kill(child, SIGINT) == 0;
  }
  if (late) ::kill(child, SIGKILL);
  int status = 0;
  ::waitpid(child, &status, 0);
  ::close(master);
  const auto out = ReadAll(outFile);
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, std::string(out.begin(), out.end()), shown};
}

// Ctrl+C as soon as the progress bar shows: the computation is running then.
inline CliRun RunCliInterrupted(const std::vector<std::string>& args) {
  return RunCliInterruptedWhen(args, std::regex("Kandidaten"));
}

}  // namespace sorvanta::test

/*
 * Treats the first argument as the command and passes the rest to its handler, with standard
 * output and standard error as the streams. With no arguments, help goes to standard error and the
 * exit code is 2. An unknown command also exits with 2.
 */
#include <csignal>
#include <iostream>
#include <string>
#include <vector>

#include "cli/commands.h"

int main(int argc, char** argv) {
  using namespace sorvanta::cli;
  // Past a file size limit a write should fail and be reported, not kill the program.
  std::signal(SIGXFSZ, SIG_IGN);
  std::vector<std::string> args(argv + 1, argv + argc);
  if (args.empty()) {
    PrintHelp(std::cerr);
    return 2;
  }
  const std::string command = args.front();
  // The command name is removed so each handler sees only its own arguments, as commands.h
  // requires.
  args.erase(args.begin());
  if (command == "--help" || command == "-h" || command == "help") {
    PrintHelp(std::cout);
    return 0;
  }
  if (command == "info") return RunInfo(args, std::cout, std::cerr);
  if (command == "explain") return RunExplain(args, std::cout, std::cerr);
  if (command == "compute") return RunCompute(args, std::cout, std::cerr);
  if (command == "filter") return RunFilterCommand(args, std::cout, std::cerr);
  if (command == "table") return RunTable(args, std::cout, std::cerr);
  if (command == "cases") return RunCases(args, std::cout, std::cerr);
  if (command == "raise") return RunRaise(args, std::cout, std::cerr);
  if (command == "init") return RunInit(args, std::cout, std::cerr);
  if (command == "wins") return RunWins(args, std::cout, std::cerr);
  if (command == "distribution") return RunDistribution(args, std::cout, std::cerr);
  if (command == "eliminate") return RunEliminate(args, std::cout, std::cerr);
  if (command == "print") return RunPrint(args, std::cout, std::cerr);
  std::cerr << "sorvanta-cli: unbekannter Befehl \"" << command << "\" (siehe --help)\n";
  return 2;
}

/*
 * Declares the entry points of the tool's subcommands, which main picks by the first argument.
 * Each one reads the remaining arguments, writes results to out and diagnostics to err, and
 * returns the process exit code. PrintHelp writes the usage text.
 */
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace sorvanta::cli {

// Each command takes its arguments (without the command name) and returns the exit code.
int RunInfo(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
int RunExplain(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
int RunCompute(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
int RunFilterCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
int RunTable(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
int RunCases(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
int RunRaise(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
int RunInit(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
int RunWins(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
int RunDistribution(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
int RunEliminate(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
int RunPrint(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

// main sends this text to standard output when help is asked for, and to standard error when no
// command is given.
void PrintHelp(std::ostream& out);

}  // namespace sorvanta::cli

#pragma once
#include <string>

// One run of a program.
struct CliRun {
  int exitCode = -1;
  std::string out;  // standard output
  std::string err;  // standard error
};

// Runs a command line through the shell.
CliRun RunCommand(const std::string& commandLine);
// Runs a program of the build folder (chestbound, chestbound-cli).
CliRun RunBuilt(const std::string& program, const std::string& arguments);
inline CliRun RunCli(const std::string& arguments) { return RunBuilt("chestbound-cli", arguments); }

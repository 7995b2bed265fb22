/*
 * Runs a shell command and collects its output, error text and exit code.
 */
#include "testsupport/CliRun.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>

#include "engine/FileUtil.h"

CliRun RunCommand(const std::string& commandLine) {
  // The process id keeps test processes running side by side from sharing this file; calls within
  // one process reuse the name and must not overlap.
  const std::string errFile =
      (std::filesystem::temp_directory_path() / ("chestbound-run-err-" + std::to_string(::getpid()))).string();
  const std::string command = commandLine + " 2>" + errFile;
  CliRun run;
  FILE* pipe = ::popen(command.c_str(), "r");
  if (pipe == nullptr) return run;
  char buffer[4096];
  while (const std::size_t n = std::fread(buffer, 1, sizeof buffer, pipe)) run.out.append(buffer, n);
  const int status = ::pclose(pipe);
  // A shell ended by a signal has no exit code and yields -1.
  run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  run.err = Engine::ReadWholeFile(errFile).value_or("");
  std::filesystem::remove(errFile);
  return run;
}

CliRun RunBuilt(const std::string& program, const std::string& arguments) {
  return RunCommand(CHESTBOUND_BINARY_DIR "/" + program + " " + arguments);
}

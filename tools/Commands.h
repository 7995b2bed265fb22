#pragma once
#include <CLI/CLI.hpp>
#include <optional>
#include <string>

// Shared state of one run of the command-line tool. Subcommand callbacks set
// exitCode; 2 is reserved for wrong usage.
struct CliContext {
  int exitCode = 0;
  std::optional<std::string> resourcesDir;  // --resources, global
};

// Each family of commands registers its subcommands.
void RegisterSaveCommands(CLI::App& app, CliContext& context);
void RegisterTableCommands(CLI::App& app, CliContext& context);
void RegisterBattleCommands(CLI::App& app, CliContext& context);
void RegisterDevCommands(CLI::App& app, CliContext& context);
void RegisterSimCommands(CLI::App& app, CliContext& context);
void RegisterIconCommands(CLI::App& app, CliContext& context);

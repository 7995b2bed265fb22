/*
 * Adds the "tables check" command, which starts the engine on the chosen resources folder, prints
 * what the table check finds and leaves the exit code in the shared context for main to return.
 */
#include <iostream>

#include "Commands.h"
#include "TableCheck.h"
#include "engine/Engine.h"
#include "engine/Paths.h"

namespace {

int RunTablesCheck(const CliContext& context) {
  Engine::Settings settings;
  settings.resourcesDir = Engine::ResolveResourcesDir(context.resourcesDir);
  Engine::Start(settings);
  const std::vector<ConfigError> problems = CheckTables();
  for (const ConfigError& problem : problems) std::cout << problem.what() << '\n';
  if (problems.empty()) {
    std::cout << "tables check: every table, text key and picture of " << settings.resourcesDir << " reads\n";
  } else {
    // Only this count goes to stderr; the problems themselves go to stdout, one per line, so a
    // redirected list holds nothing else.
    std::cerr << "tables check: " << problems.size() << " problem(s)\n";
  }
  Engine::Shutdown();
  return problems.empty() ? 0 : 1;
}

}  // namespace

void RegisterTableCommands(CLI::App& app, CliContext& context) {
  CLI::App* tables = app.add_subcommand("tables", "The build's configuration and localization tables");
  tables->require_subcommand(1);
  CLI::App* check = tables->add_subcommand(
      "check", "Reads every cell, text key and picture the game uses and checks their limits; exit 1 on any problem");
  check->add_option("--resources", context.resourcesDir, "Folder of the build's data (tables, settings)");
  // Runs inside app.parse, once the options are stored, so the context held by reference must
  // outlive parsing.
  check->callback([&context] { context.exitCode = RunTablesCheck(context); });
}

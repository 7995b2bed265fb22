#include <iostream>
#include <string>

#include "Commands.h"

int main(int argc, char** argv) {
  CLI::App app{"chestbound-cli: headless tools for Chestbound (saves, tables, battles, simulation, icons)"};
  app.require_subcommand(1);
  // Global options may also follow a subcommand (inherited by every subcommand).
  app.fallthrough();
  // A wrong argument prints the message and the usage of the command it was given to.
  app.failure_message([](const CLI::App* failed, const CLI::Error& e) {
    return "chestbound-cli: " + std::string(e.what()) + "\n" + failed->help();
  });
  CliContext context;
  app.add_option("--resources", context.resourcesDir, "Folder of the build's data (tables, settings)");

  RegisterSaveCommands(app, context);
  RegisterTableCommands(app, context);
  RegisterBattleCommands(app, context);
  RegisterDevCommands(app, context);
  RegisterSimCommands(app, context);
  RegisterIconCommands(app, context);

  try {
    app.parse(argc, argv);
  } catch (const CLI::CallForHelp& e) {
    return app.exit(e);
  } catch (const CLI::CallForAllHelp& e) {
    return app.exit(e);
  } catch (const CLI::ParseError& e) {
    app.exit(e);
    return 2;
  }
  return context.exitCode;
}

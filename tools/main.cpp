#include <iostream>

#include "Commands.h"

int main(int argc, char** argv) {
  CLI::App app{"chestbound-cli: headless tools for Chestbound (saves, tables, battles, simulation)"};
  app.require_subcommand(1);
  CliContext context;
  app.add_option("--resources", context.resourcesDir, "Folder of the build's data (tables, settings)");

  RegisterSaveCommands(app, context);
  RegisterTableCommands(app, context);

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

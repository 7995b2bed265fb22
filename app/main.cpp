/*
 * Fills a ClientOptions from the command line and passes it to RunClient, whose result becomes the
 * exit code. Values are checked while parsing, so a bad one ends the program before the client
 * starts.
 */
#include <CLI/CLI.hpp>
#include <cstdio>
#include <limits>
#include <optional>
#include <string>

#include "Client.h"
#include "NumberChecks.h"
#include "engine/Clock.h"

int main(int argc, char** argv) {
  CLI::App app{"Chestbound: an idle RPG of treasure chests, heroes and automatic battles"};
  ClientOptions options;
  app.add_option("--data-dir", options.dataDir, "Data folder for saves and preferences");
  app.add_option("--resources", options.resourcesDir, "Folder of the build's data (tables, settings)");
  app.add_option("--icons", options.iconsDir, "Folder of the icon atlas (atlas.png, atlas.json)");
  app.add_option("--seed", options.seed, "Seed of the random generator");
  app.add_flag("--headless", options.headless, "Run without a window (for smoke tests)");
  app.add_option("--frames", options.frames, "With --headless: number of frames of 1/60 s to run")
      ->check(NumberChecks::From(0, std::numeric_limits<int>::max()));
  app.add_option("--script", options.scriptFile, "Run a UI script (one command a line)");
  app.add_option("--screenshot", options.screenshotFile, "Write the last frame to this PNG file on exit");
  app.add_flag("--log", options.log, "Write the game's debug log to standard error");
  std::optional<std::string> time;
  app.add_option("--time", time,
                 "Start the game's clock at this local time, \"yyyy-MM-dd HH:mm:ss\"; it then moves with the frames")
      ->check(CLI::Validator(
          [](std::string& text) -> std::string {
            // CLI11 takes an empty string as valid and anything else as the error message.
            return Engine::Clock::ParseLocalTime(text) ? "" : "not a local time \"yyyy-MM-dd HH:mm:ss\": " + text;
          },
          "TIME"));
  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    // A request for help also arrives as a ParseError. The library prints the text and returns 0
    // for it; its various error codes are all turned into 2.
    const int code = app.exit(e);
    return code == 0 ? 0 : 2;
  }
  // The validator has already accepted this text. Without --time, startTime keeps its default.
  if (time) options.startTime = Engine::Clock::ParseLocalTime(*time);
  return RunClient(options);
}

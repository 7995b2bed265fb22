#pragma once
#include <cstdint>
#include <optional>
#include <string>

struct ClientOptions {
  std::optional<std::string> dataDir;
  std::optional<std::string> resourcesDir;
  // The icon atlas's folder; else CHESTBOUND_ICONS, else the build's.
  std::optional<std::string> iconsDir;
  std::uint64_t seed = 0;
  bool headless = false;
  int frames = 0;
  std::optional<std::string> scriptFile;
  std::optional<std::string> screenshotFile;
  bool log = false;
  // The wall clock starts here (local microseconds) and moves with the frames.
  std::optional<std::int64_t> startTime;
};

// Runs the game (windowed or headless) and returns the process exit code.
int RunClient(const ClientOptions& options);

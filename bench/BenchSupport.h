// What the benchmark programs share: temporary data folders, the late-game
// player's folder, the engine started as the game starts it, and budgets.
#pragma once
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <ctime>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/EventCenter.h"
#include "engine/Engine.h"

extern char** environ;

namespace Bench {

// The late-game player: made by the command-line tool with this seed and time.
inline constexpr const char* LateGameSeed = "1";
inline constexpr const char* LateGameTime = "2026-01-05 09:00:00";
inline constexpr int LateGameYear = 2026, LateGameMonth = 1, LateGameDay = 5, LateGameHour = 9;
// The seed of every benchmark's own draws.
inline constexpr std::uint64_t Seed = 1;

// A fresh folder under the system's temporary folder, removed with its contents.
class TempDir {
 public:
  explicit TempDir(const std::string& prefix = "chestbound-bench") {
    std::string pattern = (std::filesystem::temp_directory_path() / (prefix + "-XXXXXX")).string();
    if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
    path_ = pattern;
  }
  ~TempDir() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  const std::string& Path() const { return path_; }

 private:
  std::string path_;
};

// Runs a program with arguments (no shell, its output dropped, its errors
// shown); true when it exits with 0.
inline bool RunQuietly(std::vector<std::string> arguments) {
  std::vector<char*> argv;
  for (auto& argument : arguments) argv.push_back(argument.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  ::posix_spawn_file_actions_init(&actions);
  ::posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  pid_t child = 0;
  const bool spawned = ::posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environ) == 0;
  ::posix_spawn_file_actions_destroy(&actions);
  int status = 0;
  return spawned && ::waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// The late-game player's data folder, made once per program; benchmarks that
// change the player work on a copy (CopyOfLateGame).
inline const std::string& LateGameFolder() {
  static const TempDir folder("chestbound-bench-late-game");
  static const bool made = RunQuietly({CHESTBOUND_CLI_PATH, "dev", "late-game", "--data-dir", folder.Path() + "/data",
                                       "--seed", LateGameSeed, "--time", LateGameTime});
  if (!made) throw std::runtime_error("chestbound-cli dev late-game failed");
  static const std::string path = folder.Path() + "/data";
  return path;
}

inline void CopyOfLateGame(const std::string& to) {
  std::filesystem::copy(LateGameFolder(), to,
                        std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
}

inline std::int64_t LateGameUnixMicros() {
  std::tm tm{};
  tm.tm_year = LateGameYear - 1900;
  tm.tm_mon = LateGameMonth - 1;
  tm.tm_mday = LateGameDay;
  tm.tm_hour = LateGameHour;
  tm.tm_isdst = -1;
  return static_cast<std::int64_t>(std::mktime(&tm)) * 1'000'000;
}

// The engine on a data folder as the game starts it, with the source tree's
// resources, saves not flushed (the flushes are the disk's cost, measured on
// their own), a fixed seed and the wall clock frozen at the late-game time.
class EngineScope {
 public:
  explicit EngineScope(const std::string& dataDir, bool flushSaves = false) {
    Engine::Settings settings;
    settings.resourcesDir = CHESTBOUND_SOURCE_DATA_DIR;
    settings.dataDir = dataDir;
    settings.seed = Seed;
    settings.flushSaves = flushSaves;
    Engine::Start(settings);
    Engine::WallClock().SetFixed(LateGameUnixMicros());
  }
  ~EngineScope() {
    Vandrel::Game::Common::EventCenter::Cleanup();
    Engine::Shutdown();
  }
  EngineScope(const EngineScope&) = delete;
  EngineScope& operator=(const EngineScope&) = delete;
};

// A copy of the late-game folder with the engine started on it.
class LateGameScope {
 public:
  explicit LateGameScope(bool flushSaves = false) : engine_((CopyOfLateGame(dir_.Path()), dir_.Path()), flushSaves) {}
  const std::string& DataDir() const { return dir_.Path(); }

 private:
  TempDir dir_;
  EngineScope engine_;
};

// Budgets, read by scripts/bench.sh from the median of the repetitions:
// "<metric>_max" or "<metric>_min" bounds the counter <metric>, and
// "cpu_time_max" bounds the CPU time of one iteration (in seconds). Each
// benchmark also states its budget in its label; one without a budget says why.
inline void BudgetCpuTime(benchmark::State& state, double maxSeconds) { state.counters["cpu_time_max"] = maxSeconds; }
inline void BudgetAtMost(benchmark::State& state, const std::string& metric, double max) {
  state.counters[metric + "_max"] = max;
}
inline void BudgetAtLeast(benchmark::State& state, const std::string& metric, double min) {
  state.counters[metric + "_min"] = min;
}
// CPU seconds of the process so far, the save writer's thread included.
inline double ProcessCpuSeconds() {
  timespec ts{};
  ::clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
  return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) * 1e-9;
}

}  // namespace Bench

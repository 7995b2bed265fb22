// The save texts of a fresh and of a late-game player stay byte for byte what
// they were: files written by earlier builds read, and later ones write the same.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Engine.h"
#include "engine/FileUtil.h"
#include "persistence/LocalUserDataAccesser.h"
#include "testsupport/CliRun.h"
#include "testsupport/TestEnv.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* kTime = "\"2026-01-05 09:00:00\"";

// The texts hold local times with their offset.
void UseUtc() {
  ::setenv("TZ", "UTC", 1);
  ::tzset();
}

// One line a record file (not the key check), by file name: its key, a tab and its text.
std::string SaveTexts(const std::string& dataDir) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(fs::path(dataDir) / "UserData" / "Server_1")) {
    if (entry.path().extension() == ".json" || entry.path().filename() == ".json") {
      names.push_back(entry.path().filename().string());
    }
  }
  std::ranges::sort(names);
  Engine::Settings settings;
  settings.resourcesDir = CHESTBOUND_SOURCE_DIR "/data";
  settings.dataDir = dataDir;
  Engine::Start(settings);
  std::string texts;
  {
    LocalUserDataAccesser store(1);
    for (const std::string& name : names) {
      const std::string key = name.substr(0, name.size() - std::string_view(".json").size());
      texts += key + '\t' + store.ReadRecordText(key).value_or("(does not read)") + '\n';
    }
  }
  Engine::Shutdown();
  return texts;
}

std::string Golden(const std::string& name) {
  return Engine::ReadWholeFile(CHESTBOUND_SOURCE_DIR "/tests/data/persistence/golden/" + name).value_or("(missing)");
}

}  // namespace

TEST(GoldenSaveTextsTest, AFreshPlayersRecordsAreSavedAsBefore) {
  UseUtc();
  const std::string dataDir = MakeTempDir("chestbound-golden-fresh");
  const CliRun game =
      RunBuilt("chestbound", "--headless --frames 1 --seed 1 --time " + std::string(kTime) + " --data-dir " + dataDir);
  ASSERT_EQ(game.exitCode, 0) << game.err;
  EXPECT_EQ(SaveTexts(dataDir), Golden("fresh-player.txt"));
  fs::remove_all(dataDir);
}

TEST(GoldenSaveTextsTest, ALateGamePlayersRecordsAreSavedAsBefore) {
  UseUtc();
  const std::string dataDir = MakeTempDir("chestbound-golden-late");
  const CliRun dev = RunCli("dev late-game --seed 1 --time " + std::string(kTime) + " --data-dir " + dataDir);
  ASSERT_EQ(dev.exitCode, 0) << dev.err;
  EXPECT_EQ(SaveTexts(dataDir), Golden("late-game-player.txt"));
  fs::remove_all(dataDir);
}

/*
 * Gives each test a private tree of data tables made of symbolic links, a player built on demand
 * and recorders for events and logged errors. SetUp points the resource root at that tree,
 * WriteTable swaps single tables in it, and each swap resets ConfigLoader so that old rows are not
 * served. The player is constructed by the first Player() call, so a table meant to affect its
 * construction must be written before that.
 */
#include "TableOverrideFixture.h"

#include <filesystem>
#include <fstream>

#include "core/ConfigLoader.h"
#include "core/EventCenter.h"
#include "engine/GameLog.h"
#include "persistence/LocalUserDataAccesser.h"

namespace fs = std::filesystem;
using Vandrel::Game::Common::Callback;
using Vandrel::Game::Common::EGameEvent;
using Vandrel::Game::Common::EGameEventName;
using Vandrel::Game::Common::EventCenter;

void TableOverrideTest::SetUp() {
  TestEnv::SetUp();
  // Every file of the build's data linked one by one, so that one table can
  // be replaced without touching its neighbours.
  tableRoot = MakeTempDir("chestbound-tables");
  const fs::path source(resourcesDir);
  for (const auto& entry : fs::recursive_directory_iterator(source)) {
    const fs::path target = fs::path(tableRoot) / fs::relative(entry.path(), source);
    if (entry.is_directory()) {
      fs::create_directories(target);
    } else {
      fs::create_symlink(entry.path(), target);
    }
  }
  Engine::Res().SetRoot(tableRoot);
  ConfigLoader::Reset();
  Engine::SetPresentation(&presentation);
}

void TableOverrideTest::TearDown() {
  // The player is destroyed while EventCenter and the tables are still in place, and only then are
  // those cleared.
  player_.reset();
  EventCenter::Cleanup();
  Engine::SetPresentation(nullptr);
  ConfigLoader::Reset();
  std::error_code ec;
  fs::remove_all(tableRoot, ec);
  TestEnv::TearDown();
}

void TableOverrideTest::WriteTable(const std::string& path, const Json& rows) {
  const fs::path file = fs::path(tableRoot) / "Config" / (path + ".json");
  fs::create_directories(file.parent_path());
  // The entry may be a link into the build's data, and writing through it would overwrite the
  // original.
  fs::remove(file);
  std::ofstream(file) << rows.dump(1);
  ConfigLoader::Reset();
}

PlayerManager& TableOverrideTest::Player() {
  if (!player_) player_ = std::make_unique<PlayerManager>();
  return *player_;
}

PlayerManager& TableOverrideTest::RestartPlayer() {
  // Two players never exist at once, and references from an earlier Player() call dangle after
  // this.
  player_.reset();
  return Player();
}

std::string TableOverrideTest::SaveFilePath(const std::string& key) const {
  return dataDir + "/UserData/Server_1/" + key + ".json";
}

Json TableOverrideTest::SavedRecord(const std::string& key) {
  const auto text = LocalUserDataAccesser(1).ReadRecordText(key);
  return text ? Json::parse(*text) : Json(nullptr);
}

void TableOverrideTest::WriteSavedRecord(const std::string& key, const Json& record) {
  LocalUserDataAccesser(1).SaveManagerDate(record, key);
}

void TableOverrideTest::Record(std::initializer_list<EGameEvent> watched) {
  for (const EGameEvent event : watched) {
    // Cuts the common prefix, so eGameEvent_RefreshChallenge is recorded as RefreshChallenge.
    const std::string name = EGameEventName(event).substr(std::string("eGameEvent_").size());
    EventCenter::AddListener(event, Callback<>(this, event, [this, name] { events.push_back(name); }));
  }
}

void TableOverrideTest::CaptureLogErrors() {
  GameLog::SetEnabled(true);
  GameLog::SetSink([this](GameLog::Level level, std::string_view message) {
    if (level == GameLog::Level::Error) logErrors.emplace_back(message);
  });
}

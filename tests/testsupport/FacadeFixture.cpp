/*
 * Gives tests a player facade over a private copy of the data tree in which single tables can be
 * replaced. SetUp mirrors the shipped folder as links and points the engine at the mirror;
 * WriteTable then swaps a file there, and Player() builds the facade when a test first asks for
 * it. Teardown runs from the facade down to the engine, because the facade still saves while it
 * goes.
 */
#include "testsupport/FacadeFixture.h"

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

// Cuts the prefix by its length of 11 characters without comparing it, so eGameEvent_X becomes X.
std::string RecordedName(EGameEvent event) { return EGameEventName(event).substr(std::string("eGameEvent_").size()); }

void FacadeTest::SetUp() {
  TestEnv::SetUp();
  tableRoot = MakeTempDir("chestbound-tables");
  const fs::path source(resourcesDir);
  // The iterator yields a folder before its contents, so the parent of each link exists by the
  // time the link is made.
  for (const auto& entry : fs::recursive_directory_iterator(source)) {
    const fs::path target = fs::path(tableRoot) / fs::relative(entry.path(), source);
    if (entry.is_directory()) {
      fs::create_directories(target);
    } else {
      // The link stores this path as it stands, so resourcesDir has to be absolute to resolve from
      // the temporary folder.
      fs::create_symlink(entry.path(), target);
    }
  }
  Engine::Res().SetRoot(tableRoot);
  ConfigLoader::Reset();
  Engine::SetPresentation(&presentation);
}

void FacadeTest::TearDown() {
  // Needs the facade alive, so it comes before the reset.
  ExpectEveryChangeCounted();
  player_.reset();
  EventCenter::Cleanup();
  Engine::SetPresentation(nullptr);
  ConfigLoader::Reset();
  std::error_code ec;
  // Removes the links and not their targets, so the shipped tables stay. With the error code a
  // failed removal does not throw.
  fs::remove_all(tableRoot, ec);
  TestEnv::TearDown();
}

void FacadeTest::WriteTable(const std::string& path, const Json& rows) {
  const fs::path file = fs::path(tableRoot) / "Config" / (path + ".json");
  fs::create_directories(file.parent_path());
  fs::remove(file);  // a link to the shipped table: replace it, never write through it
  // The unnamed stream closes at the end of the statement, so the whole text is in the file before
  // the tables are reset.
  std::ofstream(file) << rows.dump(1);
  ConfigLoader::Reset();
}

Json FacadeTest::ShippedTable(const std::string& path) const {
  // Reads from resourcesDir and not from tableRoot, so a table replaced by WriteTable does not
  // show here.
  std::ifstream in(fs::path(resourcesDir) / "Config" / (path + ".json"));
  return Json::parse(in);
}

PlayerManager& FacadeTest::Player() {
  if (!player_) player_ = std::make_unique<PlayerManager>();
  return *player_;
}

PlayerManager& FacadeTest::RestartPlayer() {
  ExpectEveryChangeCounted();
  // The old facade has to be gone, with its saves written, before Player() builds the one that
  // loads them.
  player_.reset();
  return Player();
}

void FacadeTest::ExpectEveryChangeCounted() const {
  if (player_) {
    EXPECT_EQ(player_->FindUnmarkedChange(), std::nullopt) << "a change that saving would miss";
  }
}

std::string FacadeTest::SaveFilePath(const std::string& key) const {
  return dataDir + "/UserData/Server_1/" + key + ".json";
}

Json FacadeTest::SavedRecord(const std::string& key) {
  const auto text = LocalUserDataAccesser(1).ReadRecordText(key);
  return text ? Json::parse(*text) : Json(nullptr);
}

void FacadeTest::WriteSavedRecord(const std::string& key, const Json& record) {
  const SaveResult saved = LocalUserDataAccesser(1).SaveManagerDate(record, key);
  ASSERT_TRUE(saved.ok) << saved.error;
}

void FacadeTest::Record(std::initializer_list<EGameEvent> watched) {
  for (const EGameEvent event : watched) Listen(event);
}

void FacadeTest::Listen(EGameEvent event) {
  // The listener holds a pointer to the fixture, so it must not outlive it; after RestartPlayer a
  // test has to call Record again.
  EventCenter::AddListener(Vandrel::Game::Common::UncheckedEvent{event},
                           Callback<>(this, event, [this, event] { events.push_back(RecordedName(event)); }));
}

void FacadeTest::CaptureLogErrors() {
  GameLog::SetEnabled(true);
  GameLog::SetSink([this](GameLog::Level level, std::string_view message) {
    if (level == GameLog::Level::Error) logErrors.emplace_back(message);
  });
}

#include "ModesFixture.h"

#include <filesystem>
#include <fstream>

#include "core/ConfigLoader.h"
#include "core/EventCenter.h"
#include "core/Json.h"
#include "modes/GuardBuffInfo.h"

namespace fs = std::filesystem;
using Vandrel::Game::Common::Callback;
using Vandrel::Game::Common::EGameEvent;
using Vandrel::Game::Common::EGameEventName;
using Vandrel::Game::Common::EventCenter;

namespace {

constexpr const char* kMonsters = "MonsterAttributes";
constexpr const char* kEliteTable = "Attributes_Levels_EliteMode.json";

std::string ShortName(EGameEvent event) { return EGameEventName(event).substr(std::string("eGameEvent_").size()); }

void LinkEntries(const fs::path& from, const fs::path& to, const fs::path& except) {
  fs::create_directories(to);
  for (const auto& entry : fs::directory_iterator(from)) {
    if (entry.path().filename() == except) continue;
    if (entry.is_directory()) {
      fs::create_directory_symlink(entry.path(), to / entry.path().filename());
    } else {
      fs::create_symlink(entry.path(), to / entry.path().filename());
    }
  }
}

}  // namespace

void ModesTest::SetUp() {
  TestEnv::SetUp();
  tableRoot = MakeTempDir("chestbound-mode-tables");
  const fs::path source = fs::path(resourcesDir) / "Config";
  const fs::path target = fs::path(tableRoot) / "Config";
  LinkEntries(source, target, kMonsters);
  LinkEntries(source / kMonsters, target / kMonsters, kEliteTable);
  fs::create_directory_symlink(fs::path(resourcesDir) / "Settings", fs::path(tableRoot) / "Settings");

  std::ifstream in(source / kMonsters / kEliteTable);
  Json elite = Json::parse(in);
  for (auto& [level, row] : elite.items()) row["quickWinGemCost"] = "0,10,20";
  std::ofstream(target / kMonsters / kEliteTable) << elite.dump(1);

  Engine::Res().SetRoot(tableRoot);
  ConfigLoader::Reset();
}

void ModesTest::TearDown() {
  player_.reset();
  EventCenter::Cleanup();
  ConfigLoader::Reset();
  std::error_code ec;
  fs::remove_all(tableRoot, ec);
  TestEnv::TearDown();
}

PlayerManager& ModesTest::Player() {
  if (!player_) player_ = std::make_unique<PlayerManager>();
  return *player_;
}

PlayerManager& ModesTest::RestartPlayer() {
  player_.reset();
  return Player();
}

void ModesTest::Record(std::initializer_list<EGameEvent> watched) {
  for (const EGameEvent event : watched) {
    if (event == EGameEvent::eGameEvent_GuardModeShowChangeBuff) {
      EventCenter::AddListener(
          event, Callback<std::vector<GuardBuffInfo>>(this, event, [this](const std::vector<GuardBuffInfo>& offer) {
            events.push_back("GuardModeShowChangeBuff:" + std::to_string(offer.size()));
          }));
    } else {
      EventCenter::AddListener(event, Callback<>(this, event, [this, event] { events.push_back(ShortName(event)); }));
    }
  }
}

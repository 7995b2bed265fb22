#include "PlayerCoreFixture.h"

#include <filesystem>
#include <fstream>

#include "core/ConfigLoader.h"
#include "core/EnumNames.h"
#include "core/EventCenter.h"
#include "core/Json.h"
#include "engine/GameLog.h"

namespace fs = std::filesystem;
using namespace Vandrel::QM::Core;
using Vandrel::Game::Common::Callback;
using Vandrel::Game::Common::EGameEvent;
using Vandrel::Game::Common::EGameEventName;
using Vandrel::Game::Common::EventCenter;

namespace {

std::string ShortName(EGameEvent event) { return EGameEventName(event).substr(std::string("eGameEvent_").size()); }

}  // namespace

void PlayerCoreTest::SetUp() {
  TestEnv::SetUp();
  // Every table of the build but the treasure table, which the test writes.
  tableRoot = MakeTempDir("chestbound-tables");
  fs::create_directories(fs::path(tableRoot) / "Config" / "TreasureAttributes");
  for (const auto& entry : fs::directory_iterator(fs::path(resourcesDir) / "Config")) {
    if (entry.path().filename() == "TreasureAttributes") continue;
    fs::create_directory_symlink(entry.path(), fs::path(tableRoot) / "Config" / entry.path().filename());
  }
  fs::create_directory_symlink(fs::path(resourcesDir) / "Settings", fs::path(tableRoot) / "Settings");
  Engine::Res().SetRoot(tableRoot);
  WriteTreasureTable(DefaultTreasureRow);
  Engine::SetPresentation(&presentation);
}

void PlayerCoreTest::TearDown() {
  player_.reset();
  EventCenter::Cleanup();
  Engine::SetPresentation(nullptr);
  ConfigLoader::Reset();
  std::error_code ec;
  fs::remove_all(tableRoot, ec);
  TestEnv::TearDown();
}

TreasureRow PlayerCoreTest::DefaultTreasureRow(int lv) {
  TreasureRow row;
  row.orderCost = 100 * lv;
  if (lv == ConfigLoader::MaxTreasureLv) {
    row.odds[0] = "0.4";
    row.odds[7] = "0.1";
  }
  return row;
}

void PlayerCoreTest::WriteTreasureTable(const std::function<TreasureRow(int lv)>& row) {
  Json table = Json::object();
  for (int lv = 1; lv <= ConfigLoader::MaxTreasureLv; ++lv) {
    const TreasureRow cells = row(lv);
    Json& json = table[std::to_string(lv)];
    for (std::size_t k = 0; k < cells.odds.size(); ++k) json["Grade_" + std::to_string(k + 1)] = cells.odds[k];
    json["orderCount"] = std::to_string(cells.orderCount);
    json["orderCost"] = std::to_string(cells.orderCost);
    json["upgradeTimeCost"] = cells.upgradeTimeCost;
  }
  std::ofstream(fs::path(tableRoot) / "Config" / "TreasureAttributes" / "Attributes_TreasureAttributes.json")
      << table.dump(1);
  ConfigLoader::Reset();
}

PlayerManager& PlayerCoreTest::Player() {
  if (!player_) player_ = std::make_unique<PlayerManager>();
  return *player_;
}

PlayerManager& PlayerCoreTest::RestartPlayer() {
  player_.reset();
  return Player();
}

void PlayerCoreTest::Record(std::initializer_list<EGameEvent> watched) {
  for (const EGameEvent event : watched) {
    if (event == EGameEvent::eGameEvent_PlaySound) {
      EventCenter::AddListener(event, Callback<AudioType>(this, event, [this](AudioType sound) {
                                 events.push_back("PlaySound:" + EnumText(sound));
                               }));
    } else if (event == EGameEvent::eGameEvent_EquipNewItem) {
      EventCenter::AddListener(event, Callback<ItemType>(this, event, [this](ItemType slot) {
                                 events.push_back("EquipNewItem:" + EnumText(slot));
                               }));
    } else {
      EventCenter::AddListener(event, Callback<>(this, event, [this, event] { events.push_back(ShortName(event)); }));
    }
  }
}

void PlayerCoreTest::CaptureLogErrors() {
  GameLog::SetEnabled(true);
  GameLog::SetSink([this](GameLog::Level level, std::string_view message) {
    if (level == GameLog::Level::Error) logErrors.emplace_back(message);
  });
}

std::shared_ptr<Item> MakeHero(ItemType type, ItemGrade grade, const AttributeMap& attributes) {
  return std::make_shared<Item>(std::make_shared<HeroAttributes>(type, grade, attributes));
}

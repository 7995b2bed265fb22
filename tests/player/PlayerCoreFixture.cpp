/*
 * Prepares the treasure table and the event recording that the player tests share. SetUp writes a
 * default table after the base setup, and a test may write another one through the same function,
 * row by row. Listen turns events with a typed payload into text and leaves the others to the base
 * class.
 */
#include "PlayerCoreFixture.h"

#include "core/ConfigLoader.h"
#include "core/EnumNames.h"
#include "core/EventCenter.h"

using namespace Vandrel::QM::Core;
using Vandrel::Game::Common::Callback;
using Vandrel::Game::Common::EGameEvent;
using Vandrel::Game::Common::EventCenter;
using Vandrel::Game::Common::UncheckedEvent;

void PlayerCoreTest::SetUp() {
  FacadeTest::SetUp();
  WriteTreasureTable(DefaultTreasureRow);
}

TreasureRow PlayerCoreTest::DefaultTreasureRow(int lv) {
  TreasureRow row;
  row.orderCost = 100 * lv;
  // The last level moves 0.1 from the first grade to the eighth, so the odds still add up to 1:
  // 0.4 + 0.3 + 0.2 + 0.1.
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
    // Array index 0 becomes the column Grade_1.
    for (std::size_t k = 0; k < cells.odds.size(); ++k) json["Grade_" + std::to_string(k + 1)] = cells.odds[k];
    json["orderCount"] = std::to_string(cells.orderCount);
    json["orderCost"] = std::to_string(cells.orderCost);
    json["upgradeTimeCost"] = cells.upgradeTimeCost;
  }
  WriteTable("TreasureAttributes/Attributes_TreasureAttributes", table);
}

void PlayerCoreTest::Listen(EGameEvent event) {
  // These two events carry an argument, so their listeners need a callback of the matching type.
  if (event == EGameEvent::eGameEvent_PlaySound) {
    EventCenter::AddListener(UncheckedEvent{event}, Callback<AudioType>(this, event, [this](AudioType sound) {
                               events.push_back("PlaySound:" + EnumText(sound));
                             }));
  } else if (event == EGameEvent::eGameEvent_EquipNewItem) {
    EventCenter::AddListener(UncheckedEvent{event}, Callback<ItemType>(this, event, [this](ItemType slot) {
                               events.push_back("EquipNewItem:" + EnumText(slot));
                             }));
  } else {
    FacadeTest::Listen(event);
  }
}

std::shared_ptr<Item> MakeHero(ItemType type, ItemGrade grade, const AttributeMap& attributes) {
  return std::make_shared<Item>(std::make_shared<HeroAttributes>(type, grade, attributes));
}

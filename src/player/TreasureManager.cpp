/*
 * Runs the chest: it rolls hero items by grade and moves the chest from level to level. LoadConfig
 * turns the table's odds into adjoining integer ranges, which GenRandomGrade searches with one
 * roll. For a level, orders are bought until the count is full, UpgradeTreasure then starts the
 * clock, and Update polls it and calls FinishUpgrade, which loads the next level. These steps
 * share upgradeInfo, which LoadConfig replaces as a whole.
 */
#include "player/TreasureManager.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "core/Attributes.h"
#include "core/ConfigLoader.h"
#include "core/EventCenter.h"
#include "core/ItemHelper.h"
#include "core/JsonConventions.h"
#include "core/Saturating.h"
#include "engine/Engine.h"
#include "engine/GameLog.h"
#include "player/BaseDataManager.h"

using Vandrel::Game::Common::EGameEvent;
using Vandrel::Game::Common::EventCenter;
using namespace Vandrel::QM::Core;

// ---- TreasureUpgradeInfo

TreasureUpgradeInfo::TreasureUpgradeInfo(std::int32_t count, std::int32_t cost, float timeCost, GradeOdds odds,
                                         GradeOdds nextLvOdds, bool maxLv)
    : orderCount(count),
      orderCost(cost),
      upgradeTimeCost(timeCost),
      genGradeProbablityDict(std::move(odds)),
      genGradeProbablityNextLvDict(std::move(nextLvOdds)),
      isMaxLv(maxLv) {}

// A start later than the clock counts as now, so the elapsed time cannot turn negative and
// lengthen the upgrade. With a cost of 1800 seconds, a start 600 seconds ago leaves 1200, and one
// 2000 seconds ago leaves 0.
float TreasureUpgradeInfo::UpgradeTimeLeft() const {
  if (!isUpgrading) return upgradeTimeCost;
  const double elapsed = (DateTime::Now() - DateTime::NowIfLater(upgradeStartTime)).TotalSeconds();
  return std::max(upgradeTimeCost - static_cast<float>(elapsed), 0.0f);
}

// The start time has a meaning only while isUpgrading is set; on a fresh track it is
// DateTime::MaxValue.
void TreasureUpgradeInfo::StartUpgrade() {
  upgradeStartTime = DateTime::Now();
  isUpgrading = true;
}

// ---- TreasureManager

namespace {

std::string GradeColumn(ItemGrade grade) { return fmt::format("Grade_{}", ToInt(grade)); }

// A probability is a fraction of 1; anything else is a fault of the table.
float ReadProbability(const ConfigRow& row, const std::string& column) {
  const float p = row.Float(column);
  if (p < 0.0f || p > 1.0f) row.Fail(column, fmt::format("{} is not a probability from 0 to 1", p));
  return p;
}

// Zero passes. An orderCount of 0 lets the upgrade start without a purchase, and an
// upgradeTimeCost of 0 lets it finish at the next check in Update.
template <class T>
T ReadNonNegative(const ConfigRow& row, const char* column) {
  const T value = row.Read<T>(column);
  if (value < T{}) row.Fail(column, fmt::format("{} is negative", value));
  return value;
}

}  // namespace

TreasureManager TreasureManager::Default() {
  TreasureManager manager;
  manager.treasureLv = 1;
  manager.LoadConfig(1);
  return manager;
}

// Leaves treasureLv alone, so the caller must set it to match. Bought orders and a running upgrade
// are lost, because the track is built anew.
void TreasureManager::LoadConfig(std::int32_t lv) {
  const ConfigRow& row = ConfigLoader::GetTreasureAttributesCfgDict(lv);
  // At the highest level this is the same row again, so the next level's odds equal the current
  // ones and no row beyond the last is asked for.
  const ConfigRow& nextRow = ConfigLoader::GetTreasureAttributesCfgDict(std::min(lv + 1, ConfigLoader::MaxTreasureLv));

  genGradeDict.clear();
  sumWeight = 0;
  TreasureUpgradeInfo::GradeOdds odds;
  TreasureUpgradeInfo::GradeOdds nextOdds;
  for (const auto& [grade, name] : EnumMembers<ItemGrade>()) {
    const std::string column = GradeColumn(grade);
    const float p = ReadProbability(row, column);
    // Single precision and truncated: odds resolve to 0.1 percent, so 0.0005 is never rolled.
    const std::int32_t weight = Saturating::FloatToInt32(p * 1000.0f);
    // Odds of 0.5, 0 and 0.25 give the weights 500, 0 and 250 and the ranges 1 to 500, 501 to 500
    // and 501 to 750. The middle one is empty, so its grade cannot be rolled.
    genGradeDict[grade] = {sumWeight + 1, sumWeight + weight};
    sumWeight += weight;
    odds[grade] = p;
    nextOdds[grade] = ReadProbability(nextRow, column);
  }

  upgradeInfo = TreasureUpgradeInfo(ReadNonNegative<int>(row, "orderCount"), ReadNonNegative<int>(row, "orderCost"),
                                    ReadNonNegative<float>(row, "upgradeTimeCost"), std::move(odds),
                                    std::move(nextOdds), lv >= ConfigLoader::MaxTreasureLv);
}

ItemGrade TreasureManager::GenRandomGrade() const {
  // The upper bound is exclusive, hence the added 1. The roll is out of sumWeight, not out of
  // 1000: with a sum of 750, a weight of 250 takes a third of the values.
  const std::int32_t r = Engine::Rng().Range(1, Saturating::Add(sumWeight, 1));
  for (const auto& [grade, range] : genGradeDict) {
    if (range.first <= r && r <= range.second) return grade;
  }
  // Reached when no range holds the roll, as when all weights are 0; D is the fallback.
  GameLog::LogError("GenRandomGrade Error: Random Gen Error!");
  return ItemGrade::D;
}

std::shared_ptr<Item> TreasureManager::GenRandomItem(std::int32_t playerLv) const {
  const ItemType type =
      randomItemTypes[static_cast<std::size_t>(Engine::Rng().Range(0, static_cast<int>(randomItemTypes.size())))];
  // Checked before the grade is rolled, so a type that is no hero costs no second random number.
  // Callers must handle the nullptr.
  if (ItemHelper::GetCategory(type) != ItemCategory::Hero) {
    GameLog::LogError("GenRandomItem Error: Error ItemCategory!");
    return nullptr;
  }
  const ItemGrade grade = GenRandomGrade();
  return std::make_shared<Item>(std::make_shared<HeroAttributes>(type, playerLv, grade));
}

// Looks at the orders alone. It stays true while the upgrade runs, so UpgradeTreasure tests the
// level and the running state itself.
bool TreasureManager::CanTreasureUpgrade() const { return upgradeInfo.purchasedOrderCount >= upgradeInfo.orderCount; }

bool TreasureManager::PurchaseTreasureOrder(BaseDataManager& wallet) {
  TreasureUpgradeInfo& info = upgradeInfo;
  if (info.isMaxLv || info.isUpgrading || info.purchasedOrderCount >= info.orderCount) return false;
  if (wallet.GetMaterialItemNumber(MaterialItemType::Coin) < info.orderCost) return false;
  // The order is counted only after the coins are really taken, and the event goes out after the
  // count, so listeners read the new number.
  if (!wallet.SubMaterialItem(MaterialItemType::Coin, info.orderCost)) return false;
  ++info.purchasedOrderCount;
  EventCenter::Broadcast(EGameEvent::eGameEvent_TreasureOrderPurchased);
  return true;
}

bool TreasureManager::UpgradeTreasure() {
  if (treasureLv >= ConfigLoader::MaxTreasureLv || upgradeInfo.isUpgrading || !CanTreasureUpgrade()) return false;
  upgradeInfo.StartUpgrade();
  EventCenter::Broadcast(EGameEvent::eGameEvent_TreasureUpgradeStarted);
  return true;
}

void TreasureManager::SpeedUpUpgradeTime(std::int32_t costBooster, BaseDataManager& wallet) {
  if (!upgradeInfo.isUpgrading) return;
  // With 1500 seconds left, 3 boosters are needed, so an offer of 5 spends 3. A zero or negative
  // offer ends in the check below.
  const std::int32_t n = std::min(GetNeedMaxBooster(), costBooster);
  if (n <= 0 || !wallet.SubMaterialItem(MaterialItemType::Booster, n)) return;
  // Shortens the duration and keeps the start time. The last booster may push the duration below
  // the elapsed time; UpgradeTimeLeft then reports 0 and Update finishes the upgrade.
  upgradeInfo.upgradeTimeCost -= BoosterTime * static_cast<float>(n);
}

// Rounds up, as a started block of 600 seconds costs a whole booster. While no upgrade runs, the
// result covers the full duration.
std::int32_t TreasureManager::GetNeedMaxBooster() const {
  return Saturating::FloatToInt32(std::ceil(upgradeInfo.UpgradeTimeLeft() / BoosterTime));
}

bool TreasureManager::Update(float deltaTime) {
  // The timer only spaces out the checks. The upgrade itself is measured on the wall clock, so
  // dropping the excess at the reset does not delay it.
  timer += deltaTime;
  if (timer < 1.0f) return false;
  timer = 0.0f;
  if (!upgradeInfo.isUpgrading) return false;
  if (upgradeInfo.UpgradeTimeLeft() <= 0.0f && treasureLv < ConfigLoader::MaxTreasureLv) {
    FinishUpgrade();
    return true;
  }
  // Begun "in the future": it runs from now on.
  const DateTime start = DateTime::NowIfLater(upgradeInfo.upgradeStartTime);
  if (start == upgradeInfo.upgradeStartTime) return false;
  // Without storing the new start, the time left would stay at the full duration until the clock
  // reached the old one. The result is true because upgradeStartTime is saved.
  upgradeInfo.upgradeStartTime = start;
  return true;
}

// One level per finished upgrade, with the new level's fresh track.
void TreasureManager::FinishUpgrade() {
  // The level rises first because LoadConfig needs the new one. Loading also clears isUpgrading,
  // which keeps the next Update from finishing again, and listeners then see the new odds.
  ++treasureLv;
  LoadConfig(treasureLv);
  EventCenter::Broadcast(EGameEvent::eGameEvent_TreasureUpgradeFinished);
}

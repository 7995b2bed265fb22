#include "modes/EliteModeManager.h"

#include <cstddef>

#include "core/ConfigLoader.h"
#include "core/EventCenter.h"
#include "core/ItemHelper.h"
#include "core/JsonConventions.h"
#include "modes/EnemyTeam.h"
#include "modes/ModeRewards.h"

using Vandrel::Game::Common::EGameEvent;
using Vandrel::Game::Common::EventCenter;
using namespace Vandrel::QM::Core;

EliteModeManager EliteModeManager::Default() {
  EliteModeManager manager;
  manager.levelID = 1;
  manager.isAllLevelPassed = false;
  manager.preQuickWinTime = DateTime::Now();
  manager.quickWinCount = 0;
  return manager;
}

std::int32_t EliteModeManager::MaxLevelID() { return ConfigLoader::EliteModeLevelCount; }

std::int32_t EliteModeManager::GetUnlockLvOfLevel(std::int32_t id) {
  return ConfigLoader::GetEliteModeLevelsCfgDict(id).Int("unlockLv");
}

void EliteModeManager::ResetQuickWinCountOnNewDay() {
  const DateTime now = DateTime::Now();
  preQuickWinTime = DateTime::NowIfLater(preQuickWinTime);
  if (preQuickWinTime.DayOfYear() < now.DayOfYear() || preQuickWinTime.Year() < now.Year()) {
    preQuickWinTime = now;
    quickWinCount = 0;
  }
}

bool EliteModeManager::IsQuickWinEnabled(std::int32_t id) {
  ResetQuickWinCountOnNewDay();
  if (quickWinCount >= QuickWinMaxCount) return false;
  // With levelID 5 only level 4 qualifies. LoadNextLevel leaves levelID on the last level once
  // everything is passed, so the last level then needs its own rule.
  return isAllLevelPassed ? id == MaxLevelID() : levelID == id + 1;
}

RewardItemList EliteModeManager::GetFirstWinRewards(std::int32_t id) {
  return ReadRewardList(ConfigLoader::GetEliteModeLevelsCfgDict(id), "firstWinRewards");
}

RewardItemList EliteModeManager::GetQuickWinRewards(std::int32_t id) {
  return ReadRewardList(ConfigLoader::GetEliteModeLevelsCfgDict(id), "quickWinRewards");
}

// Classes and grades are fixed by position, while MakeEnemy draws the specials at random, so two
// calls for the same level can differ. The modulo needs at least one grade in the row.
std::vector<HeroAttributes> EliteModeManager::GetCurLevelMonstersAttributes() const {
  const ConfigRow& row = ConfigLoader::GetEliteModeLevelsCfgDict(levelID);
  const std::vector<ItemGrade> grades = EnemyTeam::ReadGrades(row);
  const std::int32_t lv = GeneralSettings::EliteModeLvToPlayerLv(levelID);
  const AttributeMap baseValues{{AttributeType::Health, row.Float("Health")},
                                {AttributeType::Attack, row.Float("Attack")},
                                {AttributeType::Defense, row.Float("Defense")}};
  std::vector<HeroAttributes> team;
  for (std::size_t i = 0; i < EnemyTeam::TeamSize; ++i) {
    // Grades in list order, repeating; every class once.
    const ItemGrade grade = grades[i % grades.size()];
    team.push_back(EnemyTeam::MakeEnemy(ItemHelper::HeroItemTypes[i], grade, lv, baseValues));
  }
  EnemyTeam::ShareSpecialAttributes(team);
  return team;
}

std::int32_t EliteModeManager::GetQuickWinGemCost(std::int32_t id) const {
  const std::vector<int> prices = ConfigLoader::GetEliteModeLevelsCfgDict(id).ReadList<int>("quickWinGemCost");
  // The count of wins already made today is the index, so the first win costs prices[0]. This
  // method is const and does not renew the day; call IsQuickWinEnabled first, as GetLevelRow does,
  // or yesterday's count may set the price.
  if (quickWinCount < 0 || static_cast<std::size_t>(quickWinCount) >= prices.size()) return QuickWinGemCostBeyondList;
  return prices[static_cast<std::size_t>(quickWinCount)];
}

void EliteModeManager::OnQuickWinRewardsClaimed(std::int32_t) {
  // Only the count changes here; the method neither takes gems nor hands out rewards.
  ++quickWinCount;
  EventCenter::Broadcast(EGameEvent::eGameEvent_EliteModeInfoUpdate);
}

void EliteModeManager::LoadNextLevel() {
  if (levelID < MaxLevelID()) {
    ++levelID;
  } else if (levelID == MaxLevelID()) {
    isAllLevelPassed = true;
  } else {
    // A levelID above the last level is left alone, and no update is broadcast because nothing
    // changed.
    return;
  }
  EventCenter::Broadcast(EGameEvent::eGameEvent_EliteModeInfoUpdate);
}

EliteLevelRow EliteModeManager::GetLevelRow(std::int32_t id, std::int32_t playerLv) {
  EliteLevelRow row;
  row.unlockLv = GetUnlockLvOfLevel(id);
  // Tested before the unlock level, so a beaten level stays Beaten even for a player below its
  // unlockLv.
  if (id < levelID) {
    row.state = EliteLevelRow::State::Beaten;
  } else if (playerLv < row.unlockLv) {
    row.state = EliteLevelRow::State::Locked;
  } else {
    row.state = id == levelID ? EliteLevelRow::State::Fight : EliteLevelRow::State::FightDisabled;
  }
  // The availability rule names the row: the level just beaten, or the last
  // level once every level is passed (a row the rule "below the current
  // level" alone would never reach).
  row.quickWinOffered = IsQuickWinEnabled(id);
  row.quickWinGemCost = row.quickWinOffered ? GetQuickWinGemCost(id) : 0;
  return row;
}

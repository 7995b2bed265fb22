#include "modes/ChapterModeManager.h"

#include <algorithm>
#include <cstddef>

#include "core/ConfigLoader.h"
#include "core/EventCenter.h"
#include "core/GeneralSettings.h"
#include "core/ItemHelper.h"
#include "core/Saturating.h"
#include "engine/Engine.h"
#include "modes/EnemyTeam.h"

using Vandrel::Game::Common::EGameEvent;
using Vandrel::Game::Common::EventCenter;
using namespace Vandrel::QM::Core;

namespace {

// Early levels field a weaker team.
float LevelFactor(std::int32_t levelID) {
  if (levelID == 1) return 0.2f;
  if (levelID <= 5) return 0.6f;
  if (levelID <= 10) return 0.8f;
  return 1.0f;
}

// Chests double every 50 levels up to level 300, then grow by 5 every 5 levels.
std::int32_t ChestMultiplier(std::int32_t levelID) {
  if (levelID <= 300) return 1 << ((std::max(levelID, 1) - 1) / 50);
  return Saturating::Add((levelID - 300) / 5 * 5, 40);
}

}  // namespace

ChapterModeManager ChapterModeManager::Default() {
  ChapterModeManager manager;
  manager.levelID = 1;
  manager.LoadConfig(1);
  manager.isModePassed = false;
  return manager;
}

bool ChapterModeManager::IsLastLevelInMode() const { return levelID >= ConfigLoader::ChapterModeLevelCount; }

RewardItemList ChapterModeManager::GetCurLevelRewards() const {
  const bool chapterEnd = IsLastLevelInChapter();
  const std::int32_t chests = Saturating::Mul(ChestMultiplier(levelID), chapterEnd ? 2 : 1);
  return RewardItemList(
      {RewardItem(MaterialItemType::Chest, chests), RewardItem(MaterialItemType::Booster, chapterEnd ? 3 : 1)});
}

RewardItemList ChapterModeManager::GetCurChapterRewards() const {
  return RewardItemList({RewardItem(MaterialItemType::Gem, 50)});
}

void ChapterModeManager::LoadNextLevel() {
  if (levelID < ConfigLoader::ChapterModeLevelCount) {
    // The team is generated before levelID moves, so if LoadConfig throws, the record still holds
    // the old level together with its old team.
    LoadConfig(levelID + 1);
    ++levelID;
  } else {
    isModePassed = true;
  }
  EventCenter::Broadcast(EGameEvent::eGameEvent_ChapterModeInfoUpdate);
}

void ChapterModeManager::LoadConfig(std::int32_t id) {
  const ConfigRow& row = ConfigLoader::GetChapterModeMonsterAttributesCfgDict(id);
  const std::vector<ItemGrade> grades = EnemyTeam::ReadGrades(row);
  const float g = LevelFactor(id);
  const std::int32_t lv = GeneralSettings::ChapterModeLvToPlayerLv(id);
  const AttributeMap baseValues{{AttributeType::Health, g * row.Float("Health")},
                                {AttributeType::Attack, g * row.Float("Attack")},
                                {AttributeType::Defense, g * row.Float("Defense")}};
  std::string name = row.Text("levelName");

  std::vector<HeroAttributes> team;
  for (int i = 0; i < EnemyTeam::TeamSize; ++i) {
    // Range excludes its upper bound for integers, so the index stays inside the list, which must
    // not be empty.
    const ItemGrade grade = grades[static_cast<std::size_t>(Engine::Rng().Range(0, static_cast<int>(grades.size())))];
    const ItemType itemType = ItemHelper::RandomHeroType();
    team.push_back(EnemyTeam::MakeEnemy(itemType, grade, lv, baseValues));
  }
  EnemyTeam::ShareSpecialAttributes(team);

  // Only a fully generated level replaces the saved one.
  curLevelMonstersAttributes = std::move(team);
  levelName = std::move(name);
}

bool ChapterModeManager::SetChapterLevel(std::int32_t toLevel) {
  if (toLevel < 1 || toLevel > ConfigLoader::ChapterModeLevelCount) return false;
  isModePassed = false;
  // Stepping to the level before lets LoadNextLevel do the generation and the broadcast. For
  // toLevel 1, levelID is briefly 0, and isModePassed has to be cleared here because LoadNextLevel
  // only ever sets it.
  levelID = toLevel - 1;
  LoadNextLevel();
  return true;
}

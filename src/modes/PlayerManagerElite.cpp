// Elite mode: forwards to the elite record, quick wins and the listener for a
// won and claimed elite battle.
#include "modes/EliteModeManager.h"
#include "player/BaseDataManager.h"
#include "player/PlayerManager.h"

using Vandrel::QM::Core::HeroAttributes;
using Vandrel::QM::Core::MaterialItemType;
using Vandrel::QM::Core::RewardItemList;

std::int32_t PlayerManager::GetEliteModeUnlockLvOfLevel(std::int32_t levelID) const {
  return EliteModeManager::GetUnlockLvOfLevel(levelID);
}
std::int32_t PlayerManager::EliteModeCurLevelID() const { return eliteModeManager->levelID; }
std::int32_t PlayerManager::EliteModeMaxLevelID() const { return EliteModeManager::MaxLevelID(); }
std::vector<HeroAttributes> PlayerManager::EliteModeLevelMonstersAttributes() const {
  return eliteModeManager->GetCurLevelMonstersAttributes();
}
RewardItemList PlayerManager::GetEliteModeFirstWinRewards(std::int32_t levelID) const {
  return EliteModeManager::GetFirstWinRewards(levelID);
}
RewardItemList PlayerManager::GetEliteModeQuickWinRewards(std::int32_t levelID) const {
  return EliteModeManager::GetQuickWinRewards(levelID);
}
RewardItemList PlayerManager::EliteModeCurLevelFirstWinRewards() const {
  return EliteModeManager::GetFirstWinRewards(eliteModeManager->levelID);
}
std::int32_t PlayerManager::GetEliteModeQuickWinGemCost(std::int32_t levelID) const {
  return eliteModeManager->GetQuickWinGemCost(levelID);
}
bool PlayerManager::IsEliteModeLevelQuickWinEnabled(std::int32_t levelID) {
  return eliteModeManager->IsQuickWinEnabled(levelID);
}
std::int32_t PlayerManager::GetEliteModeQuickWinSurplusCount() const { return eliteModeManager->GetSurplusCount(); }
EliteLevelRow PlayerManager::GetEliteModeLevelRow(std::int32_t levelID) {
  return eliteModeManager->GetLevelRow(levelID, PlayerLv());
}

bool PlayerManager::ClaimEliteModeQuickWinRewards(std::int32_t levelID) {
  if (!eliteModeManager->IsQuickWinEnabled(levelID)) return false;
  const std::int32_t price = eliteModeManager->GetQuickWinGemCost(levelID);
  // A price of 0 or less is free.
  if (price > 0 && !baseDataManager->SubMaterialItem(MaterialItemType::Gem, price)) return false;
  GainReward(EliteModeManager::GetQuickWinRewards(levelID));
  eliteModeManager->OnQuickWinRewardsClaimed(levelID);
  return true;
}

// Every win of the current level pays its first-win rewards, also the wins
// of level 20 after every level is passed.
void PlayerManager::OnEliteModeLevelPassed() {
  GainReward(EliteModeManager::GetFirstWinRewards(eliteModeManager->levelID));
  eliteModeManager->LoadNextLevel();
}

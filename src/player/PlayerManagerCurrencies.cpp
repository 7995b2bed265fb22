// Level, experience, currencies and rewards: forwards to the level manager.
#include "player/BaseDataManager.h"
#include "player/PlayerManager.h"

using Vandrel::QM::Core::MaterialItemType;
using Vandrel::QM::Core::RewardItem;
using Vandrel::QM::Core::RewardItemList;

// Puts the player's level, experience and material counts behind PlayerManager while keeping no
// copy of them here. Changes go through calls on baseDataManager, and most getters read its fields
// directly, so a getter called after a change returns whatever the manager then holds.
// baseDataManager is dereferenced straight away, so it must be set before these methods are used.
std::int32_t PlayerManager::GetMaterialItemNumber(MaterialItemType type) const {
  return baseDataManager->GetMaterialItemNumber(type);
}

void PlayerManager::AddMaterialItem(MaterialItemType type, std::int32_t num) {
  baseDataManager->AddMaterialItem(type, num);
}

// The manager's result is passed back unchanged. Check it before handing anything over, as
// OpenChest does with its own subtraction.
bool PlayerManager::SubMaterialItem(MaterialItemType type, std::int32_t num) {
  return baseDataManager->SubMaterialItem(type, num);
}

void PlayerManager::AddExp(std::int32_t exp) { baseDataManager->AddExp(exp); }

std::int32_t PlayerManager::MaterialPerDollar(MaterialItemType type) const {
  return baseDataManager->GetMaterialPerDollar(type);
}

std::int32_t PlayerManager::CoinPerDollar() const { return MaterialPerDollar(MaterialItemType::Coin); }

std::int32_t PlayerManager::GemPerDollar() const { return MaterialPerDollar(MaterialItemType::Gem); }

// Each entry is its own change: materials that are not counters are left to
// the caller (the level manager logs them).
void PlayerManager::GainReward(const RewardItemList& ril) {
  // Entries are applied in list order, and an empty list changes nothing. Entries of the same type
  // are not merged: Coin 50 followed by Coin 30 makes two calls, not one with 80. The calls go
  // straight to the manager, so logic added to PlayerManager::AddMaterialItem would not run for
  // rewards.
  for (const RewardItem& entry : ril.rewardItems) baseDataManager->AddMaterialItem(entry.rewardItemType, entry.number);
}

std::int32_t PlayerManager::PlayerLv() const { return baseDataManager->playerLv; }
std::int32_t PlayerManager::PlayerExp() const { return baseDataManager->playerExp; }
// A call on the manager, unlike the plain field reads around it.
std::int32_t PlayerManager::LevelUpExp() const { return baseDataManager->LevelUpExp(); }
std::int32_t PlayerManager::CoinNumber() const { return baseDataManager->coinNum; }
std::int32_t PlayerManager::GemNumber() const { return baseDataManager->gemNum; }
std::int32_t PlayerManager::ChestNumber() const { return baseDataManager->chestNum; }
std::int32_t PlayerManager::BoosterNumber() const { return baseDataManager->boosterNum; }
std::int32_t PlayerManager::JewelKeyNumber() const { return baseDataManager->jewelKeyNum; }
std::int32_t PlayerManager::AncientDebrisNumber() const { return baseDataManager->ancientDebrisNum; }
std::int32_t PlayerManager::AncientEssenceNumber() const { return baseDataManager->ancientEssenceNum; }
std::int32_t PlayerManager::HeroProofBNumber() const { return baseDataManager->heroProofBNum; }
std::int32_t PlayerManager::HeroProofSNumber() const { return baseDataManager->heroProofSNum; }
std::int32_t PlayerManager::HeroProofSSRNumber() const { return baseDataManager->heroProofSSRNum; }
std::int32_t PlayerManager::SecretStoneANumber() const { return baseDataManager->secretStoneANum; }
std::int32_t PlayerManager::SecretStoneSSNumber() const { return baseDataManager->secretStoneSSNum; }

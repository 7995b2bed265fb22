// Level, experience, currencies and rewards: forwards to the level manager.
#include "player/PlayerManager.h"

using Vandrel::QM::Core::MaterialItemType;
using Vandrel::QM::Core::RewardItem;
using Vandrel::QM::Core::RewardItemList;

std::int32_t PlayerManager::GetMaterialItemNumber(MaterialItemType type) const {
  return baseDataManager->GetMaterialItemNumber(type);
}

void PlayerManager::AddMaterialItem(MaterialItemType type, std::int32_t num) {
  baseDataManager->AddMaterialItem(type, num);
}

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
  for (const RewardItem& entry : ril.rewardItems) baseDataManager->AddMaterialItem(entry.rewardItemType, entry.number);
}

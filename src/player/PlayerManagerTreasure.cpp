// Treasure chest: opening chests and the chest-upgrade track.
#include "core/EventCenter.h"
#include "engine/Engine.h"
#include "engine/GameLog.h"
#include "player/BaseDataManager.h"
#include "player/PlayerManager.h"
#include "player/TreasureManager.h"
#include "support/LanguageSetting.h"
#include "support/TextKeys.h"

using Vandrel::Game::Common::EGameEvent;
using Vandrel::Game::Common::EventCenter;
using Vandrel::QM::Core::Item;
using Vandrel::QM::Core::MaterialItemType;

// Spends chests and passes the upgrade track on to treasureManager. Opening a chest takes payment
// from baseDataManager first, then announces it, then has treasureManager produce an item for the
// player's current level. The item is returned without being equipped, and the result is null when
// payment is refused. Operations that are given *baseDataManager work on the same balances the
// currency getters read.
std::shared_ptr<Item> PlayerManager::OpenChest() {
  // The count is tested first, so at 0 chests no subtraction is tried. With 1 chest the
  // subtraction must also return true; either refusal ends in the same tip and null.
  if (ChestNumber() <= 0 || !baseDataManager->SubMaterialItem(MaterialItemType::Chest, 1)) {
    Engine::Presentation().ShowTip(LanguageSetting::GetString(TextKey::Common_NotEnoughChest));
    GameLog::LogError("Not Enough Chest!");
    return nullptr;
  }
  EventCenter::Broadcast(EGameEvent::eGameEvent_OpenChest);
  return treasureManager->OpenChest(PlayerLv());
}

bool PlayerManager::PurchaseTreasureOrder() { return treasureManager->PurchaseTreasureOrder(*baseDataManager); }

bool PlayerManager::UpgradeTreasure() { return treasureManager->UpgradeTreasure(); }

void PlayerManager::SpeedUpUpgradeTime(std::int32_t costBooster) {
  treasureManager->SpeedUpUpgradeTime(costBooster, *baseDataManager);
}

std::int32_t PlayerManager::TreasureLv() const { return treasureManager->treasureLv; }
// Returns a reference to treasureManager's own record, so later changes show through it; copy it
// to keep a snapshot.
const TreasureUpgradeInfo& PlayerManager::CurTreasureUpgradeInfo() const { return treasureManager->upgradeInfo; }
bool PlayerManager::CanTreasureUpgrade() const { return treasureManager->CanTreasureUpgrade(); }
std::int32_t PlayerManager::GetNeedMaxBooster() const { return treasureManager->GetNeedMaxBooster(); }

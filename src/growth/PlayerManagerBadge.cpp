// Badges: unlocking, orders and grade upgrades, paid with hero proofs.
#include "core/EventCenter.h"
#include "growth/BadgeManager.h"
#include "player/PlayerManager.h"

using Vandrel::Game::Common::EGameEvent;
using Vandrel::Game::Common::EventCenter;
using Vandrel::QM::Core::AttributeType;
using Vandrel::QM::Core::ItemGrade;

Vandrel::QM::Core::AttributeMap PlayerManager::BadgeAttribute() const { return badgeManager->AllAttributes(); }
const Vandrel::QM::Core::BadgeMap& PlayerManager::BadgeInfo() const { return badgeManager->Badges; }
ItemGrade PlayerManager::MinGrade() const { return badgeManager->MinGrade(); }
std::pair<ItemGrade, float> PlayerManager::GetHasGainBadgeGradeBonus() const {
  return badgeManager->GetHasGainBadgeGradeBonus();
}
std::tuple<ItemGrade, std::int32_t, std::int32_t, float> PlayerManager::NotGainBadgeGradeBonus() const {
  return badgeManager->NotGainBadgeGradeBonus();
}

// The manager takes the wallet and decides the whole unlock, so a refusal returns before either
// event. Both events follow the change, so listeners find the badge already unlocked.
bool PlayerManager::UnlockBadge(AttributeType type) {
  if (!badgeManager->UnlockBadge(type, *baseDataManager)) return false;
  EventCenter::Broadcast(EGameEvent::eGameEvent_EquipChange);
  EventCenter::Broadcast(EGameEvent::eGameEvent_ActiveBadge);
  return true;
}

// Announces EquipChange alone; ActiveBadge belongs to the first unlock, not to later upgrades.
bool PlayerManager::UpgradeBadge(AttributeType type) {
  if (!badgeManager->UpgradeBadge(type, *baseDataManager)) return false;
  EventCenter::Broadcast(EGameEvent::eGameEvent_EquipChange);
  return true;
}

bool PlayerManager::gradeUpgradeBadge(AttributeType type) {
  if (!badgeManager->GradeUpgradeBadge(type, *baseDataManager)) return false;
  // Runs before the broadcast, so a listener that reads the player's attributes does so after the
  // refresh. A refused upgrade skips both.
  RefreshAttributes();
  EventCenter::Broadcast(EGameEvent::eGameEvent_EquipChange);
  return true;
}

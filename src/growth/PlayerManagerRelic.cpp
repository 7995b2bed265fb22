// Relics: debris rolls, unlocking and levelling, slots and equipping.
#include "core/EventCenter.h"
#include "core/GameUtil.h"
#include "growth/RelicManager.h"
#include "player/PlayerManager.h"

using Vandrel::Game::Common::EGameEvent;
using Vandrel::Game::Common::EventCenter;
using Vandrel::QM::Core::GameUtil;
using Vandrel::QM::Core::MaterialItemType;
using Vandrel::QM::Core::RelicManager;
using Vandrel::QM::Core::RelicObject;
using Vandrel::QM::Core::RelicType;

// EquipRelicTypes returns the manager's array under this class's slot count, so the two constants
// have to stay equal. Changing just one stops the build here.
static_assert(PlayerManager::RelicSlotCount == RelicManager::RelicSlotCount);

bool PlayerManager::HasSpaceForRelicSlot() const {
  return relicManager->UnlockedSlotNumber < RelicManager::RelicSlotCount;
}

bool PlayerManager::CanRollJuniorRelic() const {
  // Either source is enough, and nothing is spent by asking. RollJuniorRelic does its own payment,
  // with the free roll first.
  return HasFreeBaseRelicRoll() || SecretStoneANumber() >= GameUtil::juniorRollRelicCost;
}

bool PlayerManager::CanRollSeniorRelic() const { return SecretStoneSSNumber() >= GameUtil::seniorRollRelicCost; }

const RelicObject* PlayerManager::GetTargetRelic(RelicType type) const { return relicManager->GetTargerRelic(type); }

bool PlayerManager::CheckUnlockRelicCondition(RelicType type) const {
  const RelicObject* relic = GetTargetRelic(type);
  // The lookup gives nullptr for None and for a type without a record; both count as not
  // unlockable.
  return relic != nullptr && relic->CheckUnlockCondition();
}

bool PlayerManager::UnlockRelic(RelicType type) {
  // Goes to the manager directly because GetTargetRelic returns a const pointer and Unlock changes
  // the relic. Unlock tests its condition again, so no earlier check is required.
  RelicObject* relic = relicManager->GetTargerRelic(type);
  return relic != nullptr && relic->Unlock();
}

bool PlayerManager::CheckUngradeRelicCondition(RelicType type) const {
  const RelicObject* relic = GetTargetRelic(type);
  return relic != nullptr && relic->CheckUpgradeCondition();
}

bool PlayerManager::UpgradgeRelic(RelicType type) {
  RelicObject* relic = relicManager->GetTargerRelic(type);
  return relic != nullptr && relic->Upgrade();
}

void PlayerManager::EquipRelic(RelicType type, std::int32_t Index) {
  // The manager returns true only for a real change. A closed slot, a locked relic or the relic
  // already in that slot sends no event.
  if (relicManager->EquipRelic(type, Index)) EventCenter::Broadcast(EGameEvent::eGameEvent_EquipChange);
}

// Putting None into a slot clears it, which skips the unlock test. Clearing an empty slot changes
// nothing and sends no event.
void PlayerManager::DisAttachRelic(std::int32_t Index) { EquipRelic(RelicType::None, Index); }

// The number depends on the reason: the required level for NotEnoughLevel, otherwise the gem
// price, or 0 when every slot is open. Level is tested before gems, so a player short of both
// hears about the level.
std::pair<PlayerManager::ActionReason, std::int32_t> PlayerManager::CanAddRelicSlot() const {
  const auto price = relicManager->NextSlotPrice();
  if (!price) return {ActionReason::NotEnoughResource, 0};
  if (PlayerLv() < price->level) return {ActionReason::NotEnoughLevel, price->level};
  return {GemNumber() < price->gems ? ActionReason::NotEnoughResource : ActionReason::Success, price->gems};
}

bool PlayerManager::UnlockRelicSlot() {
  const auto [reason, gems] = CanAddRelicSlot();
  // Success means a next slot exists, so the manager's unlock below does not refuse after the gems
  // are gone.
  if (reason != ActionReason::Success || !SubMaterialItem(MaterialItemType::Gem, gems)) return false;
  return relicManager->UnlockRelicSlot();
}

RelicManager::RollResult PlayerManager::RollJuniorRelic() { return relicManager->RollJuniorRelic(*baseDataManager); }

RelicManager::RollResult PlayerManager::RollSeniorRelic() { return relicManager->RollSeniorRelic(*baseDataManager); }

const std::vector<Vandrel::QM::Core::RelicObject>& PlayerManager::AllRelics() const { return relicManager->Relics; }
std::int32_t PlayerManager::RelicRollCount() const { return relicManager->DrawCount; }
// The pointers lead into the manager's Relics vector and hold only until it grows, so fetch them
// again rather than store them.
std::vector<const Vandrel::QM::Core::RelicObject*> PlayerManager::EquippedRelics() const {
  return relicManager->EquipRelics();
}
std::int32_t PlayerManager::RelicNumberLimit() const { return relicManager->UnlockedSlotNumber; }
std::int32_t PlayerManager::RelicTodayFreeRoll() const { return relicManager->TodayFreeRoll(); }
void PlayerManager::CheckRelicDailyData() { relicManager->CheckTodayRelicInfo(); }
float PlayerManager::GetModifiedDodgeChanceLimit() const { return relicManager->GetModifiedDodgeChanceLimit(); }
const std::array<Vandrel::QM::Core::RelicType, PlayerManager::RelicSlotCount>& PlayerManager::EquipRelicTypes() const {
  return relicManager->CurrentEquipRelicType;
}

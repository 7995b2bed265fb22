// Runes: the offer, upgrades and breakdown, the equipped rune and exploration.
#include "core/EventCenter.h"
#include "player/PlayerManager.h"

using Vandrel::Game::Common::EGameEvent;
using Vandrel::Game::Common::EventCenter;
using Vandrel::QM::Core::AttributeMap;
using Vandrel::QM::Core::RuneManager;
using Vandrel::QM::Core::RuneObject;

AttributeMap PlayerManager::RuneAttribute() const {
  const std::shared_ptr<RuneObject> rune = EquipedRune();
  // Without an equipped rune the result is an empty map, so callers can add it up without a null
  // test.
  return rune ? rune->FinalAttributes() : AttributeMap{};
}

std::optional<RuneManager::Offer> PlayerManager::RuneNormalRefresh() {
  // The player level is passed at call time, so each offer is made for the current level; an empty
  // optional from the manager goes back unchanged.
  return runeManager->RuneNormalRefresh(*baseDataManager, PlayerLv());
}

std::optional<RuneManager::Offer> PlayerManager::RuneSpecialRefresh() {
  return runeManager->RuneSpecialRefresh(*baseDataManager, PlayerLv());
}

std::shared_ptr<RuneObject> PlayerManager::ExchangeRune(std::int32_t rollIndex) {
  return runeManager->ExchangeRune(rollIndex, *baseDataManager);
}

bool PlayerManager::UpgradeRune(std::int32_t RuneId) { return runeManager->UpgradeRune(RuneId, *baseDataManager); }

void PlayerManager::BreakdownRune(std::int32_t RuneId) { runeManager->BreakdownRunr(RuneId, *baseDataManager); }

void PlayerManager::EquipRune(std::int32_t RuneId) {
  // A refused id ends here with no event. A success sends eGameEvent_EquipChange first, then
  // eGameEvent_RuneEquip.
  if (!runeManager->EquipRune(RuneId)) return;
  EventCenter::Broadcast(EGameEvent::eGameEvent_EquipChange);
  EventCenter::Broadcast(EGameEvent::eGameEvent_RuneEquip);
}

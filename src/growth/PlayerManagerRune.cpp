// Runes: the offer, upgrades and breakdown, the equipped rune and exploration.
#include "core/EventCenter.h"
#include "growth/RuneManager.h"
#include "player/PlayerManager.h"

using Vandrel::Game::Common::EGameEvent;
using Vandrel::Game::Common::EventCenter;
using Vandrel::QM::Core::AttributeMap;
using Vandrel::QM::Core::RuneManager;
using Vandrel::QM::Core::RuneObject;

// RollResultBuyState and the offers are sized by the manager's constant, while users of this class
// see RuneOfferSize. A difference would let them index by the wrong length, so it stops the build.
static_assert(PlayerManager::RuneOfferSize == RuneManager::OfferSize);

AttributeMap PlayerManager::RuneAttribute() const {
  // The local shared pointer keeps the rune alive while its attributes are read. With no rune
  // equipped, the result is an empty map, which callers can add without a test.
  const std::shared_ptr<RuneObject> rune = EquipedRune();
  return rune ? rune->FinalAttributes() : AttributeMap{};
}

std::optional<RuneManager::Offer> PlayerManager::RuneNormalRefresh() {
  // Nothing is checked here: wallet and level go to the manager, and an empty optional is its own
  // answer passed on.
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
  // A refused id sends nothing. On success EquipChange goes first and RuneEquip second, both after
  // the equipped rune has changed.
  if (!runeManager->EquipRune(RuneId)) return;
  EventCenter::Broadcast(EGameEvent::eGameEvent_EquipChange);
  EventCenter::Broadcast(EGameEvent::eGameEvent_RuneEquip);
}

const Vandrel::QM::Core::RuneManager::RuneList& PlayerManager::AllRunes() const { return runeManager->Runes; }
const Vandrel::QM::Core::RuneManager::RuneInfoMap& PlayerManager::RuneData() const { return runeManager->Datas; }
std::int32_t PlayerManager::RuneFreeRoll() const { return runeManager->TodayFreeRefresh(); }
// May be null, as RuneAttribute allows for, so test it before use.
std::shared_ptr<Vandrel::QM::Core::RuneObject> PlayerManager::EquipedRune() const {
  return runeManager->EquipRuneObject();
}
std::int32_t PlayerManager::GetRuneNormalRefreshCost() const {
  return runeManager->NormalRefreshCost(*baseDataManager);
}
Vandrel::QM::Core::RuneManager::Offer PlayerManager::RollDataInfo() const { return runeManager->RollRuneInfoArray(); }
// Refers to the manager's live array, while RollDataInfo returns its offer by value. A kept offer
// can therefore be older than the buy states read beside it.
const std::array<bool, Vandrel::QM::Core::RuneManager::OfferSize>& PlayerManager::RollResultBuyState() const {
  return runeManager->RollBuyStateArray;
}
Vandrel::QM::Core::RuneManager::RuneList PlayerManager::ExploringRunes() const { return runeManager->ExploringRunes(); }
void PlayerManager::EquipExploreRune(std::int32_t RuneId, std::int32_t Index) {
  runeManager->AddExploringRunes(RuneId, Index);
}
void PlayerManager::RemoveExploreRune(std::int32_t RuneId) { runeManager->RemoveExploringRunes(RuneId); }
// Both arguments are plain ids, so swapping them still compiles: the rune that leaves comes first,
// the one that joins second.
void PlayerManager::ReplaceExploreRune(std::int32_t toRemove, std::int32_t toAdd) {
  runeManager->ReplaceExploringRunes(toRemove, toAdd);
}
std::int32_t PlayerManager::CheckCurrentRuneExplore() { return runeManager->CheckCurrentRuneExplore(); }
void PlayerManager::GetRuneExploreBouns() { runeManager->GainExploreBouns(*baseDataManager); }
void PlayerManager::CheckRuneDailyState() { runeManager->CheckDailyState(); }

// Hero road: forwards to the hero-road record, its player actions and the
// handler that resolves the current room.
#include "modes/HeroModeManager.h"
#include "player/PlayerManager.h"

using Vandrel::QM::Core::AttributeMap;
using Vandrel::QM::Core::CellPos;
using Vandrel::QM::Core::HeroAttributes;
using Vandrel::QM::Core::HeroRoadClick;
using Vandrel::QM::Core::RewardItemList;

// PlayerManager declares its own count, while the getters below return arrays sized by the
// manager's. Changing one without the other stops the build here.
static_assert(PlayerManager::HeroRoadChoiceCount == Vandrel::QM::Core::HeroModeManager::ChoiceCount);

namespace {

// One shared empty object per type, for the getters that return a const reference when there is no
// run. A temporary would be gone before the caller could read it; a function-local static lives
// until the program ends.
template <class T>
const T& EmptyValue() {
  static const T empty;
  return empty;
}

}  // namespace

// False in two cases: no run exists, or the current room is still unresolved.
bool PlayerManager::HeroRoadCanLeave() const {
  return heroModeManager->Content && heroModeManager->Content->ResolveCurrentRoom;
}

// Without a run this is a default CellPos, which the caller can't tell from a real position;
// HeroRoadHasStart tells the two apart.
CellPos PlayerManager::CurrentRoom() const {
  return heroModeManager->Content ? heroModeManager->Content->CurrentSlot : CellPos{};
}

// Both branches are lvalues of the same map type, so the conditional yields a reference and copies
// nothing. The run's map belongs to Content, so the reference must not be kept beyond it.
const Vandrel::QM::Core::HeroRoadContent::RoadMap& PlayerManager::HeroRoadMap() const {
  return heroModeManager->Content ? heroModeManager->Content->HeroRoad
                                  : EmptyValue<Vandrel::QM::Core::HeroRoadContent::RoadMap>();
}

// 0 stands for no run.
std::int32_t PlayerManager::HeroRoadDifficulty() const {
  return heroModeManager->Content ? heroModeManager->Content->LevelDifficuty : 0;
}

const std::vector<CellPos>& PlayerManager::FinishedSlot() const {
  return heroModeManager->Content ? heroModeManager->Content->FinishedSlot : EmptyValue<std::vector<CellPos>>();
}

// Same answer as HeroRoadCanLeave, so having no run also reads as unresolved.
bool PlayerManager::HeroRoadResolveCurrentRoom() const { return HeroRoadCanLeave(); }

std::vector<HeroAttributes> PlayerManager::HeroRoadModeEliteAttrs() const { return heroModeManager->GetEliteAttrs(); }
std::vector<HeroAttributes> PlayerManager::HeroRoadModeBossAttrs() const { return heroModeManager->GetBossAttrs(); }

const RewardItemList& PlayerManager::CurrentRoomReward() const {
  return heroModeManager->Content ? heroModeManager->Content->currentRoomReward : EmptyValue<RewardItemList>();
}

const AttributeMap& PlayerManager::HeroRoadAttributesModify() const {
  return heroModeManager->Content ? heroModeManager->Content->Buff : EmptyValue<AttributeMap>();
}

// The price comes from the caller and goes on unchecked, together with the player's data;
// RefreshChoices decides whether the refresh happens.
bool PlayerManager::RefreshDifficulty(std::int32_t costGem) {
  return heroModeManager->RefreshChoices(costGem, *baseDataManager);
}

// The level is read here, at the start, and handed over with both the difficulty and its index
// among the choices.
bool PlayerManager::HeroRoadStart(std::int32_t Difficulty, std::int32_t DifficultyIndex) {
  return heroModeManager->HeroRoadStart(Difficulty, DifficultyIndex, PlayerLv(), *baseDataManager);
}

HeroRoadClick PlayerManager::HeroRoadClickCell(CellPos cell) {
  return heroModeManager->ClickCell(cell, *baseDataManager);
}

bool PlayerManager::BuyRoadCount() { return heroModeManager->OnGemBuyRoadCount(*baseDataManager); }

// The hero road screen calls it when a won room battle is claimed; a
// resolved room pays nothing again.
// The screen and the event may both ask after one win: the room pays once.
void PlayerManager::OnHeroRoadRoomClear() { static_cast<void>(heroModeManager->ClearCurrentRoom(*baseDataManager)); }

// The manager keeps ownership. The pointer is null without a run and must not be held across a
// call that replaces or ends the run.
const Vandrel::QM::Core::HeroRoadContent* PlayerManager::HeroRoadContent() const {
  return heroModeManager->Content.get();
}
bool PlayerManager::HeroRoadHasStart() const { return heroModeManager->Content != nullptr; }
// Also a borrowed pointer that can be null; check it before reading.
const Vandrel::QM::Core::DailyHeroRoadInfo* PlayerManager::NowDailyHeroRoadInfo() const {
  return heroModeManager->DailyInfo.get();
}
const std::array<std::int32_t, Vandrel::QM::Core::HeroModeManager::ChoiceCount>&
PlayerManager::HeroRoadDifficultyChoices() const {
  return heroModeManager->DifficultyChoices;
}
const std::array<bool, Vandrel::QM::Core::HeroModeManager::ChoiceCount>& PlayerManager::HeroRoadDifficultyChoiceUse()
    const {
  return heroModeManager->DifficultyChoicesUse;
}
void PlayerManager::CheckDailyInfo() { heroModeManager->CheckDailyInfo(); }
// The optional is passed on as it comes, so test it for a value before using the number; the same
// goes for HeroRoadRefreshPrice.
std::optional<std::int32_t> PlayerManager::HeroRoadStartPrice() const { return heroModeManager->StartPrice(); }
std::optional<std::int32_t> PlayerManager::HeroRoadRefreshPrice() const { return heroModeManager->RefreshPrice(); }
bool PlayerManager::HeroRoadCanReach(Vandrel::QM::Core::CellPos axis) const {
  return heroModeManager->HeroRoadCanReach(axis);
}
bool PlayerManager::HeroRoadEnterSpace(Vandrel::QM::Core::CellPos RoomSpace) {
  return heroModeManager->EnterSpace(RoomSpace);
}
void PlayerManager::HeroRoadEnd() { heroModeManager->HeroRoadEnd(); }

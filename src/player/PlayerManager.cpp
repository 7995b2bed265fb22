/*
 * Runs the facade's life from creation to teardown. The constructor claims the single instance,
 * hooks into the event bus and the frame loop, and then loads the records; the destructor undoes
 * this and writes a last save. In between, the frame step advances the treasure manager and counts
 * time towards the next autosave. Saving dereferences every manager, so it depends on a load that
 * ran to its end.
 */
#include "player/PlayerManager.h"

#include "core/EventCenter.h"
#include "core/ItemHelper.h"
#include "engine/Engine.h"
#include "engine/GameLog.h"
#include "persistence/LocalUserDataAccesser.h"

using Vandrel::Game::Common::EGameEvent;
using Vandrel::Game::Common::EventCenter;

PlayerManager* PlayerManager::instance_ = nullptr;

PlayerManager::PlayerManager() {
  if (instance_ != nullptr) return;  // a second facade destroys itself: it touches nothing
  // Claimed before loading, because the dodge limit source that LoadData installs finds the facade
  // through Instance().
  instance_ = this;
  live_ = true;
  Subscribe();
  frameListener_ = Engine::Frames().AddFrameListener([this](float dt) { Update(dt); });
  try {
    LoadData();
  } catch (...) {
    // No facade came to be: leave no instance and no listener behind.
    instance_ = nullptr;
    // The destructor does not run for an object whose constructor throws, so the listeners, which
    // point at this object, must be removed by hand. The records loaded so far are freed by their
    // unique_ptr members.
    Engine::Frames().RemoveFrameListener(frameListener_);
    Unsubscribe();
    live_ = false;
    throw;
  }
}

PlayerManager::~PlayerManager() {
  // A duplicate has no records and does not own the instance. Without this test its end would
  // clear the live facade's instance_ and then save through null managers.
  if (live_) Teardown();
}

void PlayerManager::Subscribe() {
  EventCenter::AddListener(EGameEvent::eGameEvent_ChapterModeLevelPassed, this,
                           &PlayerManager::OnChapterModeLevelPassed);
  EventCenter::AddListener(EGameEvent::eGameEvent_EliteModeLevelPassed, this,
                           &PlayerManager::OnEliteModeLevelPassed);
  EventCenter::AddListener(EGameEvent::eGameEvent_GuardModeLevelPassed, this,
                           &PlayerManager::OnGuradModeLevelPassed);
  EventCenter::AddListener(EGameEvent::eGameEvent_HeroModeRoomClear, this, &PlayerManager::OnHeroRoadRoomClear);
  EventCenter::AddListener(EGameEvent::eGameEvent_EquipChange, this, &PlayerManager::RefreshAttributes);
}

// Mirrors Subscribe pair by pair: a listener added there needs its removal here. The failure path
// of the constructor relies on this alone, as it does not call EventCenter::Cleanup.
void PlayerManager::Unsubscribe() {
  // Screens may have cleared the table already; a late removal is harmless.
  EventCenter::RemoveListenerIfPresent(EGameEvent::eGameEvent_ChapterModeLevelPassed, this,
                                       &PlayerManager::OnChapterModeLevelPassed);
  EventCenter::RemoveListenerIfPresent(EGameEvent::eGameEvent_EliteModeLevelPassed, this,
                                       &PlayerManager::OnEliteModeLevelPassed);
  EventCenter::RemoveListenerIfPresent(EGameEvent::eGameEvent_GuardModeLevelPassed, this,
                                       &PlayerManager::OnGuradModeLevelPassed);
  EventCenter::RemoveListenerIfPresent(EGameEvent::eGameEvent_HeroModeRoomClear, this,
                                       &PlayerManager::OnHeroRoadRoomClear);
  EventCenter::RemoveListenerIfPresent(EGameEvent::eGameEvent_EquipChange, this, &PlayerManager::RefreshAttributes);
}

void PlayerManager::Teardown() {
  instance_ = nullptr;
  if (Engine::IsRunning()) Engine::Frames().RemoveFrameListener(frameListener_);
  Unsubscribe();
  EventCenter::Cleanup();
  Vandrel::QM::Core::CharacterAttributes::SetDodgeChanceLimitSource(nullptr);
  // The records are still alive here, since members are destroyed only after the destructor's body
  // has finished.
  SaveData();
  live_ = false;
}

// Loads the record under the manager's key, or creates the default and writes
// it at once so that a fresh file exists from the first start.
template <class Manager>
void PlayerManager::LoadManager(std::unique_ptr<Manager>& slot) {
  // The record is built aside and moved into the slot at the end, so an exception on the way
  // leaves the slot as it was. When loading reports false, this object is discarded whole and
  // replaced by the default.
  auto record = std::make_unique<Manager>();
  if (!userDataAccesser->LoadManagerData(*record, Manager::UserDataKey)) {
    record = std::make_unique<Manager>(Manager::Default());
    userDataAccesser->SaveManagerDate(*record, Manager::UserDataKey);
  }
  slot = std::move(record);
}

void PlayerManager::LoadData() {
  userDataAccesser = std::make_unique<LocalUserDataAccesser>(1);
  LoadManager(baseDataManager);
  LoadManager(itemManager);
  LoadManager(treasureManager);
  LoadManager(chapterModeManager);
  LoadManager(eliteModeManager);
  LoadManager(missionManager);
  LoadManager(guardModeManager);
  LoadManager(jewelManager);
  jewelManager->Init();
  LoadManager(badgeManager);
  badgeManager->FillBadgeInfo();
  LoadManager(heroModeManager);
  heroModeManager->ReadContentData();
  LoadManager(relicManager);
  relicManager->ReadData();
  // The team's dodge cap outside battle follows the equipped relics.
  Vandrel::QM::Core::CharacterAttributes::SetDodgeChanceLimitSource([] {
    // Looked up on each call instead of captured, so the source never holds a dangling facade:
    // with no instance, as after a failed load, the standard limit applies.
    const PlayerManager* facade = Instance();
    return facade ? facade->GetModifiedDodgeChanceLimit() : Vandrel::QM::Core::ItemHelper::DodgeChanceLimit;
  });
  LoadManager(runeManager);
  runeManager->Init();
  LoadManager(storeInfoManager);
  LoadManager(simPVPManager);
  simPVPManager->FreshRankInfo();

  // Last: the missions' progress rules read every other record.
  missionManager->Init();
  // First computation: no event.
  playerAttributes = itemManager->GetRecalculatedAttributes(CollectGrowthContributions());
}

SaveResult PlayerManager::SaveData() {
  auto batch = userDataAccesser->BeginBatch();
  batch.Add(*itemManager, ItemManager::UserDataKey);
  batch.Add(*baseDataManager, BaseDataManager::UserDataKey);
  batch.Add(*treasureManager, TreasureManager::UserDataKey);
  batch.Add(*chapterModeManager, ChapterModeManager::UserDataKey);
  batch.Add(*eliteModeManager, EliteModeManager::UserDataKey);
  batch.Add(*missionManager, Vandrel::QM::Core::MissionManager::UserDataKey);
  batch.Add(*guardModeManager, GuardModeManager::UserDataKey);
  batch.Add(*jewelManager, Vandrel::QM::Core::JewelManager::UserDataKey);
  batch.Add(*badgeManager, Vandrel::QM::Core::BadgeManager::UserDataKey);
  batch.Add(*heroModeManager, Vandrel::QM::Core::HeroModeManager::UserDataKey);
  batch.Add(*relicManager, Vandrel::QM::Core::RelicManager::UserdataKey);
  batch.Add(*runeManager, Vandrel::QM::Core::RuneManager::UserdataKey);
  batch.Add(*storeInfoManager, Vandrel::QM::Core::StoreInfoManager::UserDataKey);
  batch.Add(*simPVPManager, SimPVPManager::UserDataKey);
  const SaveResult result = batch.Commit();
  // Counts every attempt, failed ones included, so successful saves are saveCount_ minus
  // failedSaveCount_.
  ++saveCount_;
  if (!result.ok) {
    ++failedSaveCount_;
    GameLog::LogError("saving failed, the previous save is kept: " + result.error);
  }
  return result;
}

void PlayerManager::Update(float dt) {
  treasureManager->Update(dt);
  addTime += Engine::SecondsToTicks(dt);
  if (addTime >= saveTime) {
    // Restarts from zero instead of subtracting the period: time beyond it is dropped, and one
    // 300-second step causes one save, not two. The reset also comes before the save and ignores
    // its result, so a failed save waits a full period for the next autosave.
    addTime = 0;
    SaveData();
  }
}

void PlayerManager::OnApplicationPause(bool paused) {
  // Resuming saves nothing, and a save made here leaves addTime running, so the next autosave
  // still comes at its usual time.
  if (paused) SaveData();
}

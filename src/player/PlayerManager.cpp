#include "player/PlayerManager.h"

#include <fmt/format.h>

#include "core/EventCenter.h"
#include "core/SaveForm.h"
#include "engine/Engine.h"
#include "engine/GameLog.h"
#include "persistence/LocalUserDataAccesser.h"
#include "player/PlayerRecords.h"

using Vandrel::Game::Common::EGameEvent;
using Vandrel::Game::Common::EventCenter;

PlayerManager* PlayerManager::instance_ = nullptr;

PlayerManager::PlayerManager() {
  if (instance_ != nullptr) return;  // a second facade stays inert: it touches nothing
  instance_ = this;
  live_ = true;
  Subscribe();
  frameListener_ = Engine::Frames().AddFrameListener([this](float dt) { Update(dt); });
  try {
    LoadData();
  } catch (...) {
    // No facade came to be: leave no instance and no listener behind.
    instance_ = nullptr;
    Engine::Frames().RemoveFrameListener(frameListener_);
    Unsubscribe();
    live_ = false;
    throw;
  }
}

PlayerManager::~PlayerManager() {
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
  SaveData();
  live_ = false;
}

void PlayerManager::LoadData() {
  userDataAccesser = std::make_unique<LocalUserDataAccesser>(1);
  const auto records = PlayerRecords();
  written_.assign(records.size(), {});
  for (std::size_t i = 0; i < records.size(); ++i) {
    const PlayerRecord& record = records[i];
    const std::uint64_t repairs = RepairCount();
    if (std::optional<std::string> fileText = record.load(*this, *userDataAccesser)) {
      // A record repaired while it was read is written as repaired.
      const bool repaired = RepairCount() != repairs;
      written_[i] = {repaired ? kNeverWritten : record.changes(*this), std::move(*fileText)};
    } else {
      // A fresh file exists from the first start; one that could not be
      // written is tried again by the next save.
      record.setDefault(*this);
      std::string text = record.text(*this);
      if (userDataAccesser->WriteRecordTexts({{record.key, text}})) written_[i] = {record.changes(*this), std::move(text)};
    }
    record.afterLoad(*this);
  }
  // First computation: no event.
  playerAttributes = itemManager->GetRecalculatedAttributes(CollectGrowthContributions());
}

SaveResult PlayerManager::SaveData() {
  const auto records = PlayerRecords();
  RecordTexts changed;
  std::vector<std::pair<std::size_t, std::uint64_t>> changedAt;
  SaveResult result;
  for (const PlayerRecord* record : PlayerRecordsInSaveOrder()) {
    const auto index = static_cast<std::size_t>(record - records.data());
    const std::uint64_t changes = record->changes(*this);
    if (changes == written_[index].changes) continue;
    std::string text;
    try {
      text = record->text(*this);
    } catch (const std::exception& e) {
      result = {false, fmt::format("record \"{}\" could not be written as JSON: {}", record->key, e.what())};
      break;
    }
    if (text == written_[index].text) {
      written_[index].changes = changes;
      continue;
    }
    changed.emplace_back(record->key, std::move(text));
    changedAt.emplace_back(index, changes);
  }
  if (result.ok && !changed.empty()) result = userDataAccesser->WriteRecordTexts(changed);
  ++saveCount_;
  if (!result.ok) {
    ++failedSaveCount_;
    GameLog::LogError("saving failed, the previous save is kept: " + result.error);
    return result;
  }
  for (std::size_t k = 0; k < changed.size(); ++k) {
    written_[changedAt[k].first] = {changedAt[k].second, std::move(changed[k].second)};
  }
  return result;
}

std::optional<std::string> PlayerManager::FindUnmarkedChange() const {
  const auto records = PlayerRecords();
  for (std::size_t i = 0; i < records.size(); ++i) {
    if (records[i].changes(*this) == written_[i].changes && records[i].text(*this) != written_[i].text) {
      return records[i].key;
    }
  }
  return std::nullopt;
}

void PlayerManager::Update(float dt) {
  // Most frames only advance the chest's timer, which is not saved.
  if (treasureManager.Unmarked().Update(dt)) treasureManager.MarkChanged();
  addTime += Engine::SecondsToTicks(dt);
  if (addTime >= saveTime) {
    addTime = 0;
    SaveData();
  }
}

void PlayerManager::OnApplicationPause(bool paused) {
  if (paused) SaveData();
}

#include "player/PlayerManager.h"

#include <fmt/format.h>

#include "core/ConfigTable.h"
#include "core/EventCenter.h"
#include "core/SaveForm.h"
#include "economy/MissionManager.h"
#include "economy/StoreInfoManager.h"
#include "engine/Engine.h"
#include "engine/GameLog.h"
#include "growth/BadgeManager.h"
#include "growth/JewelManager.h"
#include "growth/RelicManager.h"
#include "growth/RuneManager.h"
#include "modes/ChapterModeManager.h"
#include "modes/EliteModeManager.h"
#include "modes/GuardModeManager.h"
#include "modes/HeroModeManager.h"
#include "modes/SimPVPManager.h"
#include "persistence/LocalUserDataAccesser.h"
#include "player/BaseDataManager.h"
#include "player/ItemManager.h"
#include "player/PlayerRecords.h"
#include "player/TreasureManager.h"

using Vandrel::Game::Common::EGameEvent;
using Vandrel::Game::Common::EventCenter;

PlayerManager* PlayerManager::instance_ = nullptr;

PlayerManager::PlayerManager() {
  if (instance_ != nullptr) return;  // a second facade stays inert: it touches nothing
  instance_ = this;
  live_ = true;
  Subscribe();
  frameListener_ = Engine::Frames().AddFrameListener([this](Engine::Ticks dt) { Update(dt); });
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
  // A duplicate has no records and does not own the instance. Without this test its end would
  // clear the live facade's instance_ and then save through null managers.
  if (live_) Teardown();
}

void PlayerManager::Subscribe() {
  EventCenter::AddListener(EGameEvent::eGameEvent_ChapterModeLevelPassed, this,
                           &PlayerManager::OnChapterModeLevelPassed);
  EventCenter::AddListener(EGameEvent::eGameEvent_EliteModeLevelPassed, this, &PlayerManager::OnEliteModeLevelPassed);
  EventCenter::AddListener(EGameEvent::eGameEvent_GuardModeLevelPassed, this, &PlayerManager::OnGuradModeLevelPassed);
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
  static_cast<void>(SaveData());  // a failure is logged and reported there; nothing is left to try again
  live_ = false;
}

namespace {

// What reading found of one record, before anything is written.
struct RecordLoad {
  enum class Outcome { Read, Missing, Damaged };
  Outcome outcome = Outcome::Missing;
  std::string fileText;  // Read: the file's text
  std::string damage;    // Damaged: why
  bool repaired = false;
  bool notDecrypted = false;  // Damaged: not a file of this save key
};

RecordLoad ReadOne(PlayerManager& player, IUserDataAccess& store, const PlayerRecord& record) {
  RecordFile file = store.ReadRecordFile(record.key);
  RecordLoad load;
  switch (file.status) {
    case RecordFile::Status::Missing: return load;
    case RecordFile::Status::CannotOpen:
      throw SaveStartError(fmt::format("the save file {} cannot be opened ({}); nothing was changed",
                                       store.GetPathByKeyName(record.key), file.problem));
    case RecordFile::Status::Damaged: return {RecordLoad::Outcome::Damaged, {}, file.problem};
    case RecordFile::Status::Read: break;
  }
  const std::optional<Json> json = ParseRecordText(file.text);
  if (!json) return {RecordLoad::Outcome::Damaged, {}, "it is not a JSON object", false, !file.decrypted};
  const std::uint64_t repairs = RepairCount();
  try {
    record.read(player, *json);
  } catch (const ConfigError& e) {
    throw SaveStartError(fmt::format("{} (while reading the save file {}); nothing was changed", e.what(),
                                     store.GetPathByKeyName(record.key)));
  } catch (const std::exception& e) {
    return {RecordLoad::Outcome::Damaged, {}, std::string("it does not hold the record: ") + e.what()};
  }
  return {RecordLoad::Outcome::Read, std::move(file.text), {}, RepairCount() != repairs};
}

// Another save key than the one the files were written with: the key check
// says so, or (in a folder from before the key check) no file of several
// decrypts.
void RequireTheSaveKey(IUserDataAccess& store, const std::vector<RecordLoad>& loads) {
  const std::optional<bool> matches = store.KeyMatches();
  std::size_t present = 0;
  std::size_t foreign = 0;
  for (const RecordLoad& load : loads) {
    if (load.outcome == RecordLoad::Outcome::Missing) continue;
    ++present;
    if (load.notDecrypted) ++foreign;
  }
  const bool wrongKey = matches ? !*matches : present >= 2 && foreign == present;
  if (!wrongKey) return;
  throw SaveStartError(
      fmt::format("the save key is not the one the saves in {} were written with ({}); nothing was changed",
                  store.FolderPath(), matches ? "their key check says so" : "no save file decrypts with it"));
}

}  // namespace

void PlayerManager::LoadData() {
  userDataAccesser = std::make_unique<LocalUserDataAccesser>(1);
  IUserDataAccess& store = *userDataAccesser;
  const auto records = PlayerRecords();
  // Every file is read before any is written: a start that cannot go on
  // changes nothing.
  std::vector<RecordLoad> loads;
  for (const PlayerRecord& record : records) loads.push_back(ReadOne(*this, store, record));
  RequireTheSaveKey(store, loads);
  // A key check that cannot be written is logged there; the next start, finding none, writes it again.
  if (!store.KeyMatches().has_value()) static_cast<void>(store.WriteKeyCheck());

  written_.assign(records.size(), {});
  for (std::size_t i = 0; i < records.size(); ++i) {
    const PlayerRecord& record = records[i];
    RecordLoad& load = loads[i];
    if (load.outcome == RecordLoad::Outcome::Read) {
      // A record repaired while it was read is written as repaired.
      written_[i] = {load.repaired ? kNeverWritten : record.changes(*this), std::move(load.fileText)};
    } else {
      if (load.outcome == RecordLoad::Outcome::Damaged) store.KeepUnreadable(record.key, load.damage);
      // A fresh file exists from the first start; one that could not be
      // written is tried again by the next save.
      record.setDefault(*this);
      std::string text = record.text(*this);
      if (store.WriteRecordTexts({{record.key, text}})) written_[i] = {record.changes(*this), std::move(text)};
    }
    record.afterLoad(*this);
  }
  // First computation: no event.
  playerAttributes = itemManager->GetRecalculatedAttributes(CollectGrowthContributions());
}

SaveResult PlayerManager::SaveData() {
  RecordTexts changed;
  SaveResult result = TakeChangedRecords(changed);
  if (result.ok && !changed.empty()) result = userDataAccesser->WriteRecordTexts(changed);
  ++saveCount_;
  ReportSave(result);
  return result;
}

// The autosave and the pause save hand the changed texts to the store's
// writer and go on; what became of them is reported on a later frame.
void PlayerManager::SaveInBackground() {
  RecordTexts changed;
  const SaveResult result = TakeChangedRecords(changed);
  if (result.ok && !changed.empty()) userDataAccesser->QueueRecordTexts(changed);
  ++saveCount_;
  ReportSave(result);
}

// The texts of the records that changed since they were last handed to the
// store, in save order; they count as written from here on (a failed write
// is reported later and forgets what was written). Nothing when a record
// cannot be turned into JSON.
SaveResult PlayerManager::TakeChangedRecords(RecordTexts& changed) {
  const auto records = PlayerRecords();
  std::vector<std::pair<std::size_t, std::uint64_t>> changedAt;
  for (const PlayerRecord* record : PlayerRecordsInSaveOrder()) {
    const auto index = static_cast<std::size_t>(record - records.data());
    const std::uint64_t changes = record->changes(*this);
    if (changes == written_[index].changes) continue;
    std::string text;
    try {
      text = record->text(*this);
    } catch (const std::exception& e) {
      changed.clear();
      return {false, fmt::format("record \"{}\" could not be written as JSON: {}", record->key, e.what())};
    }
    if (text == written_[index].text) {
      written_[index].changes = changes;
      continue;
    }
    changed.emplace_back(record->key, std::move(text));
    changedAt.emplace_back(index, changes);
  }
  for (std::size_t k = 0; k < changed.size(); ++k)
    written_[changedAt[k].first] = {changedAt[k].second, changed[k].second};
  return {};
}

// After a failed save nothing is taken as written: the next save writes every record.
void PlayerManager::ReportSave(const SaveResult& result) {
  lastSaveResult_ = result;
  if (result.ok) return;
  ++failedSaveCount_;
  GameLog::LogError("saving failed, the previous save is kept: " + result.error);
  for (WrittenRecord& record : written_) record = {UnwrittenChanges, ""};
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

void PlayerManager::Update(Engine::Ticks dt) {
  // Most frames only advance the chest's timer, which is not saved.
  if (treasureManager.Unmarked().Update(static_cast<float>(Engine::TicksToSeconds(dt)))) treasureManager.MarkChanged();
  for (const SaveResult& result : userDataAccesser->TakeFinishedSaves()) ReportSave(result);
  addTime += dt;
  if (addTime >= saveTime) {
    addTime = 0;
    SaveInBackground();
  }
}

void PlayerManager::OnApplicationPause(bool paused) {
  if (paused) SaveInBackground();
}

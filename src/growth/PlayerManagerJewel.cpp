// Jewels and jewel tables: chests, equipping, merging and buying tables.
#include "core/EventCenter.h"
#include "engine/Engine.h"
#include "engine/GameLog.h"
#include "growth/JewelManager.h"
#include "player/BaseDataManager.h"
#include "player/PlayerManager.h"
#include "support/LanguageSetting.h"
#include "support/TextFormat.h"
#include "support/TextKeys.h"

using Vandrel::Game::Common::EGameEvent;
using Vandrel::Game::Common::EventCenter;
using Vandrel::QM::Core::AttributeType;
using Vandrel::QM::Core::ItemGrade;
using Vandrel::QM::Core::JewelItem;
using Vandrel::QM::Core::JewelManager;
using Vandrel::QM::Core::JewelTableItem;
using Vandrel::QM::Core::MaterialItemType;

namespace {

// Pays a gem chest, or tells the player the gems are short.
bool PayGemChest(BaseDataManager& wallet, std::int32_t cost) {
  // The balance is tested first, so a short wallet is never asked to pay; the result of the
  // subtraction still counts. With a cost of 160 and 159 gems, the code goes straight to the tip.
  if (wallet.GetMaterialItemNumber(MaterialItemType::Gem) >= cost &&
      wallet.SubMaterialItem(MaterialItemType::Gem, cost)) {
    // Sent once the gems are gone but before the caller draws the jewel, so a listener cannot
    // expect the new jewel in the list yet.
    EventCenter::Broadcast(EGameEvent::eGameEvent_OpenJewelChest);
    return true;
  }
  Engine::Presentation().ShowTip(LanguageSetting::NotEnoughText(TextKey::HintTitle_Gem));
  GameLog::LogError("Not Enough Gem!");
  return false;
}

}  // namespace

// This and the other accessors that return references expose the manager's live members. A caller
// that keeps one sees later changes and has to copy it for a snapshot.
const Vandrel::QM::Core::AttributeMap& PlayerManager::JewelAttrs() const { return jewelManager->attributes; }
std::int32_t PlayerManager::JewelMergeCount() const { return jewelManager->MergeCount; }
const Vandrel::QM::Core::JewelList& PlayerManager::Jewels() const { return jewelManager->OwnJewels; }
const Vandrel::QM::Core::JewelList& PlayerManager::EquipJewels() const { return jewelManager->EquipJewels; }
const JewelTableItem& PlayerManager::jewelTable() const { return jewelManager->EquippedJewelTable; }
const std::vector<std::string>& PlayerManager::jewelTables() const { return jewelManager->UnlockJewelTables; }
std::vector<std::string> PlayerManager::allJewelTables() const { return JewelManager::AllJewelTableTypes(); }
std::int32_t PlayerManager::GetUniqueJewelId() { return jewelManager->GetUniqueId(); }

std::shared_ptr<JewelItem> PlayerManager::OpenJewelChest() {
  // Takes one key before anything is drawn. A nullptr from this branch means that no jewel was
  // made.
  if (JewelKeyNumber() <= 0 || !baseDataManager->SubMaterialItem(MaterialItemType::JewelKey, 1)) {
    Engine::Presentation().ShowTip(LanguageSetting::GetString(TextKey::Common_NotEnoughJewelKey));
    GameLog::LogError("Not Enough JewelKey!");
    return nullptr;
  }
  EventCenter::Broadcast(EGameEvent::eGameEvent_OpenJewelChest);
  return jewelManager->GetRandomJewel();
}

std::shared_ptr<JewelItem> PlayerManager::OpenJewelChestGem() {
  // PayGemChest has already shown the tip on failure, so the caller gets nullptr without another
  // message.
  if (!PayGemChest(*baseDataManager, JewelManager::GemChestCost)) return nullptr;
  return jewelManager->GetRandomJewel();
}

std::shared_ptr<JewelItem> PlayerManager::OpenBrankJewelChestGem() {
  if (!PayGemChest(*baseDataManager, JewelManager::BRankGemChestCost)) return nullptr;
  return jewelManager->GetRandomBRankJewel();
}

std::shared_ptr<JewelItem> PlayerManager::GetJewel(AttributeType type, ItemGrade grade) {
  return jewelManager->GetJewel(type, grade);
}

bool PlayerManager::EquipJewel(std::int32_t JewelId) {
  // The event goes out only after the manager accepts the jewel, so a refused id causes no redraw.
  if (!jewelManager->EquipJewel(JewelId)) return false;
  EventCenter::Broadcast(EGameEvent::eGameEvent_EquipChange);
  return true;
}

bool PlayerManager::DisattachJewel(std::int32_t JewelId) {
  if (!jewelManager->RemoveEquippedJewel(JewelId)) return false;
  EventCenter::Broadcast(EGameEvent::eGameEvent_EquipChange);
  return true;
}

void PlayerManager::JewelAutoEquip() {
  // AutoEquipJewel reports no result, so the event follows on each call, even when the chosen set
  // is the same as before.
  jewelManager->AutoEquipJewel();
  EventCenter::Broadcast(EGameEvent::eGameEvent_EquipChange);
}

bool PlayerManager::TryMergeJewel(std::int32_t JewelModel) {
  // The check runs first and MergeJewel can still refuse; attributes are refreshed only when both
  // return true.
  if (!jewelManager->CheckCanMerge(JewelModel) || !jewelManager->MergeJewel(JewelModel)) return false;
  RefreshAttributes();
  return true;
}

bool PlayerManager::CheckCanMergeJewel(const Vandrel::QM::Core::JewelMarker& Marker) const {
  return jewelManager->CheckCanMerge(Marker);
}

// The screen asks the same before it calls; the check here keeps a direct
// call from getting a table it may not buy.
bool PlayerManager::UnlockJewelTable(const std::string& JewelTableName) {
  // A temporary table, filled only to learn the level and the price. FillData has to come before
  // the UnlockLv comparison, because until then the field holds its default of 0.
  JewelTableItem table(JewelTableName);
  if (jewelManager->OwnsJewelTable(JewelTableName) || !table.FillData() || PlayerLv() < table.UnlockLv) return false;
  // Gems are taken last, after ownership, table row and level have passed, so none of those
  // refusals costs anything. At a price of 100 with 99 gems, the subtraction is not even tried.
  if (GemNumber() < table.UnlockCost || !SubMaterialItem(MaterialItemType::Gem, table.UnlockCost)) return false;
  return jewelManager->UnlockJewelTable(JewelTableName);
}

bool PlayerManager::EquipJewelTable(const std::string& JewelTable) {
  if (!jewelManager->EquipJewelTable(JewelTable)) return false;
  EventCenter::Broadcast(EGameEvent::eGameEvent_EquipChange);
  return true;
}

/*
 * Keeps the player's jewels, sets them into the slots of an equipped jewel table and merges equal
 * ones into better ones. OwnJewels and the EquipState of its jewels are the source of truth;
 * EquipJewels and attributes are derived from them. A change that affects equipped jewels or the
 * table therefore ends in RefreshEquipJewels, which rebuilds both and broadcasts the change. Init
 * fills the equipped table from its row and then does the first rebuild.
 */
#include "growth/JewelManager.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>

#include "core/ConfigLoader.h"
#include "core/EventCenter.h"
#include "core/Saturating.h"
#include "engine/Engine.h"
#include "engine/GameLog.h"

using Vandrel::Game::Common::EGameEvent;
using Vandrel::Game::Common::EventCenter;

namespace Vandrel::QM::Core {

namespace {

// "CritChance:0.01,HealthSteal:0.02"; an empty cell gives no attributes.
AttributeMap ReadAttributePairs(const ConfigRow& row, std::string_view column) {
  AttributeMap attributes;
  for (const auto& [type, value] : row.ReadPairs<AttributeType, float>(column)) attributes[type] += value;
  return attributes;
}

const ConfigTable& JewelTables() { return ConfigLoader::Table(ConfigLoader::TableId::JewelTables); }

// A type outside the drawable list is not a jewel type: GetJewel refuses it and IsPossibleJewel
// rejects it.
bool IsJewelType(AttributeType type) {
  return std::ranges::find(JewelManager::CanDrawJewelType, type) != JewelManager::CanDrawJewelType.end();
}

}  // namespace

// Mirrors what merging can produce: stars start once a jewel is UR, so a UR jewel with 1 star
// passes and an SSR jewel with 1 star does not. A grade without a name is rejected because
// FillData builds its column names from it.
bool IsPossibleJewel(const JewelItem& jewel) {
  return IsJewelType(jewel.JewelType) && !EnumName(jewel.Grade).empty() && jewel.ExtraStar >= 0 &&
         jewel.ExtraStar <= JewelItem::MaxStar && (jewel.ExtraStar == 0 || jewel.Grade == ItemGrade::UR);
}

// ---- JewelItem

JewelItem::JewelItem(std::int32_t inventoryId, AttributeType jewelType, ItemGrade grade)
    : InventoryId(inventoryId), JewelType(jewelType), Grade(grade) {
  FillData();
}

// Derives the values from JewelType, Grade and ExtraStar, so it must run again after one of them
// changes. A UR jewel with 2 stars reads UR_Value for its main attribute and UR2Star_Value for the
// extras.
void JewelItem::FillData() {
  const ConfigRow& row = ConfigLoader::GetJewelInfoDict(JewelType);
  AttributeValue = row.Float(fmt::format("{}_Value", EnumName(Grade)));
  // Cleared before the early return, so a jewel without stars keeps no extras from an earlier
  // fill.
  ExtraAttributes.clear();
  if (ExtraStar == 0) return;
  ExtraAttributes = ReadAttributePairs(row, fmt::format("{}{}Star_Value", EnumName(Grade), ExtraStar));
}

std::string JewelItem::NameKey() const { return fmt::format("JewelName_{}", EnumName(JewelType)); }

// ---- JewelTableItem

bool JewelTableItem::FillData() {
  // Both refusals come before the first field is written, so a false result leaves the item as it
  // was.
  if (jewelTableType.empty()) return false;
  const ConfigRow* row = JewelTables().Find(jewelTableType);
  if (row == nullptr) return false;
  Grade = row->Read<ItemGrade>("grade");
  healthJewelNum = row->Int("healthJewelNum");
  attackJewelNum = row->Int("attackJewelNum");
  defenseJewelNum = row->Int("defenseJewelNum");
  healthJewelMultiplier = row->Float("healthJewelMultiplier");
  attackJewelMultiplier = row->Float("attackJewelMultiplier");
  defenseJewelMultiplier = row->Float("defenseJewelMultiplier");
  UnlockLv = row->Int("unlockLv");
  UnlockCost = row->Int("gemCost");
  extraAttributes = ReadAttributePairs(*row, "extraAttributes");
  return true;
}

std::string JewelTableItem::NameKey() const { return fmt::format("JewelTableName_{}", jewelTableType); }

std::int32_t JewelTableItem::SlotCount(AttributeType type) const {
  switch (type) {
    case AttributeType::Health: return healthJewelNum;
    case AttributeType::Attack: return attackJewelNum;
    case AttributeType::Defense: return defenseJewelNum;
    // No slots for other types: EquipJewel refuses such a jewel and AutoEquipJewel leaves it off.
    default: return 0;
  }
}

float JewelTableItem::Multiplier(AttributeType type) const {
  switch (type) {
    case AttributeType::Health: return healthJewelMultiplier;
    case AttributeType::Attack: return attackJewelMultiplier;
    case AttributeType::Defense: return defenseJewelMultiplier;
    // A factor of 1 leaves attributes without a multiplier of their own unchanged.
    default: return 1.0f;
  }
}

// ---- JewelManager: lifecycle and ids

JewelManager JewelManager::Default() {
  JewelManager manager;
  // Refused only by tables without it; Init logs an equipped table without a row.
  static_cast<void>(manager.UnlockJewelTable(DefaultJewelTable));
  // Set directly, without EquipJewelTable, so no attributes are summed and no event goes out here;
  // Init does that.
  manager.EquippedJewelTable = JewelTableItem(DefaultJewelTable);
  return manager;
}

void JewelManager::Init() {
  // The table comes first because the rebuild uses its multipliers and extra attributes.
  FillEquippedTable();
  RefreshEquipJewels();
}

// A table without a row keeps no slots; the log names it.
void JewelManager::FillEquippedTable() {
  if (!EquippedJewelTable.jewelTableType.empty() && !EquippedJewelTable.FillData()) {
    GameLog::LogError("JewelManager: the equipped jewel table has no row: " + EquippedJewelTable.jewelTableType);
  }
}

// At the limit ids repeat rather than wrap; an operation by id then acts on the first.
std::int32_t JewelManager::GetUniqueId() {
  const std::int32_t id = GenrateJewelId;
  GenrateJewelId = Saturating::Add(GenrateJewelId, 1);
  return id;
}

// ---- Getting jewels

std::shared_ptr<JewelItem> JewelManager::GetJewel(AttributeType JewelType, ItemGrade grade, std::int32_t) {
  // Checked before an id is taken, so a refused request does not use one up.
  if (!IsJewelType(JewelType) || EnumName(grade).empty()) return nullptr;
  auto jewel = std::make_shared<JewelItem>(GetUniqueId(), JewelType, grade);
  OwnJewels.push_back(jewel);
  return jewel;
}

std::shared_ptr<JewelItem> JewelManager::GetRandomJewel() {
  // The result indexes the array directly, which relies on Range leaving out its upper bound.
  const int index = Engine::Rng().Range(0, static_cast<int>(CanDrawJewelType.size()));
  return GetJewel(CanDrawJewelType[static_cast<std::size_t>(index)], ItemGrade::D);
}

std::shared_ptr<JewelItem> JewelManager::GetRandomBRankJewel() {
  const int index = Engine::Rng().Range(0, static_cast<int>(CanDrawJewelType.size()));
  return GetJewel(CanDrawJewelType[static_cast<std::size_t>(index)], ItemGrade::B);
}

// ---- The equipped set and the contribution

void JewelManager::RefreshEquipJewels() {
  // The list shares its jewels with OwnJewels and keeps their order. Without this call after a
  // change of EquipState, both the list and the summed attributes would be out of date.
  EquipJewels.clear();
  std::ranges::copy_if(OwnJewels, std::back_inserter(EquipJewels),
                       [](const auto& jewel) { return jewel->IsEquipped(); });
  RebuildAttributes();
}

// The table's multipliers scale everything summed into Attack, Defense and
// Health, the stars' extras included.
void JewelManager::RebuildAttributes() {
  // The three scaled attributes start at 0, so they are present in the result even when nothing
  // adds to them.
  AttributeMap contribution{
      {AttributeType::Attack, 0.0f}, {AttributeType::Health, 0.0f}, {AttributeType::Defense, 0.0f}};
  for (const auto& [type, value] : EquippedJewelTable.extraAttributes) contribution[type] += value;
  for (const auto& jewel : EquipJewels) {
    contribution[jewel->JewelType] += jewel->AttributeValue;
    for (const auto& [type, value] : jewel->ExtraAttributes) contribution[type] += value;
  }
  for (const AttributeType type : {AttributeType::Attack, AttributeType::Defense, AttributeType::Health}) {
    // Scaling waits until the sums are complete. With 10 Attack from the table, 30 from a jewel, 5
    // from star extras and a multiplier of 1.2, the result is 45 * 1.2 = 54.
    contribution[type] *= EquippedJewelTable.Multiplier(type);
  }
  // Stored before the broadcasts, so a listener that reads the attributes gets the new ones.
  attributes = std::move(contribution);
  EventCenter::Broadcast(EGameEvent::eGameEvent_JewelAttributeChange);
  EventCenter::Broadcast(EGameEvent::eGameEvent_JewelEquip);
}

bool JewelManager::EquipJewel(std::int32_t EquipId) {
  if (EquippedJewelTable.jewelTableType.empty()) return false;
  std::shared_ptr<JewelItem> jewel;
  // An id of -1 asks for the first jewel in OwnJewels that is not equipped. After AutoEquipJewel
  // that order runs from the highest grade down.
  if (EquipId == -1) {
    const auto first = std::ranges::find_if(OwnJewels, [](const auto& j) { return !j->IsEquipped(); });
    if (first != OwnJewels.end()) jewel = *first;
  } else {
    jewel = FindJewel(EquipId);
  }
  if (!jewel) return false;
  // Slots are counted per type: with 2 Health slots and 2 Health jewels on, a third is refused. A
  // jewel that is already on counts itself here.
  if (EquippedCount(jewel->JewelType) >= EquippedJewelTable.SlotCount(jewel->JewelType)) return false;
  jewel->EquipState = 1;
  RefreshEquipJewels();
  return true;
}

// Returns true for an owned jewel whether or not it was on; false means that no jewel has the id.
bool JewelManager::RemoveEquippedJewel(std::int32_t JewelId) {
  const auto jewel = FindJewel(JewelId);
  if (!jewel) return false;
  jewel->EquipState = 0;
  RefreshEquipJewels();
  return true;
}

void JewelManager::AutoEquipJewel() {
  // Taking everything off first frees the slots, so the choice below does not depend on what was
  // worn before.
  for (const auto& jewel : OwnJewels) jewel->EquipState = 0;
  // Sorts OwnJewels itself, so the new order stays after the call. Higher grades come first, then
  // more stars, and equal jewels keep their earlier order.
  std::ranges::stable_sort(OwnJewels, [](const auto& a, const auto& b) {
    if (a->Grade != b->Grade) return a->Grade > b->Grade;
    return a->ExtraStar > b->ExtraStar;
  });
  std::map<AttributeType, std::int32_t> freeSlots;
  for (const auto& jewel : OwnJewels) {
    // The slot count is looked up when a type is first met and then counted down. With 2 Attack
    // slots and Attack jewels of UR with 1 star, UR and S, the first two go on and the S jewel
    // stays off.
    auto& left = freeSlots.try_emplace(jewel->JewelType, EquippedJewelTable.SlotCount(jewel->JewelType)).first->second;
    if (left <= 0) continue;
    jewel->EquipState = 1;
    --left;
  }
  RefreshEquipJewels();
}

// ---- Merging

bool JewelManager::CheckCanMerge(std::int32_t ModelIndex) const {
  const auto model = FindJewel(ModelIndex);
  // The star limit ends merging for good, since a jewel at MaxStar has no further step.
  return model && model->ExtraStar < JewelItem::MaxStar && !Duplicates(*model).empty();
}

bool JewelManager::CheckCanMerge(const JewelMarker& Marker) const {
  // The first jewel with the marker serves as the model, and the other overload then looks for its
  // duplicates by id.
  const auto model = std::ranges::find_if(OwnJewels, [&](const auto& j) { return j->Marker() == Marker; });
  return model != OwnJewels.end() && CheckCanMerge((*model)->InventoryId);
}

// Two jewels make one of the next grade; at UR, one more star. The model
// keeps its id and its place in the table.
bool JewelManager::MergeJewel(std::int32_t ModelIndex) {
  const auto model = FindJewel(ModelIndex);
  if (!model || model->ExtraStar >= JewelItem::MaxStar) return false;
  // Collected before the model changes, because its marker is what the duplicates are matched
  // against. The list also shares ownership, so the consumed jewel outlives its removal from
  // OwnJewels.
  const JewelList duplicates = Duplicates(*model);
  // Consuming a jewel that is not equipped means no slot is emptied and the equipped sum loses
  // nothing.
  const auto consumed = std::ranges::find_if(duplicates, [](const auto& j) { return !j->IsEquipped(); });
  if (consumed == duplicates.end()) return false;
  LoseJewel((*consumed)->InventoryId);
  // Two SSR jewels leave one UR jewel without stars; two of those leave one UR jewel with 1 star.
  if (model->Grade < ItemGrade::UR) {
    model->Grade = static_cast<ItemGrade>(ToInt(model->Grade) + 1);
  } else {
    ++model->ExtraStar;
  }
  // Needed after either branch, as the main value depends on the grade and the extras on the
  // stars.
  model->FillData();
  MergeCount = Saturating::Add(MergeCount, 1);
  // An equipped model's new value counts at once.
  if (model->IsEquipped()) RefreshEquipJewels();
  return true;
}

// Does not refresh the equipped set, so a caller that drops an equipped jewel must call
// RefreshEquipJewels. An unknown id does nothing.
void JewelManager::LoseJewel(std::int32_t JewelId) {
  if (const auto jewel = FindJewel(JewelId)) std::erase(OwnJewels, jewel);
}

// ---- Tables

bool JewelManager::UnlockJewelTable(const std::string& Name) {
  // A name is added once and must have a row, so the list holds no duplicates from here.
  if (OwnsJewelTable(Name) || !JewelTables().Has(Name)) return false;
  UnlockJewelTables.push_back(Name);
  return true;
}

// The new table starts empty, whatever its slots.
bool JewelManager::EquipJewelTable(const std::string& JewelTableType) {
  if (!OwnsJewelTable(JewelTableType)) return false;
  EquippedJewelTable = JewelTableItem(JewelTableType);
  FillEquippedTable();
  // The new table is filled by now, so the rebuild that follows each removal already uses its
  // multipliers and extras.
  DisattachExtraJewelTable();
  // Needed even when no jewel had to come off, because otherwise the new table's own attributes
  // would not be counted.
  RefreshEquipJewels();
  return true;
}

void JewelManager::DisattachExtraJewelTable() {
  for (const AttributeType type : {AttributeType::Attack, AttributeType::Defense, AttributeType::Health}) {
    // Each removal broadcasts events, so the loop runs over a copy that stays valid if a listener
    // changes OwnJewels.
    for (const auto& jewel : JewelList(OwnJewels)) {
      // An owned jewel always comes off.
      if (jewel->JewelType == type && jewel->IsEquipped()) static_cast<void>(RemoveEquippedJewel(jewel->InventoryId));
    }
  }
}

bool JewelManager::OwnsJewelTable(const std::string& Name) const {
  return std::ranges::find(UnlockJewelTables, Name) != UnlockJewelTables.end();
}

std::vector<std::string> JewelManager::AllJewelTableTypes() { return ConfigLoader::GetJewelTableTypes(); }

// ---- Lookups

std::shared_ptr<JewelItem> JewelManager::FindJewel(std::int32_t JewelId) const {
  // A linear search in list order; callers get a shared pointer, empty when no jewel has the id.
  const auto jewel = std::ranges::find_if(OwnJewels, [&](const auto& j) { return j->InventoryId == JewelId; });
  return jewel == OwnJewels.end() ? nullptr : *jewel;
}

// Counts from OwnJewels and not from EquipJewels, so the result is right even before a refresh.
std::int32_t JewelManager::EquippedCount(AttributeType type) const {
  return static_cast<std::int32_t>(
      std::ranges::count_if(OwnJewels, [&](const auto& j) { return j->JewelType == type && j->IsEquipped(); }));
}

// The model is left out by its address, so it must be the owned jewel itself; a copy would find
// its original as a duplicate.
JewelList JewelManager::Duplicates(const JewelItem& model) const {
  JewelList duplicates;
  std::ranges::copy_if(OwnJewels, std::back_inserter(duplicates),
                       [&](const auto& j) { return j.get() != &model && j->Marker() == model.Marker(); });
  return duplicates;
}

}  // namespace Vandrel::QM::Core

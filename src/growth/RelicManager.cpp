/*
 * Keeps the player's relics: merges the relic table into the owned records, fills and clears
 * slots, and turns stones or a daily free roll into debris. ReadData has to run first, since
 * rolls, costs and level caps use what it takes from the table. A roll goes from RollJuniorRelic
 * or RollSeniorRelic, which pay, through RollPaid to RollRelic, which weighs the grades and
 * credits debris in the shared Relics list. Unlock and Upgrade spend that debris later. Slots hold
 * relic types, not pointers, and EquipRelics looks the relics up on each call.
 */
#include "growth/RelicManager.h"

#include <fmt/format.h>

#include <algorithm>

#include "core/ConfigLoader.h"
#include "core/EventCenter.h"
#include "core/GameUtil.h"
#include "core/ItemHelper.h"
#include "core/JsonConventions.h"
#include "core/Saturating.h"
#include "core/SaveForm.h"
#include "engine/Engine.h"
#include "growth/WeightedPick.h"
#include "player/BaseDataManager.h"

using Vandrel::Game::Common::EGameEvent;
using Vandrel::Game::Common::EventCenter;

namespace Vandrel::QM::Core {

namespace {

// A new relic needs an entry here and a higher array size. RelicOfRow matches table keys against
// these names, so renaming one breaks its row.
constexpr std::array<EnumEntry<RelicType>, 22> kRelicTypeEntries{{
    {RelicType::None, "None"},
    {RelicType::RelicA_1, "RelicA_1"},
    {RelicType::RelicA_2, "RelicA_2"},
    {RelicType::RelicA_3, "RelicA_3"},
    {RelicType::RelicA_4, "RelicA_4"},
    {RelicType::RelicA_5, "RelicA_5"},
    {RelicType::RelicS_1, "RelicS_1"},
    {RelicType::RelicS_2, "RelicS_2"},
    {RelicType::RelicS_3, "RelicS_3"},
    {RelicType::RelicS_4, "RelicS_4"},
    {RelicType::RelicS_5, "RelicS_5"},
    {RelicType::RelicSS_1, "RelicSS_1"},
    {RelicType::RelicSS_2, "RelicSS_2"},
    {RelicType::RelicSS_3, "RelicSS_3"},
    {RelicType::RelicSS_4, "RelicSS_4"},
    {RelicType::RelicSSR_1, "RelicSSR_1"},
    {RelicType::RelicSSR_2, "RelicSSR_2"},
    {RelicType::RelicSSR_3, "RelicSSR_3"},
    {RelicType::RelicSSR_4, "RelicSSR_4"},
    {RelicType::RelicUR_1, "RelicUR_1"},
    {RelicType::RelicUR_2, "RelicUR_2"},
    {RelicType::RelicUR_3, "RelicUR_3"},
}};

template <class T>
T ReadNonNegative(const ConfigRow& row, const char* column) {
  // T{} is zero for the int and the float columns alike, so zero passes and only values below it
  // fail.
  const T value = row.Read<T>(column);
  if (value < T{}) row.Fail(column, fmt::format("{} is negative", value));
  return value;
}

// The relic a table row describes; its key must be a relic's member name.
RelicType RelicOfRow(const ConfigRow& row) {
  const std::optional<RelicType> type = EnumFromName<RelicType>(row.Key());
  // The last test refuses a key that EnumFromName accepts in another spelling. Fail must not
  // return, because the type is dereferenced right after this block.
  if (!type || *type == RelicType::None || EnumName(*type) != row.Key()) {
    row.Fail("", "the row key is not the member name of a relic");
  }
  return *type;
}

}  // namespace

std::span<const EnumEntry<RelicType>> EnumEntries(RelicType) { return kRelicTypeEntries; }

// Relics of different grades can share a buff: A_1, S_1 and SSR_1 all give Relic_IgnoreCrit.
// RelicUR_1 has no buff and sets the second member instead. Leaving out a default label lets the
// compiler warn about a relic without a case.
RelicBattleEffect GetRelicBattleEffect(RelicType relicType) {
  switch (relicType) {
    case RelicType::RelicA_1:
    case RelicType::RelicS_1:
    case RelicType::RelicSSR_1: return {BattleBuff::Relic_IgnoreCrit};
    case RelicType::RelicA_2:
    case RelicType::RelicS_2: return {BattleBuff::Relic_IgnoreStun};
    case RelicType::RelicA_3:
    case RelicType::RelicS_3: return {BattleBuff::Relic_IgnoreRebound};
    case RelicType::RelicA_4:
    case RelicType::RelicS_4: return {BattleBuff::Relic_IgnoreDefend};
    case RelicType::RelicA_5:
    case RelicType::RelicS_5: return {BattleBuff::Relic_DefenseReduce};
    case RelicType::RelicSS_1: return {BattleBuff::Relic_ForestRibirth};
    case RelicType::RelicSS_2: return {BattleBuff::Relic_CritWarmBlood};
    case RelicType::RelicSS_3: return {BattleBuff::Relic_AttackCurse};
    case RelicType::RelicSS_4: return {BattleBuff::Relic_RefreshSkill};
    case RelicType::RelicSSR_2: return {BattleBuff::Relic_CritDoubleCritDamage};
    case RelicType::RelicSSR_3: return {BattleBuff::Relic_KillLowBloodEmeny};
    case RelicType::RelicSSR_4: return {BattleBuff::Relic_UnlockDodgeLimit};
    case RelicType::RelicUR_1: return {std::nullopt, true};
    case RelicType::RelicUR_2: return {BattleBuff::Relic_CritAttackSpeed};
    case RelicType::RelicUR_3: return {BattleBuff::Relic_DodgeImmute};
    case RelicType::None: break;
  }
  return {};
}

// ---- RelicObject

void RelicObject::OnRefreshData() {
  const ConfigRow& row = ConfigLoader::GetRelicInfo(relicType);
  UnlockCost = ReadNonNegative<int>(row, "enableCost");
  maxLevel = ReadNonNegative<int>(row, "maxLevel");
  // Needs maxLevel from the line above. A relic at level 12 under a cap of 10 is reported and set
  // to 10.
  if (CurrentLevel > maxLevel) {
    ReportRepair("a relic", "CurrentLevel", std::to_string(CurrentLevel), std::to_string(maxLevel));
    CurrentLevel = maxLevel;
  }
  UpgradeCost = row.ReadList<int>("upgradeCost");
  // Going up from level L reads the cost at index L, so a cap of 5 needs indexes 0 to 4. Extra
  // costs are accepted.
  if (UpgradeCost.size() < static_cast<std::size_t>(maxLevel)) {
    row.Fail("upgradeCost", fmt::format("{} costs for {} levels", UpgradeCost.size(), maxLevel));
  }
  UpgradeSumcost = row.Int("upgradeSumCost");
  DebrisWeight = ReadNonNegative<float>(row, "debrisWeight");
  relicBaseValue = row.Float("relicBaseValue");
  relicBaseValuePerLevel = row.Float("relicValuePerLevel");
  // The full path is needed because the member of the same name hides the type inside this class.
  ItemGrade = row.Read<::Vandrel::QM::Core::ItemGrade>("bossGrade");
  relicIntroducation = row.Text("relicIntroducation");
  if (row.Has("IconName")) IconName = row.Text("IconName");
}

std::string RelicObject::NameKey() const { return "RelicName_" + EnumText(relicType); }

bool RelicObject::CheckUpgradeCondition() const {
  // The order matters: the level range is tested before the list is indexed. At maxLevel the index
  // could lie one past the last cost.
  return isUnlock && CurrentLevel >= 0 && CurrentLevel < maxLevel &&
         CurrentDebris >= UpgradeCost[static_cast<std::size_t>(CurrentLevel)];
}

bool RelicObject::Unlock() {
  if (!CheckUnlockCondition()) return false;
  // Only the price is taken, so any debris beyond it stays for upgrades.
  CurrentDebris -= UnlockCost;
  isUnlock = true;
  return true;
}

bool RelicObject::Upgrade() {
  if (!CheckUpgradeCondition()) return false;
  // Paid before the level rises, so going from 2 to 3 costs entry 2. In the other order the last
  // upgrade could read past the list.
  CurrentDebris -= UpgradeCost[static_cast<std::size_t>(CurrentLevel)];
  ++CurrentLevel;
  return true;
}

// ---- RelicRollDailyInfo

void RelicRollDailyInfo::CreateInit() {
  DailyInfo::CreateInit();
  FreeRoll = DailyFreeRolls;
}

// ---- RelicManager: loading and the daily record

void RelicManager::ReadData() {
  for (const ConfigRow& row : ConfigLoader::RelicsDict()) {
    const RelicType type = RelicOfRow(row);
    // A relic already in the list keeps its level and debris and only has its table values
    // refreshed; a new row adds a fresh record. The pointer is used at once, since a later
    // emplace_back may move the list.
    RelicObject* relic = GetTargerRelic(type);
    if (relic == nullptr) relic = &Relics.emplace_back(type);
    relic->OnRefreshData();
  }
  // A roll of a grade without relics would have nothing to credit.
  for (const auto grades : {std::span(JuniorRollGrades), std::span(SeniorRollGrades)}) {
    for (const ItemGrade grade : grades) {
      if (std::none_of(Relics.begin(), Relics.end(), [grade](const RelicObject& r) { return r.ItemGrade == grade; })) {
        throw ConfigError(ConfigLoader::RelicsDict().Path(), "", "bossGrade",
                          "no relic of grade " + EnumText(grade) + ", which the rolls give");
      }
    }
  }
  CheckTodayRelicInfo();
}

void RelicManager::CheckTodayRelicInfo() { RenewDailyInfo(TodayRelicInfo); }

std::int32_t RelicManager::TodayFreeRoll() const {
  // A missing record or one from another day counts as a full allowance. Nothing is written, so a
  // display can ask without renewing the record.
  return TodayRelicInfo && TodayRelicInfo->IsToday() ? TodayRelicInfo->FreeRoll : RelicRollDailyInfo::DailyFreeRolls;
}

RelicObject* RelicManager::GetTargerRelic(RelicType relic) {
  // Shares the search of the const overload. Casting const away is valid because this object is
  // not const here.
  return const_cast<RelicObject*>(std::as_const(*this).GetTargerRelic(relic));
}

const RelicObject* RelicManager::GetTargerRelic(RelicType relic) const {
  if (relic == RelicType::None) return nullptr;
  const auto it =
      std::find_if(Relics.begin(), Relics.end(), [relic](const RelicObject& r) { return r.relicType == relic; });
  return it == Relics.end() ? nullptr : &*it;
}

// ---- Slots and equipping

std::vector<const RelicObject*> RelicManager::EquipRelics() const {
  std::vector<const RelicObject*> equipped;
  const std::int32_t slots = std::min(RelicSlotCount, UnlockedSlotNumber);
  for (std::int32_t i = 0; i < slots; ++i) {
    const RelicObject* relic = GetTargerRelic(CurrentEquipRelicType[static_cast<std::size_t>(i)]);
    // Empty slots and locked relics are left out, so a position in the result is not a slot index.
    if (relic != nullptr && relic->isUnlock) equipped.push_back(relic);
  }
  return equipped;
}

bool RelicManager::EquipRelic(RelicType relic, std::int32_t EIndex) {
  if (EIndex < 0 || EIndex >= RelicSlotCount || EIndex >= UnlockedSlotNumber) return false;
  if (relic != RelicType::None) {
    const RelicObject* target = GetTargerRelic(relic);
    if (target == nullptr || !target->isUnlock) return false;
  }
  RelicType& slot = CurrentEquipRelicType[static_cast<std::size_t>(EIndex)];
  // False also means that nothing changed, which keeps the caller from announcing an equip that
  // had no effect.
  if (slot == relic) return false;
  slot = relic;
  return true;
}

std::optional<RelicManager::SlotPrice> RelicManager::NextSlotPrice() const {
  if (UnlockedSlotNumber >= RelicSlotCount) return std::nullopt;
  // The first price belongs to the second slot: with 1 slot open the index is 0, with 2 it is 1.
  // The max keeps a count of 0 from giving index -1.
  return SlotPrices[static_cast<std::size_t>(std::max(UnlockedSlotNumber, 1) - 1)];
}

bool RelicManager::UnlockRelicSlot() {
  // Stops at the last slot. No gems are taken here; the caller pays before it calls.
  if (!NextSlotPrice()) return false;
  ++UnlockedSlotNumber;
  return true;
}

// ---- Rolls

RelicManager::RollResult RelicManager::RollJuniorRelic(BaseDataManager& wallet) {
  // Has to come first: it renews a record from another day, and the next line dereferences that
  // record.
  CheckTodayRelicInfo();
  if (TodayRelicInfo->FreeRoll > 0) {
    --TodayRelicInfo->FreeRoll;
  } else if (!wallet.SubMaterialItem(MaterialItemType::SecretStoneA, GameUtil::juniorRollRelicCost)) {
    return {};
  }
  return RollPaid(JuniorRollGrades, JuniorDoubleRate, JuniorTribleRate);
}

RelicManager::RollResult RelicManager::RollSeniorRelic(BaseDataManager& wallet) {
  if (!wallet.SubMaterialItem(MaterialItemType::SecretStoneSS, GameUtil::seniorRollRelicCost)) return {};
  return RollPaid(SeniorRollGrades, SeniorDoubleRate, SeniorTribleRate);
}

RelicManager::RollResult RelicManager::RollPaid(std::span<const ItemGrade> grades, float DoubleRate, float TribleRate) {
  // Announced after the roll has counted, so a roll mission sees this roll.
  RollResult result = RollRelic(grades, DoubleRate, TribleRate);
  EventCenter::Broadcast(EGameEvent::eGameEvent_RollRelic);
  return result;
}

RelicManager::RollResult RelicManager::RollRelic(std::span<const ItemGrade> grades, float DoubleRate,
                                                 float TribleRate) {
  std::vector<GradeWeight> gradeWeights;
  for (const ItemGrade grade : grades) gradeWeights.push_back(GetGradeWeight(grade));
  return RollRelic(std::move(gradeWeights), DoubleRate, TribleRate);
}

// One roll never gives the same grade with the same debris count twice.
RelicManager::RollResult RelicManager::RollRelic(std::vector<GradeWeight> gradeWeights, float DoubleRate,
                                                 float TribleRate) {
  float weightSum = 0.0f;
  std::vector<RollEntry> entries;
  // Each grade adds two entries of equal weight, for 1 and for 2 debris, but counts once in
  // weightSum. Three grades make six entries, while the sum stays that of the three grades.
  for (const auto& [grade, weight] : gradeWeights) {
    weightSum += weight;
    entries.push_back({grade, weight, 1});
    entries.push_back({grade, weight, 2});
  }
  const std::int32_t n = RollEntryCount(weightSum, DoubleRate, TribleRate);

  RollResult result;
  // The entries can run out before n is reached: two grades make four entries, so a draw of 5 ends
  // after four.
  for (std::int32_t i = 0; i < n && !entries.empty(); ++i) {
    const auto [index, relic] = RollOneRelic(entries);
    if (relic != nullptr) result.emplace_back(relic->relicType, relic->ItemGrade, entries[index].count);
    // Removes only this pair of grade and count, so the same relic can still come up with the
    // other count. The count has to be read before this line.
    entries.erase(entries.begin() + static_cast<std::ptrdiff_t>(index));
  }
  DrawCount = Saturating::Add(DrawCount, 1);
  return result;
}

// 1 entry with the share of the grade weights, 2 with the double rate's share,
// otherwise 3 to 5 alike.
std::int32_t RelicManager::RollEntryCount(float gradeWeightSum, float DoubleRate, float TribleRate) const {
  // Take weights of 10, a double rate of 4 and a triple rate of 6, so x runs from 0 to 20. An x of
  // 7 gives y = -3 and one entry; 12 gives y = 2 and two entries; 15 gives y = 5 and goes on to
  // the last draw.
  const float x = Engine::Rng().Range(0.0f, gradeWeightSum + DoubleRate + TribleRate);
  const float y = x - gradeWeightSum;
  if (y < 0.0f) return 1;
  if (DoubleRate > y) return 2;
  return Engine::Rng().Range(3, 6);
}

std::pair<std::size_t, RelicObject*> RelicManager::RollOneRelic(std::span<const RollEntry> entries) {
  if (entries.empty()) return {0, nullptr};
  // Falls back to the first entry when the pick gives no index. The empty case has already
  // returned, so index 0 exists.
  const std::size_t index = PickByWeight(entries, [](const RollEntry& e) { return e.weight; }).value_or(0);
  RelicObject* relic = PickRelicOfGrade(entries[index].grade);
  // Without a relic nothing is credited, yet the index is still returned so that the caller can
  // remove the entry and move on.
  if (relic != nullptr) {
    relic->CurrentDebris = Saturating::Add(relic->CurrentDebris, entries[index].count);
    // Unlock and Upgrade lower CurrentDebris alone, so this total keeps counting debris that has
    // been spent.
    relic->AccumulateDebris = Saturating::Add(relic->AccumulateDebris, entries[index].count);
  }
  return {index, relic};
}

RelicObject* RelicManager::PickRelicOfGrade(ItemGrade grade) {
  // Collects pointers rather than copies, because the caller adds debris to the chosen relic
  // itself.
  std::vector<RelicObject*> ofGrade;
  for (RelicObject& relic : Relics) {
    if (relic.ItemGrade == grade) ofGrade.push_back(&relic);
  }
  if (ofGrade.empty()) return nullptr;
  return ofGrade[PickByWeight(ofGrade, [](const RelicObject* r) { return r->RollWeight(); }).value_or(0)];
}

RelicManager::GradeWeight RelicManager::GetGradeWeight(ItemGrade Grade) const {
  float sum = 0.0f;
  for (const RelicObject& relic : Relics) {
    // A grade weighs as much as its relics together, so adding a relic with a positive weight also
    // makes its grade come up more often.
    if (relic.ItemGrade == Grade) sum += relic.RollWeight();
  }
  return {Grade, sum};
}

// ---- Battle

float RelicManager::GetModifiedDodgeChanceLimit() const {
  for (const RelicObject* relic : EquipRelics()) {
    // The relic value is a percentage: 85 becomes a limit of 0.85. Only an equipped and unlocked
    // relic counts; otherwise the default limit applies.
    if (relic->relicType == RelicType::RelicSSR_4) return relic->CurrentRelicValue() / 100.0f;
  }
  return ItemHelper::DodgeChanceLimit;
}

}  // namespace Vandrel::QM::Core

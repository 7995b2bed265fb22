/*
 * Runs the life of runes from table row to essence. Init fills Datas, weighted draws put up to
 * three rune names on offer, and an exchange copies a row into an owned rune that can be upgraded,
 * equipped, sent exploring or broken down. The offer refers to rows by name, and the equipped and
 * exploring slots refer to runes by id, so Datas must be filled before an offer is rolled or read,
 * and a rune's id must leave its slots when the rune goes. Exploration income has no timer: it is
 * settled from the time elapsed whenever it is read, collected or its slots change.
 */
#include "growth/RuneManager.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "core/ConfigLoader.h"
#include "core/EventCenter.h"
#include "core/JsonConventions.h"
#include "core/Saturating.h"
#include "engine/Engine.h"
#include "engine/GameLog.h"
#include "growth/WeightedPick.h"
#include "player/BaseDataManager.h"
#include "support/LanguageSetting.h"
#include "support/TextFormat.h"
#include "support/TextKeys.h"

using Vandrel::Game::Common::EGameEvent;
using Vandrel::Game::Common::EventCenter;

namespace Vandrel::QM::Core {

namespace {

// Zero passes, so a price, gain or weight may be nothing at all.
template <class T>
T ReadNonNegative(const ConfigRow& row, const char* column) {
  const T value = row.Read<T>(column);
  if (value < T{}) row.Fail(column, fmt::format("{} is negative", value));
  return value;
}

void ShowRewardList(RewardItem reward) {
  EventCenter::Broadcast(EGameEvent::eGameEvent_ShowRewardList, std::vector<RewardItem>{std::move(reward)},
                         std::string());
}

void ShowTip(const std::string& text) { Engine::Presentation().ShowTip(text); }

}  // namespace

// ---- RuneInfoData

RuneInfoData RuneInfoData::FromRow(const ConfigRow& row) {
  RuneInfoData data;
  data.RuneType = row.Text("runeType");
  data.Grade = row.Read<ItemGrade>("grade");
  data.healthPlus = row.Float("healthPlus");
  data.attackPlus = row.Float("attackPlus");
  data.defensePlus = row.Float("defensePlus");
  // Pairs are stored by key, so when a row repeats an attribute type the last value stays.
  for (const auto& [type, value] :
       row.ReadPairs<AttributeType, float>("extraAttributes", ConfigRow::EmptyItems::Skip)) {
    data.extraAttributes[type] = value;
  }
  data.maxLevel = row.Int("maxLevel");
  // A new rune starts at level 0, so with a maximum of at least 1 it is not already at its cap and
  // can take a step.
  if (data.maxLevel < 1) row.Fail("maxLevel", "a rune has at least one level");
  data.plusPerLevel = row.Float("plusPerLevel");
  data.buyCost = ReadNonNegative<int>(row, "buyCost");
  data.orderCount = row.Int("orderCount");
  data.orderCostStart = ReadNonNegative<int>(row, "orderCostStart");
  data.orderCostEnd = ReadNonNegative<int>(row, "orderCostEnd");
  data.breakdownBaseGain = ReadNonNegative<int>(row, "breakdownBaseGain");
  data.breakdownOrderRefund = ReadNonNegative<float>(row, "breakdownOrderRefund");
  // These gains add up to the hourly exploration rate, which therefore cannot fall below zero.
  data.ancientEnploreGain = ReadNonNegative<float>(row, "ancientExploreGain");
  data.normalExploreWeight = ReadNonNegative<float>(row, "normalExploreWeight");
  data.specialExploreWeight = ReadNonNegative<float>(row, "specialExploreWeight");
  data.NormalExploreLevelLimit = row.Int("normalExploreLvLimit");
  data.SpecialExploreLevelLimit = row.Int("specialExploreLvLimit");
  return data;
}

float RuneInfoData::ExploreWeight(RollRuneType rollType, std::int32_t PlayerLevel) const {
  // The level limit is inclusive: with a limit of 25, a player of level 25 gets the rune's weight
  // and one of level 24 gets 0.
  if (rollType == RollRuneType::NormalRoll) {
    return PlayerLevel >= NormalExploreLevelLimit ? normalExploreWeight : 0.0f;
  }
  return PlayerLevel >= SpecialExploreLevelLimit ? specialExploreWeight : 0.0f;
}

// ---- RuneObject

std::int32_t RuneObject::OrderCost() const {
  // The price rises in equal whole steps from the first level to the last: from 100 to 200 over 5
  // levels the step is 100 / 4 = 25, so level 0 costs 100 and level 4 costs 200. The division
  // drops its remainder, so an end of 210 gives a step of 27 and a last price of 208. A single
  // level is set apart because it would divide by zero.
  const std::int32_t step = MaxLevel == 1 ? 0 : (OrderCostEnd - OrderCostStart) / (MaxLevel - 1);
  // The product is formed in 64 bits and limited only at the end, so a large step cannot overflow
  // on the way.
  return Saturating::ToInt32(static_cast<std::int64_t>(OrderCostStart) + static_cast<std::int64_t>(step) * CurLevel);
}

AttributeMap RuneObject::FinalAttributes() const {
  AttributeMap attributes{{AttributeType::AttackPercent, AttackPlus()},
                          {AttributeType::DefensePercent, DefensePlus()},
                          {AttributeType::HealthPercent, HealthPlus()}};
  // Extra attributes come in at their table value and do not grow with the rune's level, unlike
  // the three above.
  attributes.insert(extraAttributes.begin(), extraAttributes.end());
  return attributes;
}

std::int32_t RuneObject::breakdownFinalGain() const {
  // The refund share and the base gain are summed before rounding up once: a share of 0.5 on 101
  // spent plus a base of 10 is 60.5, which gives 61.
  return Saturating::FloatToInt32(
      std::ceil(breakdownORderRefund * static_cast<float>(HasSpentCost) + static_cast<float>(breakdownBaseGain)));
}

void RuneObject::Upgrade() {
  // The cost is recorded before the level moves, so it is the price of the step just taken. At
  // level 0 with 4 steps done, the level 0 price is added and the rune then stands at level 1 with
  // 0 steps. The level cap is not checked here; UpgradeRune does that first.
  HasSpentCost = Saturating::Add(HasSpentCost, OrderCost());
  ++CurOrder;
  if (CurOrder >= OrdersPerLevel) {
    ++CurLevel;
    CurOrder = 0;
  }
}

// ---- RuneDailyInfo

void RuneDailyInfo::CreateInit() {
  DailyInfo::CreateInit();
  FreeRefresh = DailyFreeRefreshes;
}

// ---- RuneManager: loading and the daily record

RuneManager RuneManager::Default() {
  RuneManager manager;
  manager.CheckDailyState();
  // The table has to be loaded before the roll below, which draws from Datas. The offer is still
  // empty at this point, so Init has no entries to drop.
  manager.Init();
  manager.RollResult(RollRuneType::NormalRoll, FirstOfferLevel);
  return manager;
}

void RuneManager::Init() {
  Datas.clear();
  for (const ConfigRow& row : ConfigLoader::RunesDict()) {
    RuneInfoData data = RuneInfoData::FromRow(row);
    if (Datas.find(data.RuneType) != Datas.end()) row.Fail("runeType", "'" + data.RuneType + "' repeats");
    // The name is copied out first because the row that holds it is moved into the map in the same
    // call.
    std::string key = data.RuneType;
    Datas.emplace(std::move(key), std::move(data));
  }
  // This has to follow the loop: with Datas still empty, every offered name would count as unknown
  // and be dropped.
  DropUnknownOffers();
}

void RuneManager::DropUnknownOffers() {
  // Names and taken flags are rebuilt together so that they stay paired by index. If the second of
  // three entries is unknown and the flags are false, true, true, the first and third remain with
  // false, true, and the last flag is false.
  std::vector<std::string> names;
  std::array<bool, OfferSize> taken{};
  for (std::size_t i = 0; i < RollResultArray.size() && i < OfferSize; ++i) {
    if (Datas.find(RollResultArray[i]) == Datas.end()) {
      GameLog::LogError("RuneManager: the offer's rune " + RollResultArray[i] + " is not in the rune table");
      continue;
    }
    // The size of names is the new index of this entry, so the flag is written before the name is
    // added.
    taken[names.size()] = RollBuyStateArray[i];
    names.push_back(RollResultArray[i]);
  }
  RollResultArray = std::move(names);
  RollBuyStateArray = taken;
}

void RuneManager::CheckDailyState() { RenewDailyInfo(dailyInfo); }

std::int32_t RuneManager::TodayFreeRefresh() const {
  // Being const, this leaves the record alone and answers with the full allowance when it is
  // absent or from another day.
  return dailyInfo && dailyInfo->IsToday() ? dailyInfo->FreeRefresh : RuneDailyInfo::DailyFreeRefreshes;
}

// ---- The offer

// Three independent draws, so a rune can come up more than once.
RuneManager::Offer RuneManager::RollResult(RollRuneType rollType, std::int32_t PlayerLevel) {
  // The flags belong to the old offer; left standing, they would block entries of the new one.
  RollBuyStateArray.fill(false);
  RollResultArray.clear();
  for (std::size_t i = 0; i < OfferSize; ++i) {
    const auto pick =
        PickByWeight(Datas, [&](const auto& entry) { return entry.second.ExploreWeight(rollType, PlayerLevel); });
    // The pick is a position in Datas, turned back into a name. A draw without a pick adds
    // nothing, so an offer can hold fewer than three runes.
    if (pick) RollResultArray.push_back((Datas.begin() + static_cast<std::ptrdiff_t>(*pick))->first);
  }
  return RollRuneInfoArray();
}

RuneManager::Offer RuneManager::RollRuneInfoArray() const {
  Offer offer;
  // The lookup throws for a name that Datas lacks, which is why Init drops such names.
  for (const std::string& name : RollResultArray) offer.push_back(Datas.at(name));
  return offer;
}

std::int32_t RuneManager::NormalRefreshCost(const BaseDataManager& wallet) const {
  // This only quotes the price; RuneNormalRefresh charges by the same rule, so the two have to
  // change together.
  return TodayFreeRefresh() > 0 ? 0 : wallet.GetMaterialPerDollar(MaterialItemType::Coin);
}

std::optional<RuneManager::Offer> RuneManager::RuneNormalRefresh(BaseDataManager& wallet, std::int32_t PlayerLevel) {
  // The record is renewed first because the next lines dereference it and spend today's count.
  CheckDailyState();
  if (dailyInfo->FreeRefresh > 0) {
    --dailyInfo->FreeRefresh;
  } else if (!wallet.SubMaterialItem(MaterialItemType::Coin, wallet.GetMaterialPerDollar(MaterialItemType::Coin))) {
    // Leaving before the roll keeps the current offer and its taken flags.
    return std::nullopt;
  }
  return RollResult(RollRuneType::NormalRoll, PlayerLevel);
}

std::optional<RuneManager::Offer> RuneManager::RuneSpecialRefresh(BaseDataManager& wallet, std::int32_t PlayerLevel) {
  if (!wallet.SubMaterialItem(MaterialItemType::Gem, wallet.GetMaterialPerDollar(MaterialItemType::Gem))) {
    return std::nullopt;
  }
  return RollResult(RollRuneType::SpecialRoll, PlayerLevel);
}

std::shared_ptr<RuneObject> RuneManager::ExchangeRune(std::int32_t rollIndex, BaseDataManager& wallet) {
  // The bound is the actual length of the offer, which can be below OfferSize. The sign is tested
  // before the cast, which would turn a negative index into a huge one.
  if (rollIndex < 0 || static_cast<std::size_t>(rollIndex) >= RollResultArray.size()) return nullptr;
  const auto index = static_cast<std::size_t>(rollIndex);
  if (RollBuyStateArray[index]) return nullptr;
  const RuneInfoData& data = Datas.at(RollResultArray[index]);
  // Payment is the last check, so once debris is taken nothing below can refuse the rune.
  if (!wallet.SubMaterialItem(MaterialItemType::AncientDebris, data.buyCost)) return nullptr;
  RollBuyStateArray[index] = true;
  std::shared_ptr<RuneObject> rune = GetRuneObjectByInfo(data);

  RewardItem reward(MaterialItemType::Rune, 1);
  reward.isSpecial = true;
  reward.specialItemGrade = rune->Grade;
  reward.specialIconPath = RuneIconPath + rune->RuneMarker;
  ShowRewardList(std::move(reward));
  return rune;
}

RuneObject RuneManager::TransformRuneDataToObject(const RuneInfoData& data) {
  // The id, level, steps and spent essence stay at 0; GetRuneObjectByInfo gives the id.
  RuneObject rune;
  rune.RuneMarker = data.RuneType;
  rune.Grade = data.Grade;
  rune.baseHealthPlus = data.healthPlus;
  rune.baseAttackPlus = data.attackPlus;
  rune.baseDefensePlus = data.defensePlus;
  rune.extraAttributes = data.extraAttributes;
  rune.MaxLevel = data.maxLevel;
  rune.plusPerLevel = data.plusPerLevel;
  rune.BuyCost = data.buyCost;
  rune.OrderCount = data.orderCount;
  rune.OrderCostStart = data.orderCostStart;
  rune.OrderCostEnd = data.orderCostEnd;
  rune.breakdownORderRefund = data.breakdownOrderRefund;
  rune.breakdownBaseGain = data.breakdownBaseGain;
  rune.ancientExploreGain = data.ancientEnploreGain;
  return rune;
}

std::shared_ptr<RuneObject> RuneManager::GetRuneObjectByInfo(const RuneInfoData& data) {
  auto rune = std::make_shared<RuneObject>(TransformRuneDataToObject(data));
  // The counter starts at 0 and is not lowered by a breakdown, so a removed rune's id is not
  // handed out again and -1 stays free to mean no rune.
  rune->RuneId = runeMarker++;
  Runes.push_back(rune);
  return rune;
}

// ---- Owned runes

std::shared_ptr<RuneObject> RuneManager::GetTargetRune(std::int32_t RuneId) const {
  const auto it = std::find_if(Runes.begin(), Runes.end(), [RuneId](const auto& r) { return r->RuneId == RuneId; });
  return it == Runes.end() ? nullptr : *it;
}

bool RuneManager::UpgradeRune(std::int32_t RuneId, BaseDataManager& wallet) {
  const std::shared_ptr<RuneObject> rune = GetTargetRune(RuneId);
  if (!rune) return false;
  // The cap is tested before the payment, so a finished rune costs no essence.
  if (rune->IsMaxLevel()) {
    ShowTip(LanguageSetting::GetString(TextKey::Common_MaxLevel));
    return false;
  }
  if (!wallet.SubMaterialItem(MaterialItemType::AncientEssence, rune->OrderCost())) {
    ShowTip(LanguageSetting::NotEnoughText(TextKey::HintTitle_AncientEssence));
    return false;
  }
  // The price was paid at the level before this step, and Upgrade adds that same price to the
  // spent total.
  rune->Upgrade();
  EventCenter::Broadcast(EGameEvent::eGameEvent_EquipChange);
  return true;
}

float RuneManager::BreakdownRunr(std::int32_t RuneId, BaseDataManager& wallet) {
  // This shared pointer keeps the rune alive after it is erased from Runes, since its gain is
  // worked out afterwards.
  const std::shared_ptr<RuneObject> rune = GetTargetRune(RuneId);
  if (!rune) return 0.0f;
  const bool wasEquipped = EquipRuneId == RuneId;
  if (wasEquipped) EquipRuneId = -1;
  // The slot has to be freed while the rune is still in Runes: RemoveExploringRunes looks the rune
  // up and would otherwise leave its id in the slot.
  if (IsExploring(RuneId)) RemoveExploringRunes(RuneId);
  std::erase(Runes, rune);

  const std::int32_t gain = rune->breakdownFinalGain();
  wallet.AddMaterialItem(MaterialItemType::AncientEssence, gain);
  ShowRewardList(RewardItem(MaterialItemType::AncientEssence, gain));
  // Sent last, so listeners find the rune gone and the equipped id already cleared.
  if (wasEquipped) EventCenter::Broadcast(EGameEvent::eGameEvent_EquipChange);
  return static_cast<float>(gain);
}

bool RuneManager::EquipRune(std::int32_t RuneId) {
  if (RuneId != -1 && !GetTargetRune(RuneId)) return false;
  EquipRuneId = RuneId;
  return true;
}

// ---- Exploration

RuneManager::RuneList RuneManager::ExploringRunes() const {
  RuneList exploring;
  for (const std::int32_t id : ExploringRunesID) {
    // Empty slots hold -1, which matches no rune, so they are passed over and the result keeps
    // slot order.
    if (auto rune = GetTargetRune(id)) exploring.push_back(std::move(rune));
  }
  return exploring;
}

bool RuneManager::IsExploring(std::int32_t RunesId) const {
  return std::find(ExploringRunesID.begin(), ExploringRunesID.end(), RunesId) != ExploringRunesID.end();
}

bool RuneManager::CanExplore(std::int32_t RunesId) const { return GetTargetRune(RunesId) && !IsExploring(RunesId); }

// Fractions below one unit are not credited, so their time keeps counting.
void RuneManager::CalExploreBouns() {
  const DateTime now = DateTime::Now();
  LastFreshTime = DateTime::NowIfLater(LastFreshTime);
  const double x = (now - LastFreshTime).TotalHours() * static_cast<double>(profitPerHour);
  // At a rate of 4 an hour, ten minutes give about 0.67 and change nothing, while thirty minutes
  // give 2, which is credited and restarts the clock. The fraction above a whole unit is credited
  // too. The clock also restarts when the total is held at maxProfit, so time spent at the cap
  // earns nothing.
  if (x > 1.0) {
    LastFreshTime = now;
    ExploredBouns = std::min(ExploredBouns + x, static_cast<double>(maxProfit));
  }
}

// Income accumulates only from the moment the rate becomes positive: the time
// nobody explored earns nothing.
void RuneManager::calProfitPerHour() {
  // Past time is settled at the old rate before the rate is replaced. A remainder too small to
  // credit stays on the clock and is valued at the new rate.
  CalExploreBouns();
  // With a rate of 0 the settlement never moves the clock, so without this the idle hours would be
  // paid at the new rate.
  if (profitPerHour <= 0.0f) LastFreshTime = DateTime::Now();
  float rate = 0.0f;
  for (const auto& rune : ExploringRunes()) rate += rune->ancientExploreGain;
  profitPerHour = rate;
}

void RuneManager::AddExploringRunes(std::int32_t RunesId, std::int32_t Index) {
  if (Index < 0 || static_cast<std::size_t>(Index) >= ExploreSlotCount || !CanExplore(RunesId)) return;
  CalExploreBouns();
  // A rune already in this slot is replaced and stops exploring; the recalculation below takes its
  // gain out of the rate.
  ExploringRunesID[static_cast<std::size_t>(Index)] = RunesId;
  calProfitPerHour();
}

std::int32_t RuneManager::RemoveExploringRunes(std::int32_t RunesId) {
  CalExploreBouns();
  const auto slot = std::find(ExploringRunesID.begin(), ExploringRunesID.end(), RunesId);
  // An id of -1 would match an empty slot in the search, so the rune lookup is needed to refuse
  // it.
  if (!GetTargetRune(RunesId) || slot == ExploringRunesID.end()) {
    calProfitPerHour();
    return -1;
  }
  *slot = -1;
  calProfitPerHour();
  return static_cast<std::int32_t>(slot - ExploringRunesID.begin());
}

void RuneManager::ReplaceExploringRunes(std::int32_t Remove, std::int32_t Equip) {
  // Checked before anything is removed, so a refused newcomer does not cost the other rune its
  // slot.
  if (!CanExplore(Equip)) return;
  const std::int32_t slot = RemoveExploringRunes(Remove);
  // A result of -1 means Remove was not exploring, and then Equip is not added either.
  if (slot >= 0) AddExploringRunes(Equip, slot);
}

std::int32_t RuneManager::CheckCurrentRuneExplore() {
  // Even this query settles the income first, so it can change the stored total and clock.
  CalExploreBouns();
  return static_cast<std::int32_t>(ExploredBouns);
}

std::int32_t RuneManager::GainExploreBouns(BaseDataManager& wallet) {
  CalExploreBouns();
  const auto n = static_cast<std::int32_t>(std::floor(ExploredBouns));
  if (n <= 0) return 0;
  // Only whole units leave the total: from 7.6, 7 are paid out and 0.6 waits. Taking them out also
  // makes room again below maxProfit.
  ExploredBouns -= n;
  ShowRewardList(RewardItem(MaterialItemType::AncientEssence, n));
  wallet.AddMaterialItem(MaterialItemType::AncientEssence, n);
  return n;
}

}  // namespace Vandrel::QM::Core

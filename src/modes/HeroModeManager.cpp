/*
 * Runs the hero road from the player's side: pricing and starting a run, renewing the offered
 * difficulties, moving over the map and resolving rooms. Actions that start or refresh first renew
 * the daily record, then ask StartPrice or RefreshPrice, take the gems and only then change the
 * run, the choices and the counters. Moves go through CheckEnter and then EnterRoom, which spends
 * the step and rolls the room's reward; ClearCurrentRoom later grants it. Content is the run in
 * progress, and a null Content means that there is none. Refusals return a value, and some also
 * show a tip.
 */
#include "modes/HeroModeManager.h"

#include <cstddef>
#include <string>

#include "core/ConfigLoader.h"
#include "core/GameUtil.h"
#include "core/ItemHelper.h"
#include "core/JsonConventions.h"
#include "engine/Engine.h"
#include "engine/GameLog.h"
#include "modes/EnemyTeam.h"
#include "player/BaseDataManager.h"
#include "support/LanguageSetting.h"
#include "support/TextFormat.h"
#include "support/TextKeys.h"

namespace Vandrel::QM::Core {

namespace {

void ShowTip(const char* key) { Engine::Presentation().ShowTip(LanguageSetting::GetString(key)); }

void ShowNotEnoughGems() { Engine::Presentation().ShowTip(LanguageSetting::NotEnoughText(TextKey::Common_Gem)); }

// Takes one from the free counter, or else from the paid one; at 0 and 0
// nothing changes.
void CostCount(std::int32_t& free, std::int32_t& paid) {
  if (free > 0) {
    --free;
  } else if (paid > 0) {
    --paid;
  }
}

// The price for the number of paid uses left; none outside the list.
template <std::size_t N>
std::optional<std::int32_t> PaidPrice(const std::array<std::int32_t, N>& prices, std::int32_t left) {
  // Prices are indexed by the uses left, so entry 0 is never charged. With {0, 200, 100}, 2 left
  // costs 100, 1 left costs 200, and 0 or 3 left gives none.
  if (left <= 0 || left >= static_cast<std::int32_t>(N)) return std::nullopt;
  return prices[static_cast<std::size_t>(left)];
}

}  // namespace

// The base part is set up first, then every counter is filled to its daily allowance.
// TodayCounters also uses this to show a new day's counts without storing them.
void DailyHeroRoadInfo::CreateInit() {
  DailyInfo::CreateInit();
  TodayFreeToRefresh = FreeRefreshes;
  TodayPayToRefresh = PaidRefreshes;
  TodayFreeToExplode = FreeRuns;
  TodayPayToExplode = PaidRuns;
}

HeroModeManager HeroModeManager::Default() {
  HeroModeManager manager;
  manager.DifficultyChoicesUse.fill(false);
  // The first three choices are a free draw: false leaves the counters alone, and 0 selects the
  // free weights.
  manager.RefreshDifficulty(false, 0);
  return manager;
}

// ---- Daily counters

void HeroModeManager::CheckDailyInfo() { RenewDailyInfo(DailyInfo); }

void HeroModeManager::CostRefreshCount() {
  if (DailyInfo) CostCount(DailyInfo->TodayFreeToRefresh, DailyInfo->TodayPayToRefresh);
}

void HeroModeManager::CostExplodeCount() {
  if (DailyInfo) CostCount(DailyInfo->TodayFreeToExplode, DailyInfo->TodayPayToExplode);
}

// Works on a copy, so the const price checks never renew the stored record. With a missing or
// stale record, a caller sees full counters until CheckDailyInfo stores them.
DailyHeroRoadInfo HeroModeManager::TodayCounters() const {
  if (DailyInfo && DailyInfo->IsToday()) return *DailyInfo;
  DailyHeroRoadInfo fresh;
  fresh.CreateInit();
  return fresh;
}

// ---- Difficulty choices

// The choices are renewed only here: a new day keeps them.
void HeroModeManager::RefreshDifficulty(bool isUserCount, std::int32_t costGem) {
  if (isUserCount) CostRefreshCount();
  // Any nonzero price selects the paid weights, which favour harder levels: difficulty 6 has 15
  // percent there against 5 in the free draw.
  const auto& weights = costGem != 0 ? CostDifficultyWeights : FreeDifficultyWeights;
  // Each choice is drawn on its own, so the same difficulty can be offered more than once. The + 1
  // turns a zero-based weight index into a difficulty from 1 to 6.
  for (std::int32_t& choice : DifficultyChoices) choice = GameUtil::GetRand(weights, DifficultyWeightTotal) + 1;
  DifficultyChoicesUse.fill(false);
}

void HeroModeManager::UseDifficultyChoices(std::int32_t index) {
  if (IsChoiceIndex(index)) DifficultyChoicesUse[static_cast<std::size_t>(index)] = true;
}

// ---- Moving and rooms

HeroRoadSlotType HeroModeManager::CurrentRoomType() const {
  return Content ? Content->RoomType(Content->CurrentSlot) : HeroRoadSlotType::notInit;
}

// Moving (and the first entry of the start room) spends a free step while
// one is left; entering the current room again spends nothing.
void HeroModeManager::EnterRoom(const CellPos& cell) {
  if (!Content) return;
  // The {0, 0} test charges the first entry of the start room even when CurrentSlot already points
  // there.
  if ((cell == CellPos{0, 0} || cell != Content->CurrentSlot) && Content->FreeSlotMove > 0) --Content->FreeSlotMove;
  Content->CurrentSlot = cell;
  // A room entered again after a lost battle is not in FinishedSlot and so stays unresolved. Its
  // reward is rolled anew on the next line, replacing the earlier roll.
  Content->ResolveCurrentRoom = Content->IsFinished(cell);
  Content->RefreshCurrentRoomReward();
}

void HeroModeManager::FinishedRoom() {
  if (!Content) return;
  Content->ResolveCurrentRoom = true;
  Content->FinishedSlot.push_back(Content->CurrentSlot);
}

void HeroModeManager::GetBuff() {
  if (Content) Content->GetBuff();
}

std::vector<HeroAttributes> HeroModeManager::EightElites() const {
  std::vector<HeroAttributes> team;
  for (const ItemType heroType : ItemHelper::HeroItemTypes) team.push_back(Content->GerCurElteAttributes(heroType));
  return team;
}

std::vector<HeroAttributes> HeroModeManager::GetEliteAttrs() const {
  if (!Content) return {};
  std::vector<HeroAttributes> team = EightElites();
  EnemyTeam::ShareSpecialAttributes(team);
  return team;
}

// The boss takes the place of the elite of its class and leads the team; it
// keeps its own specials.
std::vector<HeroAttributes> HeroModeManager::GetBossAttrs() const {
  // The specials are shared among the elites before the boss is inserted; inserting it earlier
  // would draw it into the sharing.
  if (!Content) return {};
  std::vector<HeroAttributes> team = EightElites();
  const ItemType bossClass = ItemHelper::RandomHeroType();
  std::erase_if(team, [bossClass](const HeroAttributes& elite) { return elite.itemType == bossClass; });
  EnemyTeam::ShareSpecialAttributes(team);
  team.insert(team.begin(), Content->GetCurBossAttributes(bossClass));
  return team;
}

// ---- Player actions

std::optional<std::int32_t> HeroModeManager::StartPrice() const {
  if (Content) return std::nullopt;
  const DailyHeroRoadInfo today = TodayCounters();
  // Free runs go first, in the same order as CostCount. On a new day the starts cost 0, 100 and
  // 200 gems, and after that there is no price.
  if (today.TodayFreeToExplode > 0) return 0;
  return PaidPrice(PaidRunGemCosts, today.TodayPayToExplode);
}

std::optional<std::int32_t> HeroModeManager::RefreshPrice() const {
  // The choices matter only for a start, so a run in progress or a day without starts left also
  // blocks refreshing. Otherwise a new day's refreshes cost 0, 40, 50, 60, 70 and 80 gems.
  if (!StartPrice()) return std::nullopt;
  const DailyHeroRoadInfo today = TodayCounters();
  if (today.TodayFreeToRefresh > 0) return 0;
  return PaidPrice(PaidRefreshGemCosts, today.TodayPayToRefresh);
}

bool HeroModeManager::HeroRoadStart(std::int32_t Difficulty, std::int32_t DifficultyIndex, std::int32_t playerLv,
                                    BaseDataManager& wallet) {
  // Must come first: CostExplodeCount does nothing without a record, and a stale one would be
  // charged for today's run.
  CheckDailyInfo();
  const std::optional<std::int32_t> price = StartPrice();
  if (!price || !IsChoiceIndex(DifficultyIndex)) return false;
  const auto index = static_cast<std::size_t>(DifficultyIndex);
  if (DifficultyChoices[index] != Difficulty || !ConfigLoader::HeroModeDict().Has(std::to_string(Difficulty))) {
    return false;
  }
  if (wallet.GetMaterialItemNumber(MaterialItemType::Gem) < *price) {
    ShowNotEnoughGems();
    return false;
  }
  if (DifficultyChoicesUse[index]) {
    ShowTip(TextKey::HeroRoad_NoChoice_Tips);
    return false;
  }
  // The map first: a table it cannot be made from changes nothing.
  auto content = std::make_shared<HeroRoadContent>();
  // Built in a local object, so a ConfigError leaves here with the gems, the choice and the
  // counter untouched.
  content->InitHeroRoad(Difficulty, playerLv);
  // This is the last step that can refuse. The choice, the run and the counter change only after
  // the gems are taken.
  if (!wallet.SubMaterialItem(MaterialItemType::Gem, *price)) {
    ShowNotEnoughGems();
    return false;
  }
  UseDifficultyChoices(DifficultyIndex);
  Content = std::move(content);
  CostExplodeCount();
  // Entering spends the first free step, and finishing the start room lets the player move on,
  // since CheckEnter allows leaving only a resolved room.
  EnterRoom({0, 0});
  FinishedRoom();
  return true;
}

bool HeroModeManager::RefreshChoices(std::int32_t costGem, BaseDataManager& wallet) {
  CheckDailyInfo();
  const std::optional<std::int32_t> price = RefreshPrice();
  // The caller passes the price it showed. If the counters have changed since, for example at a
  // new day, the prices differ and nothing is charged.
  if (!price || *price != costGem) return false;
  if (!wallet.SubMaterialItem(MaterialItemType::Gem, costGem)) {
    ShowNotEnoughGems();
    return false;
  }
  RefreshDifficulty(true, costGem);
  return true;
}

bool HeroModeManager::HeroRoadCanReach(const CellPos& axis) const {
  if (!Content || !Content->IsOnMap(axis) || Content->IsFinished(axis)) return false;
  const std::int64_t dx = static_cast<std::int64_t>(axis.x) - Content->CurrentSlot.x;
  const std::int64_t dy = static_cast<std::int64_t>(axis.y) - Content->CurrentSlot.y;
  // The squared distance is 1 for an orthogonal neighbour, 2 for a diagonal one and 0 for the
  // current cell.
  return dx * dx + dy * dy <= 1;
}

// From a resolved room the player steps to a reachable cell; an unresolved
// room (a lost battle) can only be entered again, which needs no step.
HeroModeManager::EnterCheck HeroModeManager::CheckEnter(const CellPos& cell) const {
  // Callers must have checked Content. Reachability is tested before the steps, so NoFreeStep, and
  // with it the offer to buy one, comes up only for a cell that could otherwise be entered.
  if (Content->ResolveCurrentRoom) {
    if (!HeroRoadCanReach(cell)) return EnterCheck::NotReachable;
  } else if (cell != Content->CurrentSlot) {
    return EnterCheck::NotCurrent;
  }
  if (Content->FreeSlotMove <= 0 && cell != Content->CurrentSlot) return EnterCheck::NoFreeStep;
  return EnterCheck::Allowed;
}

bool HeroModeManager::EnterSpace(const CellPos& cell) {
  if (!Content || CheckEnter(cell) != EnterCheck::Allowed) return false;
  EnterRoom(cell);
  return true;
}

HeroRoadClick HeroModeManager::ClickCell(const CellPos& cell, BaseDataManager& wallet) {
  if (!Content) return HeroRoadClick::Refused;
  switch (CheckEnter(cell)) {
    case EnterCheck::NotReachable: ShowTip(TextKey::HeroRoad_Tips_1); return HeroRoadClick::Refused;
    case EnterCheck::NotCurrent: ShowTip(TextKey::HeroRoad_Tips_2); return HeroRoadClick::Refused;
    case EnterCheck::NoFreeStep: return HeroRoadClick::StepNeeded;
    case EnterCheck::Allowed: break;
  }
  EnterRoom(cell);
  switch (CurrentRoomType()) {
    case HeroRoadSlotType::buffSlot:
      return ClearCurrentRoom(wallet) ? HeroRoadClick::BuffTaken : HeroRoadClick::Entered;
    case HeroRoadSlotType::randomRewardSlot:
    case HeroRoadSlotType::treasureBox:
      return ClearCurrentRoom(wallet) ? HeroRoadClick::RewardTaken : HeroRoadClick::Entered;
    // Battle rooms are only entered here. They stay unresolved until ClearCurrentRoom is called,
    // so the player cannot move on before that.
    case HeroRoadSlotType::eliteSlot: return HeroRoadClick::EliteBattle;
    case HeroRoadSlotType::bossSlot: return HeroRoadClick::BossBattle;
    default: return HeroRoadClick::Entered;
  }
}

bool HeroModeManager::OnGemBuyRoadCount(BaseDataManager& wallet) {
  if (!Content) return false;
  if (!wallet.SubMaterialItem(MaterialItemType::Gem, StepGemCost)) {
    ShowNotEnoughGems();
    return false;
  }
  ++Content->FreeSlotMove;
  return true;
}

bool HeroModeManager::ClearCurrentRoom(BaseDataManager& wallet) {
  // The resolved flag keeps a room from paying twice.
  if (!Content || Content->ResolveCurrentRoom) return false;
  switch (CurrentRoomType()) {
    case HeroRoadSlotType::buffSlot: GetBuff(); break;
    case HeroRoadSlotType::randomRewardSlot:
    case HeroRoadSlotType::treasureBox:
    case HeroRoadSlotType::eliteSlot:
    case HeroRoadSlotType::bossSlot:
      // Grants the amounts rolled by EnterRoom, so the reward shown on entry is the one paid out.
      for (const RewardItem& item : Content->currentRoomReward.rewardItems) {
        wallet.AddMaterialItem(item.rewardItemType, item.number);
      }
      break;
    default: break;
  }
  FinishedRoom();
  // Comes last because HeroRoadEnd drops Content; nothing after it may use the run.
  if (CurrentRoomType() == HeroRoadSlotType::bossSlot) HeroRoadEnd();
  return true;
}

void HeroModeManager::ReadContentData() {
  if (!Content) return;
  try {
    Content->ReadData();
  } catch (const ConfigError& e) {
    // Only a ConfigError drops the run; the daily counters and the choices are kept, so the run's
    // start is not given back.
    GameLog::LogError(std::string("the hero-road run in progress cannot be rebuilt and is dropped: ") + e.what());
    Content.reset();
  }
}

}  // namespace Vandrel::QM::Core

#include "sim/SimDefaultPolicy.h"

#include <algorithm>
#include <array>
#include <optional>
#include <tuple>
#include <vector>

#include "core/ConfigLoader.h"
#include "economy/GemExchangeDaily.h"
#include "economy/Store.h"
#include "economy/StoreExchange.h"
#include "growth/JewelManager.h"
#include "growth/RelicManager.h"
#include "growth/RuneManager.h"
#include "modes/CellPos.h"
#include "modes/EliteModeManager.h"
#include "modes/FakePlayer.h"
#include "modes/GuardBuffInfo.h"
#include "modes/HeroModeManager.h"
#include "modes/HeroRoadContent.h"
#include "player/PlayerManager.h"
#include "player/TreasureManager.h"
#include "screens/BadgeUIManager.h"
#include "screens/JewelPanel.h"
#include "screens/RelicPanel.h"
#include "sim/SimSession.h"

using namespace Vandrel::QM::Core;

namespace Sim {
namespace {

// Mission kinds a player helps along on purpose.
constexpr int JewelEquipMission = 6;
constexpr int JewelMergeMission = 7;
constexpr int RuneEquipMission = 8;
// A look ahead at what to save gems for.
constexpr int SaveForLevelsAhead = 5;
// Paid elite quick wins up to this price.
constexpr int QuickWinMaxPrice = 60;
// Runes kept besides the equipped and exploring ones.
constexpr std::size_t RunesKept = 4;
// The most chests or wheel rolls of one kind a round opens: a hoard of keys or
// stones is spent over many rounds instead of in one that never ends.
constexpr int OpeningsPerRound = 50;

// Repeats an action while it succeeds, at most OpeningsPerRound times.
template <class Action>
void RepeatOpening(Action action) {
  for (int i = 0; i < OpeningsPerRound && action(); ++i) {
  }
}

// The kind of the mission in play while it is unfinished.
std::optional<int> OpenMissionKind(const PlayerManager& player) {
  const auto mission = player.GetTopMission();
  if (!mission || mission->isFinish) return std::nullopt;
  return ConfigLoader::GetMissionIDDict(mission->ID).Int("missionType");
}

// ---- gems

// A jewel table's rank: its grade, then its slots.
std::pair<ItemGrade, std::int32_t> TableRank(const JewelTableItem& table) {
  return {table.Grade, table.healthJewelNum + table.attackJewelNum + table.defenseJewelNum};
}

// The owned table with the highest rank.
std::string BestJewelTable(const PlayerManager& player) {
  std::string best;
  std::pair<ItemGrade, std::int32_t> bestRank{};
  for (const auto& name : player.jewelTables()) {
    JewelTableItem table(name);
    if (!table.FillData()) continue;
    if (const auto rank = TableRank(table); best.empty() || rank > bestRank) {
      best = name;
      bestRank = rank;
    }
  }
  return best;
}

// The jewel tables not owned that outrank the best owned one, best first.
std::vector<JewelTableItem> TablesToBuy(const PlayerManager& player) {
  JewelTableItem owned(BestJewelTable(player));
  const auto ownedRank = owned.FillData() ? TableRank(owned) : std::pair<ItemGrade, std::int32_t>{};
  std::vector<JewelTableItem> tables;
  for (const auto& name : player.allJewelTables()) {
    JewelTableItem table(name);
    if (table.FillData() && TableRank(table) > ownedRank) tables.push_back(std::move(table));
  }
  std::ranges::stable_sort(tables, std::ranges::greater{}, TableRank);
  return tables;
}

// In 64 bits, so that a saved level at the 32-bit limit cannot overflow.
bool InReach(const PlayerManager& player, std::int32_t level) {
  return std::int64_t{player.PlayerLv()} + SaveForLevelsAhead >= level;
}

// The best table to buy once the level is in reach; none before the jewels open.
std::optional<JewelTableItem> NextJewelTable(const PlayerManager& player) {
  if (!player.IsJewelUnlocked()) return std::nullopt;
  for (auto& table : TablesToBuy(player)) {
    if (InReach(player, table.UnlockLv)) return std::move(table);
  }
  return std::nullopt;
}

// Gems kept for the next relic slot and the next jewel table once they are in
// reach: a table multiplies every jewel, so it is saved for before the
// exchanges (saving only once half was held, the late tables never came).
std::int32_t GemReserve(const PlayerManager& player) {
  std::int32_t reserve = 0;
  if (player.IsRelicUnlocked() || InReach(player, GeneralSettings::RelicUnlockLv)) {
    const auto slots = static_cast<std::size_t>(player.RelicNumberLimit());
    if (slots < RelicManager::RelicSlotCount) {
      const auto& price = RelicManager::SlotPrices[slots - 1];
      if (InReach(player, price.level)) reserve = price.gems;
    }
  }
  if (const auto table = NextJewelTable(player)) reserve = std::max(reserve, table->UnlockCost);
  return reserve;
}

bool Affordable(const PlayerManager& player, std::int32_t price) {
  return std::int64_t{player.GemNumber()} - price >= GemReserve(player);
}

// ---- missions and chests

void ClaimMissions(Session& session) {
  for (;;) {
    const auto mission = session.Player().GetTopMission();
    if (!mission || !mission->isFinish || mission->isReward || !mission->GetReward()) return;
    session.Used(Feature::Missions);
    session.ConfirmDialogs();
  }
}

// Through the chest upgrade screen: every order the coins pay, the upgrade
// once all are bought, and every booster on a running upgrade.
void UpgradeChest(Session& session) {
  PlayerManager& player = session.Player();
  if (!player.IsChestUpgradeUnlocked() || player.CurTreasureUpgradeInfo().isMaxLv) return;
  HomeUIControl& home = session.Home();
  TreasureUpgradeUIControl& screen = home.treasureUpgrade;
  home.OnChestUpgradeBtnClick();
  const TreasureUpgradeInfo& info = player.CurTreasureUpgradeInfo();
  while (!info.isUpgrading && info.purchasedOrderCount < info.orderCount && player.CoinNumber() >= info.orderCost) {
    const std::int32_t bought = info.purchasedOrderCount;
    screen.OnBuyBtnClick();
    if (info.purchasedOrderCount == bought) break;
    session.Used(Feature::ChestUpgrade);
  }
  if (!info.isUpgrading && info.purchasedOrderCount >= info.orderCount) screen.OnUpgradeBtnClick();
  if (info.isUpgrading && player.BoosterNumber() > 0) {
    screen.OnSpeedUpClick();
    screen.OnComfirmSpeedUpBtnClick();
  }
  screen.OnCloseBtnClick();
}

// ---- jewels

// A stack of two or more spare jewels alike that can still merge.
std::optional<JewelMarker> SpareTwins(const PlayerManager& player) {
  const auto& jewels = player.Jewels();
  for (const auto& jewel : jewels) {
    if (jewel->IsEquipped() || jewel->ExtraStar >= JewelItem::MaxStar) continue;
    const auto alike = std::ranges::count_if(
        jewels, [&](const auto& other) { return !other->IsEquipped() && other->Marker() == jewel->Marker(); });
    if (alike >= 2) return jewel->Marker();
  }
  return std::nullopt;
}

// The table saved for, once the level and the gems pay for it.
std::optional<std::string> TableForSale(const PlayerManager& player) {
  const auto table = NextJewelTable(player);
  if (!table || player.PlayerLv() < table->UnlockLv || player.GemNumber() < table->UnlockCost) return std::nullopt;
  return table->jewelTableType;
}

// Merges, on the synthesis page, one stack of spare jewels alike; false when there is none.
bool MergeSpareJewels(JewelPanel& panel, const PlayerManager& player) {
  const auto twins = SpareTwins(player);
  if (!twins) return false;
  panel.ChangeSubPanel(JewelSubPanelType::Synthesis);
  panel.SelectSynthesisSlot(*twins);
  if (!panel.synthesisBtnEnabled) return false;
  const std::int32_t merges = player.JewelMergeCount();
  panel.OnSynthesisBtnClick();
  return player.JewelMergeCount() > merges;
}

// On the jewel screen: every jewel key, a gem chest for a jewel mission, the
// table saved for once paid, the best table equipped, and the automatic
// equipping with merges of what it leaves over.
void GrowJewels(Session& session) {
  PlayerManager& player = session.Player();
  if (!player.IsJewelUnlocked()) return;
  const auto kind = OpenMissionKind(player);
  const bool gemChest = (kind == JewelEquipMission || kind == JewelMergeMission) && player.JewelKeyNumber() == 0 &&
                        Affordable(player, JewelManager::GemChestCost);
  if (player.JewelKeyNumber() == 0 && !gemChest && !TableForSale(player) &&
      BestJewelTable(player) == player.jewelTable().jewelTableType && !SpareTwins(player)) {
    return;
  }
  session.Used(Feature::Jewels);
  JewelPanel panel;
  panel.OpenWindow();
  panel.ChangeSubPanel(JewelSubPanelType::Extract);
  RepeatOpening([&] {
    const std::int32_t keys = player.JewelKeyNumber();
    if (keys <= 0) return false;
    panel.OnJewelChestBtnClick();
    return player.JewelKeyNumber() < keys;  // an opening that takes no key ends it
  });
  if (gemChest) panel.OnJewelChestGemBtnClick();
  panel.ChangeSubPanel(JewelSubPanelType::BuyJewelTables);
  if (const auto name = TableForSale(player)) {
    panel.OnTableClick(*name);
    panel.OnTableDetailBtnClick();
  }
  if (const std::string best = BestJewelTable(player); best != player.jewelTable().jewelTableType) {
    panel.ChangeSubPanel(JewelSubPanelType::ChangeJewelTables);
    panel.OnTableClick(best);
    panel.OnTableDetailBtnClick();
  }
  do {
    panel.ChangeSubPanel(JewelSubPanelType::Mosaic);
    panel.OnAutoEquipBtnClick();
  } while (MergeSpareJewels(panel, player));
  panel.CloseWindow();
  session.ConfirmDialogs();
}

// ---- runes

// The grade first (a higher one tops out higher, so the essence goes into it),
// then what the rune gives the heroes now.
std::pair<ItemGrade, float> RuneRank(const RuneObject& rune) {
  return {rune.Grade, rune.HealthPlus() + rune.AttackPlus() + rune.DefensePlus()};
}

std::shared_ptr<RuneObject> BestRune(const PlayerManager& player) {
  std::shared_ptr<RuneObject> best;
  for (const auto& rune : player.AllRunes()) {
    if (!best || RuneRank(*rune) > RuneRank(*best)) best = rune;
  }
  return best;
}

bool IsExploring(const PlayerManager& player, std::int32_t runeId) {
  return std::ranges::count(player.runeManager->ExploringRunesID, runeId) > 0;
}

// A rune to explore while few are owned, else only a better grade: the debris is saved for it.
bool WantsRune(const PlayerManager& player, const RuneInfoData& offered) {
  const auto best = BestRune(player);
  return player.AllRunes().size() < RunesKept || !best || offered.Grade > best->Grade;
}

// The offered runes worth having that the ancient debris pays; true when one is left unpaid.
bool BuyRunes(Session& session) {
  PlayerManager& player = session.Player();
  const auto offer = player.RollDataInfo();
  bool unpaid = false;
  for (std::size_t i = 0; i < offer.size(); ++i) {
    if (player.RollResultBuyState()[i] || !WantsRune(player, offer[i])) continue;
    if (player.AncientDebrisNumber() >= offer[i].buyCost && player.ExchangeRune(static_cast<std::int32_t>(i))) {
      session.Used(Feature::Runes);
    } else {
      unpaid = true;
    }
  }
  return unpaid;
}

// Coins beyond what the chest's remaining orders cost: this level's, or the next
// level's while this one's upgrade runs.
std::int32_t SpareCoins(const PlayerManager& player) {
  const TreasureUpgradeInfo& info = player.CurTreasureUpgradeInfo();
  std::int64_t needed = 0;
  if (info.isUpgrading && player.TreasureLv() + 1 < ConfigLoader::MaxTreasureLv) {
    const ConfigRow& next = ConfigLoader::GetTreasureAttributesCfgDict(player.TreasureLv() + 1);
    needed = std::int64_t{next.Int("orderCost")} * next.Int("orderCount");
  } else if (!info.isMaxLv) {
    needed = static_cast<std::int64_t>(info.orderCost) * (info.orderCount - info.purchasedOrderCount);
  }
  return static_cast<std::int32_t>(std::max<std::int64_t>(0, player.CoinNumber() - needed));
}

// The three runes with the most exploration income explore.
void ExploreWithRunes(PlayerManager& player) {
  std::vector<std::shared_ptr<RuneObject>> runes(player.AllRunes().begin(), player.AllRunes().end());
  std::ranges::stable_sort(runes, std::greater{}, &RuneObject::ancientExploreGain);
  if (runes.size() > RuneManager::ExploreSlotCount) runes.resize(RuneManager::ExploreSlotCount);
  const auto wanted = [&runes](std::int32_t id) {
    return std::ranges::any_of(runes, [id](const auto& rune) { return rune->RuneId == id; });
  };
  for (const auto& rune : runes) {
    const auto& slots = player.runeManager->ExploringRunesID;
    if (IsExploring(player, rune->RuneId)) continue;
    if (const auto free = std::ranges::find(slots, -1); free != slots.end()) {
      player.EquipExploreRune(rune->RuneId, static_cast<std::int32_t>(free - slots.begin()));
    } else if (const auto unwanted = std::ranges::find_if_not(slots, wanted); unwanted != slots.end()) {
      player.ReplaceExploreRune(*unwanted, rune->RuneId);
    }
  }
}

// Runes beyond the best few that neither count nor explore become essence.
void BreakDownSpareRunes(PlayerManager& player) {
  std::vector<std::shared_ptr<RuneObject>> spare;
  for (const auto& rune : player.AllRunes()) {
    if (rune->RuneId != player.runeManager->EquipRuneId && !IsExploring(player, rune->RuneId)) spare.push_back(rune);
  }
  if (spare.size() <= RunesKept) return;
  std::ranges::stable_sort(spare, [](const auto& a, const auto& b) { return RuneRank(*a) > RuneRank(*b); });
  for (std::size_t i = RunesKept; i < spare.size(); ++i) player.BreakdownRune(spare[i]->RuneId);
}

void GrowRunes(Session& session) {
  PlayerManager& player = session.Player();
  if (!player.IsRuneUnlocked()) return;
  player.CheckRuneDailyState();
  if (player.RuneFreeRoll() > 0) TryAndMoveOn(player.RuneNormalRefresh());
  // Spare coins buy one more offer a round while the debris could pay for a rune.
  if (!BuyRunes(session) && SpareCoins(player) >= player.GetRuneNormalRefreshCost() &&
      player.AncientDebrisNumber() > 0 && player.RuneNormalRefresh()) {
    BuyRunes(session);
  }
  if (const auto best = BestRune(player)) {
    if (player.runeManager->EquipRuneId != best->RuneId) {
      player.EquipRune(best->RuneId);
    } else if (OpenMissionKind(player) == RuneEquipMission) {
      player.DisattachRune();  // the mission counts every change of the equipped rune
      player.EquipRune(best->RuneId);
    }
  }
  if (const auto rune = player.EquipedRune()) {
    while (!rune->IsMaxLevel() && player.AncientEssenceNumber() >= rune->OrderCost() &&
           player.UpgradeRune(rune->RuneId)) {
    }
  }
  ExploreWithRunes(player);
  BreakDownSpareRunes(player);
  if (player.CheckCurrentRuneExplore() > 0) player.GetRuneExploreBouns();
  session.ConfirmDialogs();
}

// ---- badges

std::int32_t BadgeActionPrice(const BadgeItem& badge) {
  return !badge.isUnlock ? badge.UnlockCost : (badge.AllOrdersBought() ? badge.GradeUpgradeCost : badge.OrderCost);
}

// The badges below the top in the order a player raises them: every locked
// one first (the tier bonus needs all), the cheapest first, then the lowest.
std::vector<const BadgeItem*> BadgeOrder(const PlayerManager& player) {
  std::vector<const BadgeItem*> order;
  for (const auto& [type, badge] : player.BadgeInfo()) {
    if (badge->BadgeGrade < ItemGrade::UR) order.push_back(badge.get());
  }
  std::ranges::stable_sort(order, {}, [](const BadgeItem* b) {
    return std::tuple{b->isUnlock, b->isUnlock ? 0 : b->UnlockCost, b->BadgeGrade, b->CurrentNeededOrderCount};
  });
  return order;
}

// The first badge whose action the proofs pay, keeping what the next unlock needs.
const BadgeItem* NextBadgeAction(const PlayerManager& player) {
  const auto order = BadgeOrder(player);
  const BadgeItem* nextUnlock = !order.empty() && !order.front()->isUnlock ? order.front() : nullptr;
  for (const BadgeItem* badge : order) {
    const bool saving =
        nextUnlock != nullptr && badge != nextUnlock && badge->CostMaterial() == nextUnlock->CostMaterial();
    const std::int32_t kept = saving ? nextUnlock->UnlockCost : 0;
    if (player.GetMaterialItemNumber(badge->CostMaterial()) - BadgeActionPrice(*badge) >= kept) return badge;
  }
  return nullptr;
}

// On the badge screen, each badge's one action as long as the proofs last.
void GrowBadges(Session& session) {
  PlayerManager& player = session.Player();
  if (!player.IsBadgeUnlocked() || NextBadgeAction(player) == nullptr) return;
  session.Used(Feature::Badges);
  BadgeUIManager screen;
  screen.OnBadgeFunctionClick();
  while (const BadgeItem* badge = NextBadgeAction(player)) {
    const auto before = std::tuple{badge->isUnlock, badge->BadgeGrade, badge->CurrentNeededOrderCount};
    screen.OpenDetail(badge->AttributeType);
    screen.detail.OnActionBtnClick();
    if (std::tuple{badge->isUnlock, badge->BadgeGrade, badge->CurrentNeededOrderCount} == before) break;
  }
  screen.OnCloseBtnClick();
}

// ---- relics

void EquipBestRelics(PlayerManager& player) {
  std::vector<const RelicObject*> ranked;
  for (const auto& relic : player.AllRelics()) {
    if (relic.isUnlock) ranked.push_back(&relic);
  }
  std::ranges::stable_sort(ranked, std::greater{}, [](const RelicObject* r) {
    return std::pair{r->ItemGrade, r->CurrentLevel};
  });
  const auto slots = std::min<std::size_t>(ranked.size(), static_cast<std::size_t>(player.RelicNumberLimit()));
  for (std::size_t i = 0; i < slots; ++i) {
    if (player.EquipRelicTypes()[i] != ranked[i]->relicType) {
      player.EquipRelic(ranked[i]->relicType, static_cast<std::int32_t>(i));
    }
  }
}

void GrowRelics(Session& session) {
  PlayerManager& player = session.Player();
  if (!player.IsRelicUnlocked()) return;
  player.CheckRelicDailyData();
  for (const bool senior : {false, true}) {
    RepeatOpening([&] {
      const bool rolled = senior ? player.CanRollSeniorRelic() && !player.RollSeniorRelic().empty()
                                 : player.CanRollJuniorRelic() && !player.RollJuniorRelic().empty();
      if (rolled) session.Used(Feature::Relics);
      return rolled;
    });
  }
  for (const auto& relic : player.AllRelics()) {
    if (player.CheckUnlockRelicCondition(relic.relicType)) TryAndMoveOn(player.UnlockRelic(relic.relicType));
    while (player.CheckUngradeRelicCondition(relic.relicType) && player.UpgradgeRelic(relic.relicType)) {
    }
  }
  if (player.CanAddRelicSlot().first == PlayerManager::ActionReason::Success) {
    RelicPanel panel;  // the slot is bought on the relic screen, through its purchase dialog
    panel.OpenWindow();
    panel.AddEquipLimitButtonClick();
    session.ConfirmDialogs();
    panel.CloseWindow();
  }
  EquipBestRelics(player);
}

// ---- store

bool FeedsOpenFeature(const PlayerManager& player, MaterialItemType material) {
  switch (material) {
    case MaterialItemType::JewelKey: return player.IsJewelUnlocked();
    case MaterialItemType::Chest:
    case MaterialItemType::Booster: return true;
    default: return player.IsGemExchangeUnlocked(material);
  }
}

// The day's goods and the limited exchanges of what the open features use,
// each through its purchase dialog.
void Shop(Session& session) {
  PlayerManager& player = session.Player();
  if (!player.IsStoreFunctionUnlocked()) return;
  TimeSpan untilRenewal;
  static_cast<void>(player.GetStoreCheckTime(untilRenewal));  // renews the day's offers when their day is over
  const auto& goods = player.GetStores();
  for (std::size_t i = 0; i < goods.size(); ++i) {
    const Store& good = goods[i];
    if (good.isBuy || !IsStoreMaterial(good.materialItemType) || !FeedsOpenFeature(player, good.materialItemType) ||
        !Affordable(player, good.Price())) {
      continue;
    }
    if (player.BuyMysteryStoreGood(static_cast<std::int32_t>(i))) session.ConfirmDialogs();
    if (good.isBuy) session.Used(Feature::Store);
  }
  for (const MaterialItemType material :
       {MaterialItemType::HeroProofB, MaterialItemType::HeroProofS, MaterialItemType::HeroProofSSR,
        MaterialItemType::SecretStoneA, MaterialItemType::SecretStoneSS, MaterialItemType::AncientDebris,
        MaterialItemType::AncientEssence}) {
    const auto* row = StoreExchangeSettings::Get().FindGemExchange(material);
    while (row != nullptr && player.IsGemExchangeUnlocked(material) &&
           player.GetGemExchangeDaily().GetExchangeCount(material) > 0 &&
           Affordable(player, player.GemExchangePrice(*row)) && player.ExchangeGemForMaterial(material)) {
      session.ConfirmDialogs();
      session.Used(Feature::Store);
    }
  }
}

// ---- modes

void ClaimQuickWins(Session& session) {
  PlayerManager& player = session.Player();
  if (!player.IsBattleModeUnlocked(BattleMode::EliteMode)) return;
  const std::int32_t level =
      player.eliteModeManager->isAllLevelPassed ? player.EliteModeMaxLevelID() : player.EliteModeCurLevelID() - 1;
  while (level >= 1 && player.IsEliteModeLevelQuickWinEnabled(level)) {
    const std::int32_t price = player.GetEliteModeQuickWinGemCost(level);
    if (price > 0 && (price > QuickWinMaxPrice || !Affordable(player, price))) return;
    if (!player.ClaimEliteModeQuickWinRewards(level)) return;
    session.Used(Feature::Elite);
  }
}

// The elite level to fight: the next one, or the last again once all are passed (farm).
bool FightElite(Session& session, Wall& wall, bool farm) {
  PlayerManager& player = session.Player();
  if (!player.IsBattleModeUnlocked(BattleMode::EliteMode) || player.eliteModeManager->isAllLevelPassed != farm ||
      player.PlayerLv() < player.GetEliteModeUnlockLvOfLevel(player.EliteModeCurLevelID()) || !wall.IsOpen(session)) {
    return false;
  }
  session.Used(Feature::Elite);
  wall.Record(session.Fight(BattleMode::EliteMode), session);
  return true;
}

// Takes the offered buff of the highest rarity, then value.
void ChooseGuardBuffs(PlayerManager& player) {
  while (!player.CurGuardModeBuffs().empty()) {
    const auto& buffs = player.CurGuardModeBuffs();
    const auto best = std::ranges::max_element(buffs, {}, [](const GuardBuffInfo& b) {
      return std::pair{b.ItemGradeType, b.AttributeNum};
    });
    // A refused choice leaves the offer as it was: asking again would never end.
    if (!player.ChooseGuardModeBuff(static_cast<std::int32_t>(best - buffs.begin()), player.GuardModeCurLevelID())) {
      return;
    }
  }
}

bool FightGuard(Session& session, Wall& wall) {
  PlayerManager& player = session.Player();
  if (!player.IsBattleModeUnlocked(BattleMode::GuardMode)) return false;
  TimeSpan weekLeft;
  static_cast<void>(player.GuardModeNeedCheck(weekLeft));  // starts a new week when this one is over
  ChooseGuardBuffs(player);
  if (player.GuardModeCurLevelID() >= player.GuardModeMaxLevelID() || !wall.IsOpen(session)) return false;
  session.Used(Feature::Guard);
  wall.Record(session.Fight(BattleMode::GuardMode), session);
  ChooseGuardBuffs(player);
  return true;
}

// Today's free run, at the easiest difficulty offered (a free refresh when all were played).
bool StartHeroRoad(Session& session) {
  PlayerManager& player = session.Player();
  if (player.HeroRoadStartPrice() != 0) return false;
  const auto easiest = [&player]() -> std::optional<std::size_t> {
    std::optional<std::size_t> index;
    for (std::size_t i = 0; i < HeroModeManager::ChoiceCount; ++i) {
      if (player.HeroRoadDifficultyChoiceUse()[i]) continue;
      if (!index || player.HeroRoadDifficultyChoices()[i] < player.HeroRoadDifficultyChoices()[*index]) index = i;
    }
    return index;
  };
  auto index = easiest();
  if (!index && player.HeroRoadRefreshPrice() == 0 && player.RefreshDifficulty(0)) index = easiest();
  if (!index || !player.HeroRoadStart(player.HeroRoadDifficultyChoices()[*index], static_cast<std::int32_t>(*index))) {
    return false;
  }
  session.Used(Feature::HeroRoad);
  return true;
}

// The next room on a shortest way to the boss, through the treasure box while it lies ahead.
std::optional<CellPos> NextHeroRoadRoom(const PlayerManager& player) {
  const HeroRoadContent& run = *player.HeroRoadContent();
  CellPos target{run.Size.x - 1, run.Size.y - 1};
  const CellPos at = run.CurrentSlot;
  for (const auto& [cell, kind] : run.HeroRoad) {
    if (kind == HeroRoadSlotType::treasureBox && cell.x >= at.x && cell.y >= at.y && player.HeroRoadCanReach(cell) &&
        std::ranges::find(run.FinishedSlot, cell) == run.FinishedSlot.end()) {
      target = cell;
    }
  }
  const CellPos right{at.x + 1, at.y};
  const CellPos down{at.x, at.y + 1};
  const bool preferRight = target.x - at.x >= target.y - at.y;
  for (const CellPos& step : preferRight ? std::array{right, down} : std::array{down, right}) {
    if (step.x < run.Size.x && step.y < run.Size.y && player.HeroRoadCanReach(step)) return step;
  }
  return std::nullopt;
}

// One step of the hero road: today's free run, one room, or the room's
// battle again; a room lost three times in a row ends the run.
bool PlayHeroRoad(Session& session, Wall& wall) {
  PlayerManager& player = session.Player();
  if (!player.IsBattleModeUnlocked(BattleMode::HeroRoadElite)) return false;
  player.CheckDailyInfo();
  if (!player.HeroRoadHasStart()) {
    wall = Wall{};  // a new run starts with a clean slate
    return StartHeroRoad(session);
  }
  std::optional<CellPos> room = player.CurrentRoom();
  if (player.HeroRoadResolveCurrentRoom()) room = NextHeroRoadRoom(player);
  if (!room || !wall.IsOpen(session)) {  // a dead end, or a room too hard: the run is quit
    player.ExitHeroRoadGame();
    return true;
  }
  switch (player.HeroRoadClickCell(*room)) {
    case HeroRoadClick::StepNeeded:
      if (player.GemNumber() < HeroModeManager::StepGemCost || !player.BuyRoadCount()) player.ExitHeroRoadGame();
      break;
    case HeroRoadClick::EliteBattle:
    case HeroRoadClick::BossBattle: {
      const bool boss = player.HeroRoadContent()->HeroRoad.at(*room) == HeroRoadSlotType::bossSlot;
      const bool won = session.Fight(boss ? BattleMode::HeroRoadBoss : BattleMode::HeroRoadElite);
      wall.Record(won, session);
      if (won) player.OnHeroRoadRoomClear();  // what the hero road screen does on the level-passed event
      break;
    }
    case HeroRoadClick::Refused: player.ExitHeroRoadGame(); break;
    case HeroRoadClick::Entered:  // a room of no kind resolves nothing: the run can only be quit
      if (!player.HeroRoadResolveCurrentRoom()) player.ExitHeroRoadGame();
      break;
    default: break;
  }
  session.ConfirmDialogs();
  return true;
}

// An arena challenge against the opponent ArenaOpponent picks, while entries last.
bool FightArena(Session& session) {
  PlayerManager& player = session.Player();
  if (player.GetMaterialItemNumber(MaterialItemType::ArenaEntry) < 1) return false;
  const std::shared_ptr<FakePlayer> opponent = ArenaOpponent(player.GetChallengePlayerList(), player.PlayerLv());
  if (!opponent || !player.StartChallenge(opponent->Id)) return false;
  session.Used(Feature::Arena);
  static_cast<void>(session.Fight(BattleMode::Challenge));  // won or lost, the ticket is spent
  return true;
}

}  // namespace

std::shared_ptr<FakePlayer> ArenaOpponent(const std::vector<std::shared_ptr<FakePlayer>>& offered,
                                          std::int32_t playerLevel) {
  std::shared_ptr<FakePlayer> match;
  std::shared_ptr<FakePlayer> weakest;
  for (const auto& opponent : offered) {
    if (!opponent) continue;
    if (opponent->Level() <= playerLevel && (!match || opponent->Level() > match->Level())) match = opponent;
    if (!weakest || opponent->Level() < weakest->Level()) weakest = opponent;
  }
  return match ? match : weakest;
}

void DefaultPolicy::PlayRound(Session& session) {
  Housekeeping(session);
  if (!session.TimeUp() && !FightOneBattle(session)) session.Wait(IdleSeconds);
}

void DefaultPolicy::Housekeeping(Session& session) {
  ClaimMissions(session);
  session.OpenChests();
  UpgradeChest(session);
  GrowJewels(session);
  GrowRunes(session);
  GrowBadges(session);
  GrowRelics(session);
  Shop(session);
  ClaimQuickWins(session);
  ClaimMissions(session);
}

bool DefaultPolicy::FightOneBattle(Session& session) {
  return FightElite(session, eliteWall_, false) || FightGuard(session, guardWall_) ||
         PlayHeroRoad(session, heroRoadWall_) || FightArena(session) || FightChapter(session, chapterWall_) ||
         FightElite(session, eliteWall_, true);
}

}  // namespace Sim

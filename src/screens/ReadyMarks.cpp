/*
 * Answers whether something free, affordable or collectable is waiting, by asking the player's
 * manager anew on every call. The switch over Mark holds the rules; Feature and Function only
 * combine marks, and Function builds on Feature for the equipment tab. The IsReady that takes just
 * a mark finds the player and answers false without one, so the combining functions need no check
 * of their own.
 */
#include "screens/ReadyMarks.h"

#include "economy/Mission.h"
#include "player/PlayerManager.h"
#include "player/TreasureManager.h"

using Vandrel::QM::Core::BattleMode;
using Vandrel::QM::Core::MainFunctionType;
using Vandrel::QM::Core::MaterialItemType;

namespace ReadyMarks {

namespace {

// With the current level at 4 and the last at 10, the loop tries 3 and then 10; the first that is
// enabled and costs no gems settles it.
bool HasFreeQuickWin(PlayerManager& player) {
  // The level offered is the one before the current, or the last once every level is won.
  for (const std::int32_t level : {player.EliteModeCurLevelID() - 1, player.EliteModeMaxLevelID()}) {
    // With the current level at 1 the first candidate is 0, which is dropped before the manager is
    // asked about it.
    if (level >= 1 && player.IsEliteModeLevelQuickWinEnabled(level) && player.GetEliteModeQuickWinGemCost(level) <= 0) {
      return true;
    }
  }
  return false;
}

bool IsChestUpgradeReady(PlayerManager& player) {
  const TreasureUpgradeInfo& info = player.CurTreasureUpgradeInfo();
  // A locked, fully upgraded or already upgrading chest is not ready, however many coins are held.
  if (!player.IsChestUpgradeUnlocked() || info.isMaxLv || info.isUpgrading) return false;
  // Either way is enough. Coins equal to the order's cost already count: 500 held for a cost of
  // 500 is ready.
  return player.CanTreasureUpgrade() || player.CoinNumber() >= info.orderCost;
}

}  // namespace

// The player is not const because the EssenceWaiting case updates its exploration record. The
// unlock tests stand first, so && skips the further questions while a feature is locked.
bool IsReady(PlayerManager& player, Mark mark) {
  switch (mark) {
    case Mark::FreeRelicRoll: return player.IsRelicUnlocked() && player.HasFreeBaseRelicRoll();
    case Mark::FreeRuneRefresh: return player.IsRuneUnlocked() && player.RuneFreeRoll() > 0;
    case Mark::EssenceWaiting:
      // Counting the essence moves the whole units into the record; nothing is lost.
      return player.IsRuneUnlocked() && player.CheckCurrentRuneExplore() >= 1;
    case Mark::FreeQuickWin: return player.IsBattleModeUnlocked(BattleMode::EliteMode) && HasFreeQuickWin(player);
    case Mark::FreeHeroRoadRun:
      return player.IsBattleModeUnlocked(BattleMode::HeroRoadElite) && player.HeroRoadStartPrice() == 0;
    // The arena is open from the start.
    case Mark::ArenaTicket: return player.GetMaterialItemNumber(MaterialItemType::ArenaEntry) > 0;
    case Mark::MissionClaimable: {
      const auto mission = player.GetTopMission();
      // No mission in play gives null and so false; a mission already rewarded raises no mark even
      // though it is finished.
      return mission && mission->isFinish && !mission->isReward;
    }
    case Mark::ChestUpgradeReady: return IsChestUpgradeReady(player);
  }
  // Each Mark has its own case and there is no default, so a compiler can warn when a new one is
  // left out; this line answers for values outside the enum.
  return false;
}

bool IsReady(Mark mark) {
  PlayerManager* player = PlayerManager::Instance();
  return player != nullptr && IsReady(*player, mark);
}

bool Feature(ItemUILogic::Feature feature) {
  switch (feature) {
    case ItemUILogic::Feature::Relic: return IsReady(Mark::FreeRelicRoll);
    case ItemUILogic::Feature::Rune: return IsReady(Mark::FreeRuneRefresh) || IsReady(Mark::EssenceWaiting);
    default: return false;
  }
}

bool Function(MainFunctionType type) {
  switch (type) {
    case MainFunctionType::PVP: return IsReady(Mark::ArenaTicket);
    // The Rune tile brings in EssenceWaiting, so essence to collect lights this tab as well as
    // Explore.
    case MainFunctionType::Equipment:
      return IsReady(Mark::MissionClaimable) || IsReady(Mark::ChestUpgradeReady) ||
             Feature(ItemUILogic::Feature::Relic) || Feature(ItemUILogic::Feature::Rune);
    case MainFunctionType::Adventure: return IsReady(Mark::FreeQuickWin) || IsReady(Mark::FreeHeroRoadRun);
    // The hero road is entered from both tabs.
    case MainFunctionType::Explore: return IsReady(Mark::EssenceWaiting) || IsReady(Mark::FreeHeroRoadRun);
    default: return false;
  }
}

}  // namespace ReadyMarks

/*
 * Checks elite mode: the daily quick wins and their price, the rows of the level list, and what a
 * won fight pays. Tests write levelID, quickWinCount and other fields straight into the manager
 * owned by the player and then call the player's methods, so no fights are needed to reach a
 * state. A quick win rests on three things at once: the level just beaten, the day's count and the
 * gems held. Real wins go in as EliteModeLevelPassed broadcasts.
 */
#include "ModesFixture.h"
#include "core/ConfigLoader.h"
#include "core/EventCenter.h"
#include "core/ItemHelper.h"
#include "modes/EliteModeManager.h"
#include "modes/EnemyTeam.h"
#include "player/BaseDataManager.h"

using namespace Vandrel::QM::Core;
using ::testing::ElementsAre;
using Vandrel::Game::Common::EGameEvent;
using Vandrel::Game::Common::EventCenter;
using State = EliteLevelRow::State;

namespace {

// Adds up every entry of the type, so a type listed twice counts in full and a missing one gives
// 0.
int Amount(const RewardItemList& list, MaterialItemType type) {
  int n = 0;
  for (const RewardItem& item : list.rewardItems) n += item.rewardItemType == type ? item.number : 0;
  return n;
}

class EliteModeTest : public ModesTest {
 protected:
  EliteModeManager& Elite() { return *Player().eliteModeManager; }
};

TEST_F(EliteModeTest, QuickWinsCostTheListThenTheFallbackUpToSixADay) {
  PlayerManager& player = Player();
  Elite().levelID = 8;  // level 7 beaten
  // The exact price of a full day, 0 + 10 + 20 + 3 * 9999, so the sixth win leaves no gems.
  player.AddMaterialItem(MaterialItemType::Gem, 30'027);
  const int chestsPerWin = Amount(player.GetEliteModeQuickWinRewards(7), MaterialItemType::Chest);
  ASSERT_GT(chestsPerWin, 0);
  const int chests = player.ChestNumber();
  Record({EGameEvent::eGameEvent_EliteModeInfoUpdate});

  for (const int price : {0, 10, 20, 9999, 9999, 9999}) {
    EXPECT_EQ(player.GetEliteModeQuickWinGemCost(7), price);
    const int gems = player.GemNumber();
    ASSERT_TRUE(player.ClaimEliteModeQuickWinRewards(7)) << "price " << price;
    EXPECT_EQ(player.GemNumber(), gems - price);
  }
  EXPECT_EQ(player.GetEliteModeQuickWinSurplusCount(), 0);
  EXPECT_EQ(player.ChestNumber(), chests + 6 * chestsPerWin);
  EXPECT_EQ(events.size(), 6u);

  // The seventh of the day is neither offered nor paid.
  player.AddMaterialItem(MaterialItemType::Gem, 10'000);
  // The 10,000 gems would cover another 9999, so the refusal comes from the count and not from the
  // price.
  EXPECT_FALSE(player.IsEliteModeLevelQuickWinEnabled(7));
  EXPECT_FALSE(player.ClaimEliteModeQuickWinRewards(7));
  EXPECT_EQ(player.GemNumber(), 10'000);
  EXPECT_EQ(player.ChestNumber(), chests + 6 * chestsPerWin);
}

TEST_F(EliteModeTest, AQuickWinWithTooFewGemsChangesNothing) {
  PlayerManager& player = Player();
  Elite().levelID = 8;
  Elite().quickWinCount = 1;  // the next one costs 10
  player.AddMaterialItem(MaterialItemType::Gem, 9);
  const int chests = player.ChestNumber();
  // The 9 gems fall one short. The refusal must come before anything is spent or counted, so five
  // of the six wins remain.
  EXPECT_FALSE(player.ClaimEliteModeQuickWinRewards(7));
  EXPECT_EQ(player.GemNumber(), 9);
  EXPECT_EQ(player.ChestNumber(), chests);
  EXPECT_EQ(player.GetEliteModeQuickWinSurplusCount(), 5);
}

TEST_F(EliteModeTest, OnlyTheLevelJustBeatenOffersAQuickWinOrLevelTwentyOnceAllArePassed) {
  struct Case {
    int current;
    bool allPassed;
    int offered;  // 0: none
  };
  // Level 20 needs two cases because levelID stays at 20 after the last win: isAllLevelPassed
  // tells whether 20 is still to be beaten, which offers 19, or already beaten, which offers 20.
  const Case cases[] = {{1, false, 0}, {8, false, 7}, {20, false, 19}, {20, true, 20}};
  for (const Case& c : cases) {
    Elite().levelID = c.current;
    Elite().isAllLevelPassed = c.allPassed;
    for (int level = 1; level <= EliteModeManager::MaxLevelID(); ++level) {
      EXPECT_EQ(Player().IsEliteModeLevelQuickWinEnabled(level), level == c.offered)
          << "current " << c.current << " level " << level;
    }
  }
}

TEST_F(EliteModeTest, TheLevelListShowsBeatenLockedAndFightRowsAndTheQuickWin) {
  PlayerManager& player = Player();
  player.baseDataManager->playerLv = 30;
  Elite().levelID = 5;
  const int lockedLevel = 20;
  ASSERT_GT(player.GetEliteModeUnlockLvOfLevel(lockedLevel), 30);

  const EliteLevelRow beaten = player.GetEliteModeLevelRow(3);
  EXPECT_EQ(beaten.state, State::Beaten);
  EXPECT_FALSE(beaten.quickWinOffered);
  const EliteLevelRow justBeaten = player.GetEliteModeLevelRow(4);
  EXPECT_EQ(justBeaten.state, State::Beaten);
  EXPECT_TRUE(justBeaten.quickWinOffered);
  EXPECT_EQ(justBeaten.quickWinGemCost, 0);
  EXPECT_EQ(player.GetEliteModeLevelRow(5).state, State::Fight);
  // Level 6 is not Locked at player level 30, but has to wait until level 5 is beaten.
  EXPECT_EQ(player.GetEliteModeLevelRow(6).state, State::FightDisabled);
  const EliteLevelRow locked = player.GetEliteModeLevelRow(lockedLevel);
  EXPECT_EQ(locked.state, State::Locked);
  EXPECT_EQ(locked.unlockLv, player.GetEliteModeUnlockLvOfLevel(lockedLevel));

  // Once every level is passed, row 20 is fought again and offers the quick win.
  player.baseDataManager->playerLv = 100;
  Elite().levelID = 20;
  Elite().isAllLevelPassed = true;
  const EliteLevelRow last = player.GetEliteModeLevelRow(20);
  EXPECT_EQ(last.state, State::Fight);
  EXPECT_TRUE(last.quickWinOffered);
  EXPECT_FALSE(player.GetEliteModeLevelRow(19).quickWinOffered);
}

TEST_F(EliteModeTest, TheCountRestartsAtTheFirstCheckOfANewDayAlsoAtNewYear) {
  SetLocalTime(2026, 12, 31, 23, 59, 0);
  Elite().levelID = 8;
  Elite().preQuickWinTime = DateTime::Now();
  Elite().quickWinCount = 6;
  EXPECT_FALSE(Player().IsEliteModeLevelQuickWinEnabled(7));

  AdvanceClockSeconds(60);                                    // 1 January, 00:00
  EXPECT_EQ(Player().GetEliteModeQuickWinSurplusCount(), 0);  // reading does not reset
  // Asking whether a quick win is enabled is what resets the count. The day of the year goes from
  // 365 to 1 here, so a plain greater-than on day numbers would miss the change.
  EXPECT_TRUE(Player().IsEliteModeLevelQuickWinEnabled(7));
  EXPECT_EQ(Player().GetEliteModeQuickWinSurplusCount(), 6);
  EXPECT_EQ(Elite().preQuickWinTime, DateTime::Now());
}

TEST_F(EliteModeTest, QuickWinsSavedOnALaterDayCountAsTodaysAndRestartTomorrow) {
  Elite().levelID = 8;
  // The six wins count for the current day, yet the wait must not last until 9 January: the count
  // is fresh again just after midnight on the 6th.
  Elite().preQuickWinTime = DateTime(2026, 1, 9, 12, 0, 0);  // the clock was ahead, then put right
  Elite().quickWinCount = 6;
  EXPECT_FALSE(Player().IsEliteModeLevelQuickWinEnabled(7));
  SetLocalTime(2026, 1, 6, 0, 1, 0);
  EXPECT_TRUE(Player().IsEliteModeLevelQuickWinEnabled(7));
}

TEST_F(EliteModeTest, EveryWinPaysTheFirstWinRewardsAndLevelTwentyStays) {
  PlayerManager& player = Player();
  Record({EGameEvent::eGameEvent_EliteModeInfoUpdate});
  // Read before the win, because the win moves the current level on to 2.
  const RewardItemList first = player.EliteModeCurLevelFirstWinRewards();
  const int gems = player.GemNumber();
  EventCenter::Broadcast(EGameEvent::eGameEvent_EliteModeLevelPassed);
  EXPECT_EQ(player.EliteModeCurLevelID(), 2);
  EXPECT_EQ(player.GemNumber(), gems + Amount(first, MaterialItemType::Gem));

  Elite().levelID = 20;
  // The first pass beats level 20 and the second repeats it. Both pay the full first-win rewards
  // and leave the level at 20.
  for (int win = 1; win <= 2; ++win) {
    const int before = player.GemNumber();
    EventCenter::Broadcast(EGameEvent::eGameEvent_EliteModeLevelPassed);
    EXPECT_EQ(player.EliteModeCurLevelID(), 20);
    EXPECT_TRUE(Elite().isAllLevelPassed);
    EXPECT_EQ(player.GemNumber(), before + Amount(player.GetEliteModeFirstWinRewards(20), MaterialItemType::Gem));
  }
  EXPECT_THAT(events, ElementsAre("EliteModeInfoUpdate", "EliteModeInfoUpdate", "EliteModeInfoUpdate"));
}

TEST_F(EliteModeTest, EachBattleGetsANewTeamOfEveryClassWithTheGradesInTurn) {
  Elite().levelID = 15;
  const std::vector<ItemGrade> grades = EnemyTeam::ReadGrades(ConfigLoader::GetEliteModeLevelsCfgDict(15));
  const std::vector<HeroAttributes> first = Player().EliteModeLevelMonstersAttributes();
  ASSERT_EQ(first.size(), 8u);
  for (std::size_t i = 0; i < first.size(); ++i) {
    EXPECT_EQ(first[i].itemType, ItemHelper::HeroItemTypes[i]);
    // The grades are dealt in a cycle: with three of them, enemies 0 to 7 would get grades 0, 1,
    // 2, 0, 1, 2, 0, 1.
    EXPECT_EQ(first[i].grade, grades[i % grades.size()]);
  }
  // A second call for the same level builds a new team, unlike chapter mode, so a caller that
  // needs one team for a whole battle must hold on to the result.
  EXPECT_NE(Player().EliteModeLevelMonstersAttributes(), first);
}

}  // namespace

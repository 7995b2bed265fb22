/*
 * Exercises runes through PlayerManager and checks the results in material counts, rune state,
 * recorded events and reward lists. The tests hand-build runes with round numbers or take them
 * from the rolled offer, then upgrade, equip, break down, explore with or exchange them. Income
 * and the daily free refresh depend on the time, so tests move the fixture's clock instead of
 * waiting. Saving is checked by restarting the player and comparing what comes back. Event and
 * reward recorders catch only what is sent after they are set up, so they are started just before
 * the action they observe.
 */
#include <gmock/gmock.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "TableOverrideFixture.h"
#include "core/ConfigLoader.h"
#include "core/EventCenter.h"
#include "growth/RuneManagerSave.h"
#include "player/BaseDataManager.h"
#include "support/LanguageSetting.h"
#include "support/TextFormat.h"

namespace {

namespace Core = Vandrel::QM::Core;
using Core::AttributeMap;
using Core::AttributeType;
using Core::ItemGrade;
using Core::MaterialItemType;
using Core::RewardItem;
using Core::RuneInfoData;
using Core::RuneManager;
using Core::RuneObject;
using Vandrel::Game::Common::Callback;
using Vandrel::Game::Common::EGameEvent;
using Vandrel::Game::Common::EventCenter;

// Builds a grade B rune whose three bonuses start at 0.1 and grow by 0.05 a level. Breaking it
// down refunds half of the essence spent plus 10. Expected values in several tests are worked out
// from these numbers, so changing one here breaks them.
RuneInfoData Rune(int orderCostStart, int orderCostEnd, int maxLevel) {
  RuneInfoData data;
  data.RuneType = "Test_B";
  data.Grade = ItemGrade::B;
  data.healthPlus = 0.1f;
  data.attackPlus = 0.1f;
  data.defensePlus = 0.1f;
  data.plusPerLevel = 0.05f;
  data.maxLevel = maxLevel;
  data.orderCostStart = orderCostStart;
  data.orderCostEnd = orderCostEnd;
  data.breakdownOrderRefund = 0.5f;
  data.breakdownBaseGain = 10;
  return data;
}

// Adds an hourly income to a cheap rune with a single level. Income accrues by the minute: 30 an
// hour is 0.5 a minute, and the exploration tests count with that.
RuneInfoData Explorer(float perHour) {
  RuneInfoData data = Rune(10, 10, 1);
  data.ancientEnploreGain = perHour;
  return data;
}

class RuneTest : public TableOverrideTest {
 protected:
  RuneManager& Runes() { return *Player().runeManager; }
  std::shared_ptr<RuneObject> Give(const RuneInfoData& data) { return Runes().GetRuneObjectByInfo(data); }
  // The listener captures the fixture and stores a copy of each announced list. Call it before the
  // action under test, but after any setup whose rewards should not be counted.
  void RecordRewardLists() {
    EventCenter::AddListener(
        EGameEvent::eGameEvent_ShowRewardList,
        Callback<std::vector<RewardItem>, std::string>(
            this, 0, [this](const std::vector<RewardItem>& list, const std::string&) { rewardLists.push_back(list); }));
  }
  void AdvanceMinutes(double minutes) { AdvanceClockSeconds(minutes * 60.0); }

  std::vector<std::vector<RewardItem>> rewardLists;
};

TEST_F(RuneTest, EachStepOfALevelCostsTheSameAndTheStepGrowsByWholeEssence) {
  struct Case {
    int start, end, maxLevel;
    std::vector<int> costs;
  };
  // The step between levels is (end - start) / (maxLevel - 1): 300 / 3 = 100 in the first case and
  // 100 / 3 = 33 in the second, which therefore stops at 199 and never reaches the end cost of
  // 200. With one level there is no step to divide by, and the start cost applies alone.
  const Case cases[] = {
      {100, 400, 4, {100, 200, 300, 400}},
      {100, 200, 4, {100, 133, 166, 199}},  // the step 33 is truncated
      {50, 90, 1, {50}},
  };
  for (const Case& c : cases) {
    RuneObject rune = RuneManager::TransformRuneDataToObject(Rune(c.start, c.end, c.maxLevel));
    for (int level = 0; level < c.maxLevel; ++level) {
      rune.CurLevel = level;
      // The loop counts in the rune's own CurOrder, because OrderCost reads the rune's state. It
      // leaves CurOrder at 5, and the next level starts it from 0 again.
      for (rune.CurOrder = 0; rune.CurOrder < 5; ++rune.CurOrder) {
        EXPECT_EQ(rune.OrderCost(), c.costs[static_cast<std::size_t>(level)]) << c.end << " level " << level;
      }
    }
  }
}

TEST_F(RuneTest, UpgradingToTheTopTakesFiveStepsPerLevel) {
  PlayerManager& pm = Player();
  const auto rune = Give(Rune(100, 400, 4));
  // Exactly the price of the whole climb: five steps at each of 100, 200, 300 and 400 make 5 *
  // 1000 = 5000.
  pm.AddMaterialItem(MaterialItemType::AncientEssence, 5000);
  Record({EGameEvent::eGameEvent_EquipChange});
  int steps = 0;
  while (pm.UpgradeRune(rune->RuneId)) ++steps;
  // Four levels of five steps. The 21st call returns false and ends the loop, and it sends no
  // EquipChange.
  EXPECT_EQ(steps, 20);
  EXPECT_EQ(events.size(), 20u);
  EXPECT_EQ(pm.AncientEssenceNumber(), 0);
  EXPECT_EQ(rune->HasSpentCost, 5000);
  EXPECT_EQ(rune->CurLevel, 4);
  // The fifth step of a level carries over into the next level with the order back at 0, so a
  // finished rune stands at level 4, order 0.
  EXPECT_EQ(rune->CurOrder, 0);
  EXPECT_EQ(rune->SubLevel(), rune->MaxSubLevel());
  // The essence is used up as well at this point, yet the one tip is about the top level: that
  // check comes before the one for essence.
  EXPECT_THAT(presentation.tips, ::testing::ElementsAre(LanguageSetting::GetString("Common_MaxLevel")));

  const auto fresh = Give(Rune(100, 400, 4));
  // One short of the first step's 100. The refusal must leave both the essence and the rune as
  // they were.
  pm.AddMaterialItem(MaterialItemType::AncientEssence, 99);
  EXPECT_FALSE(pm.UpgradeRune(fresh->RuneId));
  EXPECT_EQ(pm.AncientEssenceNumber(), 99);
  EXPECT_EQ(fresh->SubLevel(), 0);
  EXPECT_EQ(presentation.tips.back(), FormatText(LanguageSetting::GetString("Common_NotEnough"),
                                                 {LanguageSetting::GetString("HintTitle_AncientEssence")}));
  // An unknown id is refused quietly. The count still being 20 shows that neither refusal sent an
  // event.
  EXPECT_FALSE(pm.UpgradeRune(12345));
  EXPECT_EQ(events.size(), 20u);
}

TEST_F(RuneTest, TheEquippedRunesFinalAttributesJoinTheTeam) {
  PlayerManager& pm = Player();
  RuneInfoData data = Rune(100, 400, 4);
  data.extraAttributes = {{AttributeType::CritChance, 0.02f}};
  const auto rune = Give(data);
  rune->CurLevel = 2;
  rune->CurOrder = 3;
  // Orders count as fifths of a level: 2 levels and 3 orders are 2.6 levels, and 0.1 + 2.6 * 0.05
  // = 0.23.
  EXPECT_FLOAT_EQ(rune->AttackPlus(), 0.23f);
  using ::testing::FloatEq;
  using ::testing::Pair;
  // ElementsAre compares in sequence, so the pairs must be listed in the order in which the map
  // iterates. The extra attribute stays at 0.02, as levels raise just the three percentages.
  const auto expected = ::testing::ElementsAre(
      Pair(AttributeType::CritChance, FloatEq(0.02f)), Pair(AttributeType::HealthPercent, FloatEq(0.23f)),
      Pair(AttributeType::AttackPercent, FloatEq(0.23f)), Pair(AttributeType::DefensePercent, FloatEq(0.23f)));
  EXPECT_THAT(rune->FinalAttributes(), expected);

  Record({EGameEvent::eGameEvent_EquipChange, EGameEvent::eGameEvent_RuneEquip});
  pm.EquipRune(12345);  // no such rune
  EXPECT_TRUE(pm.RuneAttribute().empty());
  EXPECT_TRUE(events.empty());

  pm.EquipRune(rune->RuneId);
  EXPECT_THAT(events, ::testing::ElementsAre("EquipChange", "RuneEquip"));
  EXPECT_EQ(pm.EquipedRune(), rune);
  EXPECT_THAT(pm.RuneAttribute(), expected);
  EXPECT_FLOAT_EQ(pm.PlayerAttributes().allAttributes.at(AttributeType::AttackPercent), 0.23f);
  EXPECT_FLOAT_EQ(pm.PlayerAttributes().allAttributes.at(AttributeType::CritChance), 0.02f);

  pm.DisattachRune();
  EXPECT_EQ(pm.EquipedRune(), nullptr);
  EXPECT_TRUE(pm.RuneAttribute().empty());
  // The key is still present with the value zero after the rune is taken off; at() would throw if
  // it had been removed.
  EXPECT_FLOAT_EQ(pm.PlayerAttributes().allAttributes.at(AttributeType::AttackPercent), 0.0f);
}

TEST_F(RuneTest, BreakingDownReturnsEssenceAndFreesItsSlots) {
  PlayerManager& pm = Player();
  RuneInfoData data = Explorer(30.0f);
  const auto rune = Give(data);
  // Set by hand to stand for a rune that has been upgraded, since the refund is worked out from
  // HasSpentCost and not from the level.
  rune->HasSpentCost = 5000;
  const auto other = Give(Explorer(10.0f));
  pm.EquipRune(rune->RuneId);
  pm.EquipExploreRune(rune->RuneId, 0);
  pm.EquipExploreRune(other->RuneId, 1);
  // Both explorers add up: 30 + 10.
  EXPECT_FLOAT_EQ(pm.runeManager->profitPerHour, 40.0f);
  RecordRewardLists();
  Record({EGameEvent::eGameEvent_EquipChange});

  pm.BreakdownRune(rune->RuneId);
  // Half of the 5000 spent plus the base gain: 5000 * 0.5 + 10 = 2510.
  EXPECT_EQ(pm.AncientEssenceNumber(), 2510);
  ASSERT_EQ(rewardLists.size(), 1u);
  ASSERT_EQ(rewardLists[0].size(), 1u);
  EXPECT_EQ(rewardLists[0][0].rewardItemType, MaterialItemType::AncientEssence);
  EXPECT_EQ(rewardLists[0][0].number, 2510);
  EXPECT_THAT(pm.AllRunes(), ::testing::ElementsAre(other));
  EXPECT_EQ(pm.EquipedRune(), nullptr);
  EXPECT_THAT(events, ::testing::ElementsAre("EquipChange"));
  // The freed slot becomes -1 in place. The other rune keeps slot 1 and does not move up.
  EXPECT_THAT(pm.runeManager->ExploringRunesID, ::testing::ElementsAre(-1, other->RuneId, -1));
  EXPECT_FLOAT_EQ(pm.runeManager->profitPerHour, 10.0f);

  pm.BreakdownRune(12345);
  EXPECT_EQ(pm.AncientEssenceNumber(), 2510);
  EXPECT_EQ(rewardLists.size(), 1u);
}

TEST_F(RuneTest, ExplorationEarnsFromTheMomentARuneIsSentOutAndKeepsFractions) {
  PlayerManager& pm = Player();
  const auto rune = Give(Explorer(30.0f));
  // Five idle hours pass first. At 30 an hour they would show as 150 in the next check if income
  // were counted from before the rune was sent out.
  AdvanceMinutes(300);  // nobody explored meanwhile
  pm.EquipExploreRune(rune->RuneId, 0);
  EXPECT_EQ(pm.CheckCurrentRuneExplore(), 0);

  AdvanceMinutes(1);  // half a unit: not credited, not lost
  EXPECT_EQ(pm.CheckCurrentRuneExplore(), 0);
  AdvanceMinutes(9);
  // Ten minutes in total give 5. Had the half unit from the first minute been dropped, the nine
  // minutes would give only 4.
  EXPECT_EQ(pm.CheckCurrentRuneExplore(), 5);
  AdvanceMinutes(3);
  // 13 minutes make 6.5, which is shown as 6.
  EXPECT_EQ(pm.CheckCurrentRuneExplore(), 6);

  RecordRewardLists();
  pm.GetRuneExploreBouns();
  EXPECT_EQ(pm.AncientEssenceNumber(), 6);
  // Claiming pays the whole units and keeps the remaining 0.5 for later.
  EXPECT_DOUBLE_EQ(pm.runeManager->ExploredBouns, 0.5);
  ASSERT_EQ(rewardLists.size(), 1u);
  EXPECT_EQ(rewardLists[0][0].number, 6);
  pm.GetRuneExploreBouns();  // nothing whole waiting
  EXPECT_EQ(pm.AncientEssenceNumber(), 6);
  EXPECT_EQ(rewardLists.size(), 1u);

  pm.runeManager->ExploredBouns = 2400.0;
  AdvanceMinutes(400);  // 200 more
  // 2400 plus 400 minutes at 0.5 would be 2600, but the waiting income is capped at 2500.
  EXPECT_EQ(pm.CheckCurrentRuneExplore(), 2500);
}

TEST_F(RuneTest, IncomeResumesFromNowWhenItsLastTimeIsInTheFuture) {
  PlayerManager& pm = Player();
  const auto rune = Give(Explorer(30.0f));
  pm.EquipExploreRune(rune->RuneId, 0);
  pm.runeManager->LastFreshTime = DateTime::Now().AddDays(4);  // saved while the clock was ahead
  // The elapsed time is negative here. The check must neither subtract income nor wait four days;
  // it moves the last time to now, so the ten minutes that follow pay 5 as usual.
  EXPECT_EQ(pm.CheckCurrentRuneExplore(), 0);
  AdvanceMinutes(10);
  EXPECT_EQ(pm.CheckCurrentRuneExplore(), 5);
}

TEST_F(RuneTest, ExplorationSlotsTakeEachRuneOnce) {
  PlayerManager& pm = Player();
  const auto a = Give(Explorer(30.0f));
  const auto b = Give(Explorer(10.0f));
  // Slots run from 0 to 2, so 3 and -1 are just outside at either end.
  pm.EquipExploreRune(a->RuneId, 3);
  pm.EquipExploreRune(a->RuneId, -1);
  pm.EquipExploreRune(12345, 0);
  EXPECT_TRUE(pm.ExploringRunes().empty());

  pm.EquipExploreRune(a->RuneId, 0);
  pm.EquipExploreRune(a->RuneId, 1);  // explores already
  EXPECT_THAT(pm.runeManager->ExploringRunesID, ::testing::ElementsAre(a->RuneId, -1, -1));
  pm.ReplaceExploreRune(a->RuneId, b->RuneId);
  // The replacement takes over the slot, and the hourly profit follows from 30 to 10.
  EXPECT_THAT(pm.ExploringRunes(), ::testing::ElementsAre(b));
  EXPECT_FLOAT_EQ(pm.runeManager->profitPerHour, 10.0f);
  pm.ReplaceExploreRune(b->RuneId, b->RuneId);  // changes nothing
  pm.ReplaceExploreRune(b->RuneId, 12345);
  EXPECT_THAT(pm.ExploringRunes(), ::testing::ElementsAre(b));
  pm.RemoveExploreRune(b->RuneId);
  EXPECT_TRUE(pm.ExploringRunes().empty());
  EXPECT_FLOAT_EQ(pm.runeManager->profitPerHour, 0.0f);
}

TEST_F(RuneTest, TheFirstOfferIsForLevel25AndRefreshesFollowThePlayersLevel) {
  PlayerManager& pm = Player();  // level 1: no rune is offered at this level
  ASSERT_EQ(pm.RollDataInfo().size(), 3u);
  for (const RuneInfoData& entry : pm.RollDataInfo()) EXPECT_LE(entry.NormalExploreLevelLimit, 25) << entry.RuneType;

  pm.baseDataManager->playerLv = 40;
  // Rolls are random, so the limits are checked over 20 rounds. Each round adds the price of both
  // refreshes first, so that neither can fail for lack of coins or gems.
  for (int i = 0; i < 20; ++i) {
    pm.AddMaterialItem(MaterialItemType::Coin, pm.NormalRefreshCoinCost());
    pm.AddMaterialItem(MaterialItemType::Gem, pm.SpecialRefreshGemCost());
    const auto normal = pm.RuneNormalRefresh();
    ASSERT_TRUE(normal);
    for (const RuneInfoData& entry : *normal) {
      EXPECT_LE(entry.NormalExploreLevelLimit, 40);
      EXPECT_GT(entry.normalExploreWeight, 0.0f);
    }
    const auto special = pm.RuneSpecialRefresh();
    ASSERT_TRUE(special);
    for (const RuneInfoData& entry : *special) {
      EXPECT_LE(entry.SpecialExploreLevelLimit, 40);
      EXPECT_GT(entry.specialExploreWeight, 0.0f);
    }
  }
}

TEST_F(RuneTest, OneNormalRefreshADayIsFreeAndTheCountSurvivesARestart) {
  PlayerManager& pm = Player();
  pm.baseDataManager->playerLv = 30;
  EXPECT_EQ(pm.RuneFreeRoll(), 1);
  EXPECT_EQ(pm.GetRuneNormalRefreshCost(), 0);
  ASSERT_TRUE(pm.RuneNormalRefresh());
  // The player owned no coins, so the refresh went through on the free roll alone.
  EXPECT_EQ(pm.CoinNumber(), 0);
  EXPECT_EQ(pm.RuneFreeRoll(), 0);
  EXPECT_EQ(pm.GetRuneNormalRefreshCost(), 2400);
  EXPECT_EQ(pm.GetRuneSpecialRefreshCost(), 80);

  // Short of coins or gems: no refresh and the offer stays.
  const std::vector<std::string> offer = pm.runeManager->RollResultArray;
  // One coin and one gem short of the prices 2400 and 80.
  pm.AddMaterialItem(MaterialItemType::Coin, 2399);
  pm.AddMaterialItem(MaterialItemType::Gem, 79);
  EXPECT_FALSE(pm.RuneNormalRefresh());
  EXPECT_FALSE(pm.RuneSpecialRefresh());
  EXPECT_EQ(pm.runeManager->RollResultArray, offer);
  EXPECT_EQ(pm.CoinNumber(), 2399);
  EXPECT_EQ(pm.GemNumber(), 79);

  PlayerManager& again = RestartPlayer();
  EXPECT_EQ(again.RuneFreeRoll(), 0);
  // Brings the saved 2399 coins to exactly 2400, so this refresh is paid and the balance ends at
  // zero.
  again.AddMaterialItem(MaterialItemType::Coin, 1);
  EXPECT_TRUE(again.RuneNormalRefresh());
  EXPECT_EQ(again.CoinNumber(), 0);

  // On a new local day the free roll is back, and it is needed: no coins are left.
  SetLocalTime(2026, 1, 6, 8, 0, 0);
  EXPECT_EQ(again.RuneFreeRoll(), 1);
  EXPECT_TRUE(again.RuneNormalRefresh());
}

TEST_F(RuneTest, AnOfferEntryIsTakenOnceForItsDebris) {
  PlayerManager& pm = Player();
  RecordRewardLists();
  const RuneInfoData first = pm.RollDataInfo()[0];
  pm.AddMaterialItem(MaterialItemType::AncientDebris, first.buyCost - 1);
  EXPECT_EQ(pm.ExchangeRune(0), nullptr);  // too little debris
  EXPECT_EQ(pm.ExchangeRune(-1), nullptr);
  EXPECT_EQ(pm.ExchangeRune(3), nullptr);
  EXPECT_TRUE(pm.AllRunes().empty());

  // Completes the first price and adds the second entry's price, so two exchanges should leave
  // exactly zero debris.
  pm.AddMaterialItem(MaterialItemType::AncientDebris, 1 + pm.RollDataInfo()[1].buyCost);
  const auto rune = pm.ExchangeRune(0);
  ASSERT_NE(rune, nullptr);
  // Rune ids count up from 0, so the first rune has the id 0, which is a valid id and not a mark
  // for none.
  EXPECT_EQ(rune->RuneId, 0);
  EXPECT_EQ(rune->RuneMarker, first.RuneType);
  EXPECT_EQ(rune->CurLevel, 0);
  EXPECT_EQ(rune->HasSpentCost, 0);
  EXPECT_EQ(rune->ancientExploreGain, first.ancientEnploreGain);
  EXPECT_TRUE(pm.RollResultBuyState()[0]);
  ASSERT_EQ(rewardLists.size(), 1u);
  const RewardItem& reward = rewardLists[0].at(0);
  EXPECT_EQ(reward.rewardItemType, MaterialItemType::Rune);
  EXPECT_EQ(reward.number, 1);
  EXPECT_TRUE(reward.isSpecial);
  EXPECT_EQ(reward.specialItemGrade, first.Grade);
  EXPECT_EQ(reward.GetIconPath(), "Textures/Items/Runes/" + first.RuneType);

  const int debris = pm.AncientDebrisNumber();
  EXPECT_EQ(pm.ExchangeRune(0), nullptr);  // taken
  EXPECT_EQ(pm.AncientDebrisNumber(), debris);
  EXPECT_EQ(pm.ExchangeRune(1)->RuneId, 1);
  EXPECT_EQ(pm.AncientDebrisNumber(), 0);
  EXPECT_EQ(pm.AllRunes().size(), 2u);
}

TEST_F(RuneTest, TheRecordSurvivesARestart) {
  PlayerManager& pm = Player();
  EXPECT_TRUE(std::filesystem::exists(SaveFilePath("RuneManager")));
  const auto rune = Give(Explorer(30.0f));
  // Changed on the object after it was created, so this value can only come back from the saved
  // record.
  rune->extraAttributes = {{AttributeType::HealthSteal, 0.01f}};
  pm.EquipRune(rune->RuneId);
  pm.EquipExploreRune(rune->RuneId, 2);
  pm.baseDataManager->playerLv = 30;
  ASSERT_TRUE(pm.RuneNormalRefresh());
  pm.AddMaterialItem(MaterialItemType::AncientDebris, 1000);
  ASSERT_NE(pm.ExchangeRune(1), nullptr);
  AdvanceMinutes(20);
  // Credits 20 minutes at 0.5 before the snapshot is taken, so the 10 units are part of the saved
  // state compared below.
  pm.CheckCurrentRuneExplore();
  const Json saved = *pm.runeManager;

  PlayerManager& again = RestartPlayer();
  EXPECT_EQ(Json(*again.runeManager), saved);
  // The test's shared pointer keeps the old rune readable after the restart.
  EXPECT_EQ(again.EquipedRune()->RuneMarker, rune->RuneMarker);
  EXPECT_EQ(again.RollDataInfo().size(), 3u);
  EXPECT_EQ(again.RuneData().size(), ConfigLoader::RunesDict().size());
  EXPECT_EQ(again.CheckCurrentRuneExplore(), 10);
}

}  // namespace

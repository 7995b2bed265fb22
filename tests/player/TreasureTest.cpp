/*
 * Exercises the treasure chest: turning table odds into roll ranges, opening chests for heroes,
 * and the upgrade track of orders, waiting time and boosters. Coins buy a level's orders, the full
 * set allows the upgrade to start, and a check made once per second of frames finishes it when the
 * wall clock says its time is over. Tests therefore move the clock and the frames separately. A
 * table must be written before the player is first used, because a track that exists keeps its own
 * odds and costs. The last test reads the build's own table instead of a written one.
 */
#include <map>
#include <set>

#include "PlayerCoreFixture.h"
#include "core/ConfigLoader.h"
#include "core/ItemHelper.h"
#include "player/BaseDataManager.h"
#include "player/TreasureManager.h"
#include "support/LanguageSetting.h"

using namespace Vandrel::QM::Core;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Vandrel::Game::Common::EGameEvent;
using Range = TreasureManager::GradeRange;

namespace {

class TreasureTest : public PlayerCoreTest {
 protected:
  // Looked up again on each call, as is Track(), so both stay valid after RestartPlayer has
  // replaced the player.
  TreasureManager& Chest() { return *Player().treasureManager; }
  const TreasureUpgradeInfo& Track() { return Player().CurTreasureUpgradeInfo(); }

  // Every level of the table with these odds.
  void WriteOdds(std::array<std::string, 8> odds) {
    WriteTreasureTable([&odds](int lv) {
      // Starts from the default row, so costs, order count and duration stay as they are and only
      // the odds differ.
      TreasureRow row = DefaultTreasureRow(lv);
      row.odds = odds;
      return row;
    });
  }

  std::map<ItemGrade, int> RollGrades(int count) {
    std::map<ItemGrade, int> counts;
    // A grade enters the map only once it is rolled, so the map's size is the number of different
    // grades seen.
    for (int i = 0; i < count; ++i) ++counts[Chest().GenRandomGrade()];
    return counts;
  }

  // Buys the level's orders and starts its upgrade.
  void StartUpgrade() {
    // Exactly the price of all orders, at level 1 that is 100 x 2 = 200 coins. The assertion
    // inside the loop leaves this helper when a purchase fails, which keeps the loop from running
    // forever.
    Player().AddMaterialItem(MaterialItemType::Coin, Track().orderCost * Track().orderCount);
    while (!Player().CanTreasureUpgrade()) ASSERT_TRUE(Player().PurchaseTreasureOrder());
    ASSERT_TRUE(Player().UpgradeTreasure());
  }
};

TEST_F(TreasureTest, ALevelsOddsBecomeRangesOfRollValues) {
  const TreasureManager& chest = Chest();
  EXPECT_EQ(chest.treasureLv, 1);
  EXPECT_EQ(chest.sumWeight, 1000);
  // Both ends belong to the range. Weights are odds times 1000, laid end to end from 1: 500 values
  // for D, then 300 for C up to 800, then 200 for B up to 1000.
  EXPECT_EQ(chest.genGradeDict.at(ItemGrade::D), Range(1, 500));
  EXPECT_EQ(chest.genGradeDict.at(ItemGrade::C), Range(501, 800));
  EXPECT_EQ(chest.genGradeDict.at(ItemGrade::B), Range(801, 1000));
  for (const ItemGrade empty : {ItemGrade::A, ItemGrade::S, ItemGrade::SS, ItemGrade::SSR, ItemGrade::UR}) {
    const Range range = chest.genGradeDict.at(empty);
    // An empty grade has its first value above its last, so no roll can fall into it.
    EXPECT_GT(range.first, range.second) << EnumText(empty);
  }

  const TreasureUpgradeInfo& track = chest.upgradeInfo;
  EXPECT_EQ(track.orderCount, 2);
  EXPECT_EQ(track.purchasedOrderCount, 0);
  EXPECT_EQ(track.orderCost, 100);
  EXPECT_FLOAT_EQ(track.upgradeTimeCost, 900.0f);
  EXPECT_FLOAT_EQ(track.genGradeProbablityDict.at(ItemGrade::C), 0.3f);
  EXPECT_FLOAT_EQ(track.genGradeProbablityNextLvDict.at(ItemGrade::UR), 0.0f);
  EXPECT_FALSE(track.isMaxLv);
  EXPECT_FALSE(track.isUpgrading);
  // MaxValue marks an upgrade that has not started.
  EXPECT_EQ(track.upgradeStartTime, DateTime::MaxValue);
}

TEST_F(TreasureTest, TheLastTwoLevelsTakeTheirNextLevelOddsFromTheLastRow) {
  // Level 29 takes the row of level 30 as its next one. Level 30 has no next row, so it shows its
  // own odds again.
  for (const int lv : {29, 30}) {
    Chest().LoadConfig(lv);
    EXPECT_FLOAT_EQ(Track().genGradeProbablityNextLvDict.at(ItemGrade::UR), 0.1f) << "level " << lv;
    EXPECT_FLOAT_EQ(Track().genGradeProbablityNextLvDict.at(ItemGrade::D), 0.4f) << "level " << lv;
    EXPECT_EQ(Track().isMaxLv, lv == 30);
  }
}

TEST_F(TreasureTest, RollsHitEveryRangeIncludingItsLastValue) {
  WriteOdds({"0.999", "0.001", "0", "0", "0", "0", "0", "0"});  // C only on the roll 1000
  const auto counts = RollGrades(20000);
  EXPECT_EQ(counts.size(), 2u);
  // One roll in a thousand gives about 20 hits in 20000. The wide limits of 5 and 50 leave room
  // for chance, yet would catch a last value that is never hit.
  EXPECT_GT(counts.at(ItemGrade::C), 5);
  EXPECT_LT(counts.at(ItemGrade::C), 50);
}

TEST_F(TreasureTest, OddsBelowATenthOfAPercentAreNeverRolled) {
  WriteOdds({"0.4995", "0.5", "0.0005", "0", "0", "0", "0", "0"});
  // Weights are cut to whole numbers: 499.5 becomes 499, 500 stays and 0.5 becomes 0, which leaves
  // 999.
  EXPECT_EQ(Chest().sumWeight, 999);
  EXPECT_FLOAT_EQ(Track().genGradeProbablityDict.at(ItemGrade::B), 0.0005f);  // still shown
  const auto counts = RollGrades(20000);
  EXPECT_EQ(counts.count(ItemGrade::B), 0u);
  EXPECT_EQ(counts.size(), 2u);
}

// 0.01f and 0.02f lie just below their decimals: only float arithmetic gives 10 and 20.
TEST_F(TreasureTest, WeightsAreComputedInSinglePrecision) {
  WriteOdds({"0.97", "0.01", "0.02", "0", "0", "0", "0", "0"});
  EXPECT_EQ(Chest().sumWeight, 1000);
  // In double precision 0.01f x 1000 falls just short of 10 and would be cut to 9, so C would end
  // at 979 and the sum would be 998.
  EXPECT_EQ(Chest().genGradeDict.at(ItemGrade::C), Range(971, 980));
  EXPECT_EQ(Chest().genGradeDict.at(ItemGrade::B), Range(981, 1000));
}

TEST_F(TreasureTest, OddsOfZeroEverywhereYieldGradeDWithAnError) {
  WriteOdds({"0", "0", "0", "0", "0", "0", "0", "0"});
  CaptureLogErrors();
  EXPECT_EQ(Chest().sumWeight, 0);
  // With no weight there is nothing to roll, yet each call still returns a usable grade and logs
  // one error.
  EXPECT_EQ(RollGrades(3), (std::map<ItemGrade, int>{{ItemGrade::D, 3}}));
  EXPECT_EQ(logErrors, std::vector<std::string>(3, "GenRandomGrade Error: Random Gen Error!"));
}

TEST_F(TreasureTest, OpeningTakesAChestAndRollsAHeroAtThePlayersLevel) {
  Player().baseDataManager->playerLv = 7;
  // Brings UR into the possible rolls. The hero's level must still come from the player, 7, and
  // not from this row.
  Chest().LoadConfig(30);
  Record({EGameEvent::eGameEvent_OpenChest});
  std::set<ItemType> classes;
  // Uses up exactly the hundred chests of a new game.
  for (int i = 0; i < 100; ++i) {
    const auto item = Player().OpenChest();
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->Lv(), 7);
    EXPECT_EQ(item->Category(), ItemCategory::Hero);
    classes.insert(item->ItType());
  }
  const auto& heroes = TreasureManager::randomItemTypes;
  // Compared as sets: each type in the list must turn up within the hundred rolls, and none from
  // outside it.
  EXPECT_EQ(classes, std::set<ItemType>(heroes.begin(), heroes.end()));
  EXPECT_EQ(Player().ChestNumber(), 0);
  EXPECT_EQ(events.size(), 100u);
}

TEST_F(TreasureTest, OpeningWithoutChestsTipsAndConsumesNothing) {
  // Set directly, so that no event or chest from the setup blurs what the refused opening does.
  Player().baseDataManager->chestNum = 0;
  CaptureLogErrors();
  Record({EGameEvent::eGameEvent_OpenChest, EGameEvent::eGameEvent_MaterialItemNumberChanged});
  EXPECT_EQ(Player().OpenChest(), nullptr);
  EXPECT_EQ(Player().ChestNumber(), 0);
  EXPECT_THAT(events, IsEmpty());
  EXPECT_THAT(presentation.tips, ElementsAre(LanguageSetting::GetString("Common_NotEnoughChest")));
  EXPECT_THAT(logErrors, ElementsAre("Not Enough Chest!"));
}

TEST_F(TreasureTest, OrdersAreBoughtWithCoinsUpToTheLevelsCount) {
  Record({EGameEvent::eGameEvent_TreasureOrderPurchased});
  Player().AddMaterialItem(MaterialItemType::Coin, 99);
  EXPECT_FALSE(Player().PurchaseTreasureOrder());
  EXPECT_EQ(Player().CoinNumber(), 99);

  // 99 + 201 = 300 coins. Two orders cost 200 and the remaining 100 would pay for a third, so the
  // last refusal is due to the order count and not to missing coins.
  Player().AddMaterialItem(MaterialItemType::Coin, 201);
  EXPECT_TRUE(Player().PurchaseTreasureOrder());
  EXPECT_FALSE(Player().CanTreasureUpgrade());
  EXPECT_TRUE(Player().PurchaseTreasureOrder());
  EXPECT_TRUE(Player().CanTreasureUpgrade());
  EXPECT_FALSE(Player().PurchaseTreasureOrder());  // every order is bought
  EXPECT_EQ(Player().CoinNumber(), 100);
  EXPECT_EQ(Track().purchasedOrderCount, 2);
  EXPECT_EQ(events.size(), 2u);
}

TEST_F(TreasureTest, TheUpgradeStartsOnlyWhenReadyAndNotTwice) {
  EXPECT_FALSE(Player().UpgradeTreasure());  // no order bought yet
  EXPECT_FALSE(Track().isUpgrading);

  Record({EGameEvent::eGameEvent_TreasureUpgradeStarted});
  StartUpgrade();
  EXPECT_TRUE(Track().isUpgrading);
  EXPECT_EQ(Track().upgradeStartTime, DateTime::Now());
  // While the upgrade runs, neither a second start nor another order goes through, and no further
  // event is sent.
  EXPECT_FALSE(Player().UpgradeTreasure());
  EXPECT_FALSE(Player().PurchaseTreasureOrder());
  EXPECT_EQ(events.size(), 1u);
}

TEST_F(TreasureTest, NothingIsUpgradedOrBoughtAtTheHighestLevel) {
  Chest().treasureLv = 30;
  Chest().LoadConfig(30);
  Player().AddMaterialItem(MaterialItemType::Coin, 100000);
  EXPECT_FALSE(Player().PurchaseTreasureOrder());
  // Fills the order count by hand, so the highest level is the only thing left that can refuse the
  // upgrade.
  Chest().upgradeInfo.purchasedOrderCount = Track().orderCount;
  EXPECT_FALSE(Player().UpgradeTreasure());
  EXPECT_FALSE(Track().isUpgrading);
  EXPECT_EQ(Player().CoinNumber(), 100000);
}

TEST_F(TreasureTest, TimeLeftFollowsTheWallClockAndBoostersCoverIt) {
  EXPECT_FLOAT_EQ(Track().UpgradeTimeLeft(), 900.0f);  // the full duration before the start
  StartUpgrade();
  AdvanceClockSeconds(299);
  EXPECT_FLOAT_EQ(Track().UpgradeTimeLeft(), 601.0f);
  // One booster covers 600 s and a started part needs a whole one: 601 s takes two, 300 s takes
  // one.
  EXPECT_EQ(Player().GetNeedMaxBooster(), 2);
  AdvanceClockSeconds(301);
  EXPECT_FLOAT_EQ(Track().UpgradeTimeLeft(), 300.0f);
  EXPECT_EQ(Player().GetNeedMaxBooster(), 1);

  Player().AddMaterialItem(MaterialItemType::Booster, 3);
  Player().SpeedUpUpgradeTime(1);
  EXPECT_EQ(Player().BoosterNumber(), 2);
  // The booster covers more than the 300 s left, and the remaining time stops at 0 instead of
  // going negative.
  EXPECT_FLOAT_EQ(Track().UpgradeTimeLeft(), 0.0f);
  EXPECT_EQ(Player().GetNeedMaxBooster(), 0);
  Player().SpeedUpUpgradeTime(1);  // nothing left to cover
  EXPECT_EQ(Player().BoosterNumber(), 2);
}

TEST_F(TreasureTest, AClockMovedBackNeverShowsMoreThanTheWholeUpgradeAndItRunsOn) {
  StartUpgrade();
  AdvanceClockSeconds(-4 * 24 * 3600.0);
  // Plain subtraction would give 900 s plus four days, so the value is capped at the full
  // duration.
  EXPECT_FLOAT_EQ(Track().UpgradeTimeLeft(), 900.0f);
  // Without this step the upgrade would appear stuck at 900 s until the clock had caught up four
  // days.
  StepFrames(2, 1.0f);  // the facade's step takes the start as now
  AdvanceClockSeconds(300);
  EXPECT_FLOAT_EQ(Track().UpgradeTimeLeft(), 600.0f);
}

TEST_F(TreasureTest, SpeedingUpSpendsOnlyTheBoostersNeededAndOnlyThoseHeld) {
  StartUpgrade();
  AdvanceClockSeconds(299);  // 601 s left: two boosters finish it
  Player().AddMaterialItem(MaterialItemType::Booster, 1);
  Player().SpeedUpUpgradeTime(2);  // only one held: refused
  EXPECT_EQ(Player().BoosterNumber(), 1);
  EXPECT_FLOAT_EQ(Track().UpgradeTimeLeft(), 601.0f);

  Player().AddMaterialItem(MaterialItemType::Booster, 9);
  // Five are asked for, but 601 s needs two, so 8 of the 10 remain.
  Player().SpeedUpUpgradeTime(5);
  EXPECT_EQ(Player().BoosterNumber(), 8);
  // Boosters shorten the stored duration, here by 2 x 600, so this field may become negative;
  // UpgradeTimeLeft is the value to show.
  EXPECT_FLOAT_EQ(Track().upgradeTimeCost, 900.0f - 1200.0f);
  EXPECT_FLOAT_EQ(Track().UpgradeTimeLeft(), 0.0f);
}

TEST_F(TreasureTest, AnUpgradeFinishesAtTheFirstOncePerSecondCheckAfterItsTime) {
  StartUpgrade();
  Record({EGameEvent::eGameEvent_TreasureUpgradeFinished});
  // Moves only the wall clock, which decides whether the time is over. Frames decide when that is
  // checked.
  AdvanceClockSeconds(899.5);
  StepFrames(1, 1.0f);  // checked, but half a second is left
  EXPECT_EQ(Player().TreasureLv(), 1);

  AdvanceClockSeconds(1);
  // The clock now stands half a second past the end, but this frame brings the check timer to just
  // 0.5 s. The next half second completes it.
  StepFrames(1, 0.5f);  // no check before a second of frames has gathered
  EXPECT_EQ(Player().TreasureLv(), 1);
  StepFrames(1, 0.5f);
  EXPECT_EQ(Player().TreasureLv(), 2);
  EXPECT_THAT(events, ElementsAre("TreasureUpgradeFinished"));

  // The new level's fresh track.
  EXPECT_FALSE(Track().isUpgrading);
  EXPECT_EQ(Track().purchasedOrderCount, 0);
  // Level 2 costs 100 x 2 in the default table, so the track was loaded again for the new level.
  EXPECT_EQ(Track().orderCost, 200);
  EXPECT_EQ(Track().upgradeStartTime, DateTime::MaxValue);
}

TEST_F(TreasureTest, AnUpgradeThatRanOutWhileClosedGainsOneLevelOnly) {
  StartUpgrade();
  // Ten times the duration, which would be enough for several levels if the surplus time were
  // carried on.
  AdvanceClockSeconds(10 * 900);  // the game is closed meanwhile
  RestartPlayer();
  // Loading does not finish the upgrade; the first check while playing does. The later checks find
  // no running upgrade and leave the level at 2.
  EXPECT_TRUE(Track().isUpgrading);
  EXPECT_EQ(Player().TreasureLv(), 1);
  StepFrames(5, 1.0f);
  EXPECT_EQ(Player().TreasureLv(), 2);
  EXPECT_FALSE(Track().isUpgrading);
}

TEST_F(TreasureTest, ASavedTrackKeepsItsOddsAndCostsWhenTheTableChanges) {
  // Creates the chest from the default table, so its track exists before the table below replaces
  // it.
  Player();
  WriteTreasureTable([](int lv) {
    TreasureRow row = DefaultTreasureRow(lv);
    row.odds = {"0.1", "0.2", "0.7", "0", "0", "0", "0", "0"};
    row.orderCost = 5;
    return row;
  });
  RestartPlayer();
  EXPECT_EQ(Track().orderCost, 100);
  EXPECT_FLOAT_EQ(Track().genGradeProbablityDict.at(ItemGrade::D), 0.5f);
  // The ranges are rebuilt from the saved odds. From the new table B would span 301 to 1000.
  EXPECT_EQ(Chest().genGradeDict.at(ItemGrade::B), Range(801, 1000));
}

// The build's own table: whole odds at every level, better grades with each
// level, and an upgrade track that costs more and lasts longer.
using ShippedTreasureTableTest = TestEnv;

TEST_F(ShippedTreasureTableTest, EveryLevelShiftsTheOddsUpAndCostsMore) {
  TreasureManager chest;
  float lastMeanGrade = 0.0f;
  float lastTime = 0.0f;
  std::int64_t lastPrice = 0;
  for (int lv = 1; lv <= ConfigLoader::MaxTreasureLv; ++lv) {
    chest.LoadConfig(lv);
    EXPECT_EQ(chest.sumWeight, 1000) << "level " << lv;
    float meanGrade = 0.0f;
    // The odds-weighted average of the grade numbers, one figure that rises when weight moves to
    // better grades.
    for (const auto& [grade, p] : chest.upgradeInfo.genGradeProbablityDict) meanGrade += p * ToInt(grade);
    const TreasureUpgradeInfo& track = chest.upgradeInfo;
    // Widened before multiplying, so a high price cannot overflow an int.
    const std::int64_t price = std::int64_t{track.orderCount} * track.orderCost;
    EXPECT_GT(meanGrade, lastMeanGrade) << "level " << lv;
    EXPECT_GT(price, lastPrice) << "level " << lv;
    // Neighbouring levels may take equally long, whereas the price and the mean grade must rise
    // strictly.
    EXPECT_GE(track.upgradeTimeCost, lastTime) << "level " << lv;
    lastMeanGrade = meanGrade;
    lastPrice = price;
    lastTime = track.upgradeTimeCost;
  }
}

}  // namespace

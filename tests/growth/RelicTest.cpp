#include <gmock/gmock.h>

#include <array>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <tuple>
#include <utility>
#include <vector>

#include "TableOverrideFixture.h"
#include "battle/BattleCalculater.h"
#include "core/ConfigLoader.h"
#include "core/EventCenter.h"
#include "growth/RelicManagerSave.h"
#include "player/BaseDataManager.h"

namespace {

namespace Core = Vandrel::QM::Core;
using Core::AttributeType;
using Core::BattleBuff;
using Core::IntervalBattlebuff;
using Core::ItemGrade;
using Core::MaterialItemType;
using Core::RelicManager;
using Core::RelicObject;
using Core::RelicType;
using Vandrel::Game::Common::Callback;
using Vandrel::Game::Common::EGameEvent;
using Vandrel::Game::Common::EventCenter;
using ActionReason = PlayerManager::ActionReason;

// A hero as the relics see it: its calculater and its interval-effect operation.
struct FakeHero {
  explicit FakeHero(const Core::AttributeMap& attributes = {})
      : battleCalcer(std::make_unique<BattleCalculater>(attributes)) {}
  void OnDebuffEnable(IntervalBattlebuff debuff, float v, float duration, float interval) {
    // The call is recorded and no effect is run, so a test can check how often it came and with
    // which arguments.
    intervals.emplace_back(debuff, v, duration, interval);
  }
  std::unique_ptr<BattleCalculater> battleCalcer;
  std::vector<std::tuple<IntervalBattlebuff, float, float, float>> intervals;
};

struct FakeBattle {
  std::vector<std::unique_ptr<FakeHero>> playerCharacters;
};

class RelicTest : public TableOverrideTest {
 protected:
  RelicManager& Relics() { return *Player().relicManager; }
  // Returns the live relic, so writes through the reference are seen by the player at once. The
  // type must exist in the record, since the pointer is dereferenced without a check.
  RelicObject& Relic(RelicType type) { return *Relics().GetTargerRelic(type); }
  // Unlocked, with this effect value at every level.
  void Own(RelicType type, float value) {
    // Sets the state directly without spending debris. With nothing added per level, the effect
    // stays at the given value whatever the level. Values are percentages: 70 acts as 0.7 in the
    // tests below.
    RelicObject& relic = Relic(type);
    relic.isUnlock = true;
    relic.relicBaseValue = value;
    relic.relicBaseValuePerLevel = 0.0f;
  }
};

TEST_F(RelicTest, AFreshRecordHasOneSlotEveryRelicLockedAndThreeFreeRolls) {
  PlayerManager& pm = Player();
  // Creating the player is enough to write the file; no explicit save is needed first.
  EXPECT_TRUE(std::filesystem::exists(SaveFilePath("RelicManager")));
  EXPECT_EQ(pm.RelicNumberLimit(), 1);
  EXPECT_TRUE(pm.HasSpaceForRelicSlot());
  // All slots read as None, including the ones that are still locked.
  EXPECT_THAT(pm.EquipRelicTypes(), ::testing::Each(RelicType::None));
  EXPECT_TRUE(pm.EquippedRelics().empty());
  EXPECT_EQ(pm.RelicTodayFreeRoll(), 3);
  EXPECT_TRUE(pm.HasFreeBaseRelicRoll());

  const ConfigTable& table = ConfigLoader::RelicsDict();
  ASSERT_EQ(pm.AllRelics().size(), table.size());
  std::size_t i = 0;
  for (const ConfigRow& row : table) {
    // A fresh record lists its relics in the order of the config table, so both can be walked side
    // by side with one index.
    const RelicObject& relic = pm.AllRelics()[i++];
    EXPECT_EQ(Core::EnumText(relic.relicType), row.Key());
    EXPECT_FALSE(relic.isUnlock);
    EXPECT_EQ(relic.CurrentLevel, 0);
    EXPECT_EQ(relic.CurrentDebris, 0);
    EXPECT_EQ(relic.UpgradeCost, row.ReadList<int>("upgradeCost"));
    EXPECT_EQ(relic.ItemGrade, row.Read<ItemGrade>("bossGrade"));
  }
}

TEST_F(RelicTest, ProgressSurvivesARestart) {
  PlayerManager& pm = Player();
  // Debris is granted by hand so that the unlock can be paid. The roll further down uses one of
  // the free rolls, which accounts for two left and a count of one after the restart.
  Relic(RelicType::RelicA_1).CurrentDebris = 50;
  ASSERT_TRUE(pm.UnlockRelic(RelicType::RelicA_1));
  pm.EquipRelic(RelicType::RelicA_1, 0);
  ASSERT_FALSE(pm.RollJuniorRelic().empty());
  const Json saved = *pm.relicManager;

  PlayerManager& again = RestartPlayer();
  EXPECT_EQ(Json(*again.relicManager), saved);
  EXPECT_EQ(again.RelicTodayFreeRoll(), 2);
  EXPECT_EQ(again.RelicRollCount(), 1);
  EXPECT_EQ(again.EquippedRelics().size(), 1u);
}

// An edited or older file: costs still come from the table, missing relics
// are added, and slots beyond the three read as three.
TEST_F(RelicTest, ASavedRecordIsCompletedFromTheTable) {
  WriteSavedRecord(
      "RelicManager",
      Json::parse(
          R"({"UnlockCount":5,"EquippedRelic":[1,2,3,4],"RelicInfo":[{"RelicType":2,"CurrentLevel":3,"isUnlock":true}]})"));
  PlayerManager& pm = Player();
  // The saved count of 5 is cut to the three slots that exist, and the fourth entry in the
  // equipped list is dropped.
  EXPECT_EQ(pm.RelicNumberLimit(), 3);
  EXPECT_FALSE(pm.HasSpaceForRelicSlot());
  EXPECT_THAT(pm.EquipRelicTypes(),
              ::testing::ElementsAre(RelicType::RelicA_1, RelicType::RelicA_2, RelicType::RelicA_3));
  ASSERT_EQ(pm.AllRelics().size(), ConfigLoader::RelicsDict().size());
  EXPECT_EQ(pm.AllRelics()[0].relicType, RelicType::RelicA_2);  // the saved one keeps its place
  const RelicObject* a2 = pm.GetTargetRelic(RelicType::RelicA_2);
  EXPECT_EQ(a2->CurrentLevel, 3);
  EXPECT_EQ(a2->UnlockCost, ConfigLoader::GetRelicInfo(RelicType::RelicA_2).Int("enableCost"));
  // Only the unlocked relic of the three slots counts.
  ASSERT_EQ(pm.EquippedRelics().size(), 1u);
  EXPECT_EQ(pm.EquippedRelics()[0], a2);
  // The saved text has no daily data, and the player then starts with the full number of free
  // rolls.
  EXPECT_EQ(pm.RelicTodayFreeRoll(), 3);
}

TEST_F(RelicTest, TheRollEventComesAfterTheRollHasCounted) {
  PlayerManager& pm = Player();
  std::vector<std::int32_t> countsSeen;
  EventCenter::AddListener(EGameEvent::eGameEvent_RollRelic, Callback<>(this, EGameEvent::eGameEvent_RollRelic, [&] {
                             // The count is read inside the listener, at the moment the event is
                             // raised. Were the event sent before counting, the list would hold 0
                             // and 1. Junior and senior rolls share the same counter.
                             countsSeen.push_back(pm.RelicRollCount());
                           }));
  ASSERT_FALSE(pm.RollJuniorRelic().empty());
  pm.AddMaterialItem(MaterialItemType::SecretStoneSS, 1);
  ASSERT_FALSE(pm.RollSeniorRelic().empty());
  EXPECT_THAT(countsSeen, ::testing::ElementsAre(1, 2));
}

TEST_F(RelicTest, TheFourthJuniorRollOfADayCostsAStoneAndTheNextDayBringsThreeFreeRolls) {
  PlayerManager& pm = Player();
  Record({EGameEvent::eGameEvent_RollRelic});
  for (int i = 0; i < 3; ++i) EXPECT_FALSE(pm.RollJuniorRelic().empty());
  EXPECT_EQ(pm.RelicTodayFreeRoll(), 0);
  EXPECT_FALSE(pm.CanRollJuniorRelic());

  // Without a stone nothing is paid, rolled or counted.
  const Json before = *pm.relicManager;
  EXPECT_TRUE(pm.RollJuniorRelic().empty());
  EXPECT_TRUE(pm.RollSeniorRelic().empty());
  EXPECT_EQ(Json(*pm.relicManager), before);
  EXPECT_EQ(events.size(), 3u);

  // With the free rolls gone, a junior roll costs one SecretStoneA. A senior roll costs one
  // SecretStoneSS and has no free rolls, as its refusal above shows.
  pm.AddMaterialItem(MaterialItemType::SecretStoneA, 1);
  pm.AddMaterialItem(MaterialItemType::SecretStoneSS, 1);
  EXPECT_TRUE(pm.CanRollJuniorRelic());
  EXPECT_TRUE(pm.CanRollSeniorRelic());
  EXPECT_FALSE(pm.RollJuniorRelic().empty());
  EXPECT_FALSE(pm.RollSeniorRelic().empty());
  EXPECT_EQ(pm.SecretStoneANumber(), 0);
  EXPECT_EQ(pm.SecretStoneSSNumber(), 0);
  EXPECT_EQ(pm.RelicRollCount(), 5);
  EXPECT_EQ(events.size(), 5u);

  // One second past midnight is enough: the allowance depends on the calendar day and not on
  // elapsed hours.
  SetLocalTime(2026, 1, 6, 0, 0, 1);
  EXPECT_EQ(pm.RelicTodayFreeRoll(), 3);
  // The getter already answers for the new day, while the stored value is renewed by this call.
  // That is why the field itself is checked next.
  pm.CheckRelicDailyData();
  EXPECT_EQ(pm.relicManager->TodayRelicInfo->FreeRoll, 3);
  // Both stones are spent, so this roll can only succeed as a free one.
  EXPECT_FALSE(pm.RollJuniorRelic().empty());
  EXPECT_EQ(pm.RelicTodayFreeRoll(), 2);
}

TEST_F(RelicTest, TheDebrisOfARollIsCreditedToTheRelicsItNames) {
  PlayerManager& pm = Player();
  const auto result = pm.RollSeniorRelic();  // no stone: nothing
  ASSERT_TRUE(result.empty());
  pm.AddMaterialItem(MaterialItemType::SecretStoneSS, 1);
  const auto rolled = pm.RollSeniorRelic();
  ASSERT_FALSE(rolled.empty());
  std::map<RelicType, int> received;
  for (const auto& [type, grade, count] : rolled) {
    EXPECT_EQ(grade, pm.GetTargetRelic(type)->ItemGrade);
    EXPECT_THAT(grade, ::testing::AnyOf(ItemGrade::SSR, ItemGrade::UR, ItemGrade::SS));
    // A result may name the same relic in more than one entry, so the counts are added up per
    // relic before comparing.
    received[type] += count;
  }
  for (const RelicObject& relic : pm.AllRelics()) {
    // Looking up a relic that was not rolled creates a zero, so this also proves that the others
    // received nothing. A roll raises the spendable debris and the running total by the same
    // amount.
    EXPECT_EQ(relic.CurrentDebris, received[relic.relicType]);
    EXPECT_EQ(relic.AccumulateDebris, received[relic.relicType]);
  }
}

// Grade weights of 100 with rates 40 and 10: one entry 2/3 of the time, two
// 4/15, three to five 1/45 each; and never one (grade, count) pair twice.
TEST_F(RelicTest, RollCountsFollowTheGradeWeightsAndTheDoubleAndTripleRates) {
  RelicManager& relics = Relics();
  // The grade weights add up to 100 and the two rates bring the total to 150. One entry therefore
  // has 100/150, two have 40/150, and the remaining 10/150 is split evenly over three, four and
  // five.
  const std::vector<RelicManager::GradeWeight> weights{
      {ItemGrade::A, 50.0f}, {ItemGrade::S, 30.0f}, {ItemGrade::SS, 20.0f}};
  constexpr int rolls = 45000;
  std::array<int, 7> byCount{};
  int repeatedPairs = 0;
  for (int i = 0; i < rolls; ++i) {
    const auto result = relics.RollRelic(weights, 40.0f, 10.0f);
    // Index 6 collects results of six or more entries, so the array cannot be overrun and such
    // results still show up in the check below.
    ++byCount[std::min<std::size_t>(result.size(), 6)];
    std::set<std::pair<ItemGrade, int>> pairs;
    for (const auto& [type, grade, count] : result) pairs.emplace(grade, count);
    // The set swallows a repeated pair, so a smaller set reveals a repetition inside one roll.
    if (pairs.size() != result.size()) ++repeatedPairs;
  }
  EXPECT_EQ(repeatedPairs, 0);
  EXPECT_EQ(byCount[0] + byCount[6], 0);
  // Over 45000 rolls the standard deviation of this share is about 0.002, so the margin leaves
  // room for chance while still catching a wrong weight.
  EXPECT_NEAR(byCount[1] / double(rolls), 2.0 / 3.0, 0.015);
  EXPECT_NEAR(byCount[2] / double(rolls), 4.0 / 15.0, 0.015);
  for (std::size_t n = 3; n <= 5; ++n) EXPECT_NEAR(byCount[n] / double(rolls), 1.0 / 45.0, 0.005) << n;
  // A roll counts once, however many entries it returns.
  EXPECT_EQ(relics.DrawCount, rolls);
}

TEST_F(RelicTest, ARelicThatHasAllItsDebrisIsAlmostNeverChosen) {
  RelicObject open(RelicType::RelicUR_1);
  open.ItemGrade = ItemGrade::UR;
  open.DebrisWeight = 5.0f;
  open.UpgradeSumcost = 1'000'000'000;
  RelicObject capped(RelicType::RelicUR_2);
  capped.ItemGrade = ItemGrade::UR;
  capped.DebrisWeight = 5.0f;
  capped.UpgradeSumcost = 100;
  // The accumulated debris equals the total upgrade cost, so this relic needs no more. Its weight
  // falls from 5 to 0.001 instead of zero, which keeps it barely possible and makes the grade's
  // sum 5.001.
  capped.AccumulateDebris = 100;
  RelicManager relics;
  relics.Relics = {open, capped};
  EXPECT_FLOAT_EQ(relics.GetGradeWeight(ItemGrade::UR).second, 5.001f);

  const std::array entries{RelicManager::RollEntry{ItemGrade::UR, 5.001f, 1}};
  constexpr int picks = 300000;  // 0.001 / 5.001 of them is 60
  int cappedPicks = 0;
  for (int i = 0; i < picks; ++i) {
    if (relics.RollOneRelic(entries).second->relicType == RelicType::RelicUR_2) ++cappedPicks;
  }
  // The expected 60 picks have a standard deviation of just under 8, so both bounds lie about four
  // deviations away. The lower bound also shows that the relic is not excluded entirely.
  EXPECT_GT(cappedPicks, 30);
  EXPECT_LT(cappedPicks, 95);
}

TEST_F(RelicTest, DebrisUnlocksARelicAndThenPaysEachLevel) {
  PlayerManager& pm = Player();
  RelicObject& relic = Relic(RelicType::RelicA_1);
  relic.UnlockCost = 10;
  relic.CurrentDebris = 9;
  EXPECT_FALSE(pm.CheckUnlockRelicCondition(RelicType::RelicA_1));
  EXPECT_FALSE(pm.UnlockRelic(RelicType::RelicA_1));
  EXPECT_FALSE(pm.UpgradgeRelic(RelicType::RelicA_1));  // locked
  EXPECT_EQ(relic.CurrentDebris, 9);

  // Now 11 debris against a cost of 10: the unlock takes exactly its cost and leaves 1, and it
  // does not raise the level.
  relic.CurrentDebris += 2;
  EXPECT_TRUE(pm.UnlockRelic(RelicType::RelicA_1));
  EXPECT_TRUE(relic.isUnlock);
  EXPECT_EQ(relic.CurrentDebris, 1);
  EXPECT_EQ(relic.CurrentLevel, 0);
  EXPECT_FALSE(pm.UnlockRelic(RelicType::RelicA_1));

  int spent = 0;
  // UpgradeCost is indexed by the current level, so entry 0 pays for the step from level 0 to 1
  // and the last entry used is maxLevel - 1.
  for (int level = 0; level < relic.maxLevel; ++level) spent += relic.UpgradeCost[static_cast<std::size_t>(level)];
  relic.CurrentDebris = spent - 1;
  // Upgrades until one is refused. Being one debris short in total, the loop must stop one level
  // below the top with the last cost minus one left over.
  while (pm.UpgradgeRelic(RelicType::RelicA_1)) {
  }
  EXPECT_EQ(relic.CurrentLevel, relic.maxLevel - 1);  // one debris short of the top
  relic.CurrentDebris += 1;
  EXPECT_TRUE(pm.CheckUngradeRelicCondition(RelicType::RelicA_1));
  EXPECT_TRUE(pm.UpgradgeRelic(RelicType::RelicA_1));
  EXPECT_EQ(relic.CurrentDebris, 0);
  relic.CurrentDebris = 1000;
  EXPECT_FALSE(pm.UpgradgeRelic(RelicType::RelicA_1));  // at the top
  EXPECT_EQ(relic.CurrentLevel, relic.maxLevel);
  EXPECT_FLOAT_EQ(relic.CurrentRelicValue(),
                  relic.relicBaseValue + relic.relicBaseValuePerLevel * static_cast<float>(relic.maxLevel));
}

TEST_F(RelicTest, EquippingNeedsAnUnlockedRelicAndAnUnlockedSlot) {
  PlayerManager& pm = Player();
  Own(RelicType::RelicA_1, 10.0f);
  Own(RelicType::RelicS_2, 20.0f);
  Record({EGameEvent::eGameEvent_EquipChange});

  // Refused calls are judged by their traces: the slots must stay empty and no change event may be
  // raised. The slot numbers -1 and 3 lie just outside the valid range of 0 to 2.
  pm.EquipRelic(RelicType::RelicA_1, 1);  // slot 1 is locked
  pm.EquipRelic(RelicType::RelicA_3, 0);  // the relic is locked
  pm.EquipRelic(RelicType::RelicA_1, -1);
  pm.EquipRelic(RelicType::RelicA_1, 3);
  pm.DisAttachRelic(0);  // empty already
  EXPECT_THAT(pm.EquipRelicTypes(), ::testing::Each(RelicType::None));
  EXPECT_TRUE(events.empty());

  pm.EquipRelic(RelicType::RelicA_1, 0);
  EXPECT_EQ(events.size(), 1u);
  // Goes through the manager, which opens a slot without the level and gems that the player's own
  // method demands.
  ASSERT_TRUE(pm.relicManager->UnlockRelicSlot());
  pm.EquipRelic(RelicType::RelicS_2, 1);
  EXPECT_THAT(pm.EquippedRelics(),
              ::testing::ElementsAre(pm.GetTargetRelic(RelicType::RelicA_1), pm.GetTargetRelic(RelicType::RelicS_2)));
  pm.DisAttachRelic(0);
  // Removing a relic empties its slot without moving the others up, so RelicS_2 keeps slot 1.
  EXPECT_THAT(pm.EquipRelicTypes(), ::testing::ElementsAre(RelicType::None, RelicType::RelicS_2, RelicType::None));
  EXPECT_EQ(events.size(), 3u);
}

TEST_F(RelicTest, SlotsAreBoughtInOrderWithLevelAndGems) {
  struct Case {
    int level;
    int gems;
    int slots;
    ActionReason reason;
    // Holds the gem price, except when the level is too low; then it is the level that is needed.
    int price;
  };
  const Case cases[] = {
      {65, 1000, 1, ActionReason::NotEnoughLevel, 70}, {75, 300, 1, ActionReason::NotEnoughResource, 400},
      {75, 400, 1, ActionReason::Success, 400},        {79, 5000, 2, ActionReason::NotEnoughLevel, 80},
      {85, 800, 2, ActionReason::Success, 800},        {100, 5000, 3, ActionReason::NotEnoughResource, 0},
  };
  PlayerManager& pm = Player();
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "level " << c.level << ", " << c.slots << " slots");
    // Level, gems and slot count are set anew for each row, so the rows do not depend on one
    // another.
    pm.baseDataManager->playerLv = c.level;
    pm.baseDataManager->gemNum = c.gems;
    pm.relicManager->UnlockedSlotNumber = c.slots;
    EXPECT_EQ(pm.CanAddRelicSlot(), std::make_pair(c.reason, c.price));
    const bool bought = c.reason == ActionReason::Success;
    EXPECT_EQ(pm.UnlockRelicSlot(), bought);
    EXPECT_EQ(pm.RelicNumberLimit(), c.slots + (bought ? 1 : 0));
    EXPECT_EQ(pm.GemNumber(), c.gems - (bought ? c.price : 0));
  }
}

TEST_F(RelicTest, TheDodgeRelicRaisesTheDodgeCap) {
  PlayerManager& pm = Player();
  // The raw chance of 0.9 lies above both caps, so DodgeChance() always returns the cap itself.
  // The object is built once and yet follows later equipping, because the cap is looked up on each
  // call.
  const Core::CharacterAttributes team(Core::AttributeMap{{AttributeType::DodgeChance, 0.9f}});
  EXPECT_FLOAT_EQ(pm.GetModifiedDodgeChanceLimit(), 0.6f);
  Own(RelicType::RelicSSR_4, 70.0f);
  EXPECT_FLOAT_EQ(pm.GetModifiedDodgeChanceLimit(), 0.6f);  // not equipped yet
  pm.EquipRelic(RelicType::RelicSSR_4, 0);
  EXPECT_FLOAT_EQ(pm.GetModifiedDodgeChanceLimit(), 0.7f);
  EXPECT_FLOAT_EQ(team.DodgeChance(), 0.7f);
  pm.DisAttachRelic(0);
  EXPECT_FLOAT_EQ(pm.GetModifiedDodgeChanceLimit(), 0.6f);
  EXPECT_FLOAT_EQ(team.DodgeChance(), 0.6f);
}

TEST_F(RelicTest, EveryHeroOfTheTeamReceivesEachEquippedRelicsEffect) {
  PlayerManager& pm = Player();
  pm.relicManager->UnlockedSlotNumber = 3;
  Own(RelicType::RelicA_1, 10.0f);
  Own(RelicType::RelicUR_1, 2.0f);
  Own(RelicType::RelicSSR_4, 70.0f);
  Own(RelicType::RelicSS_3, 15.0f);  // unlocked but in no slot
  pm.EquipRelic(RelicType::RelicA_1, 0);
  pm.EquipRelic(RelicType::RelicUR_1, 1);
  pm.EquipRelic(RelicType::RelicSSR_4, 2);

  FakeBattle battle;
  for (int i = 0; i < 3; ++i) {
    battle.playerCharacters.push_back(
        std::make_unique<FakeHero>(Core::AttributeMap{{AttributeType::DodgeChance, 0.9f}}));
  }
  pm.RelicEffectInBattle(battle);

  for (const auto& hero : battle.playerCharacters) {
    const BattleCalculater& calc = *hero->battleCalcer;
    // The fallback of -1 makes a buff that was never set fail clearly, since no relic value here
    // is negative.
    EXPECT_FLOAT_EQ(calc.battleBuffs[BattleBuff::Relic_IgnoreCrit].value_or(-1.0f), 0.1f);
    EXPECT_FLOAT_EQ(calc.battleBuffs[BattleBuff::Relic_UnlockDodgeLimit].value_or(-1.0f), 0.7f);
    EXPECT_FALSE(calc.battleBuffTimers[BattleBuff::Relic_IgnoreCrit].timed);  // the whole battle
    EXPECT_FLOAT_EQ(calc.DodgeChance(), 0.7f);
    EXPECT_FALSE(calc.IsBuffActive(BattleBuff::Relic_AttackCurse));
    // Of the three equipped relics, one works through a repeating effect and the other two set
    // buffs, so each hero gets exactly one such call. Its value of 2 arrives as 0.02.
    ASSERT_EQ(hero->intervals.size(), 1u);
    const auto [debuff, v, duration, interval] = hero->intervals[0];
    EXPECT_EQ(debuff, IntervalBattlebuff::AutoRecover);
    EXPECT_FLOAT_EQ(v, 0.02f);
    EXPECT_FLOAT_EQ(duration, 10000.0f);
    EXPECT_FLOAT_EQ(interval, 1.0f);
  }
}

// The relic's value is the trigger chance; the bonus and its timing are the battle's.
TEST_F(RelicTest, TheWarmBloodRelicRaisesAttackByAFifthForThreeSecondsThenLocks) {
  PlayerManager& pm = Player();
  // A value of 100 makes the trigger certain, and the hero's crit chance of 1.0 makes each hit
  // critical, so the test involves no luck.
  Own(RelicType::RelicSS_2, 100.0f);
  pm.EquipRelic(RelicType::RelicSS_2, 0);
  FakeBattle battle;
  battle.playerCharacters.push_back(std::make_unique<FakeHero>(
      Core::AttributeMap{{AttributeType::Attack, 100.0f}, {AttributeType::CritChance, 1.0f}}));
  pm.RelicEffectInBattle(battle);
  BattleCalculater& attacker = *battle.playerCharacters[0]->battleCalcer;
  BattleCalculater defender(Core::AttributeMap{{AttributeType::Health, 1000.0f}});
  const auto crit = [&] {
    DamageInfo hit;
    hit.DamageValue = 10.0f;
    TriggeredAbilityList tbas;
    // Computing the attack is what triggers the relic. The damage result is ignored, and the
    // effect is read from the attacker's own Attack() afterwards.
    attacker.GetFinalAttackValue(hit, defender, 1.0f, tbas);
  };
  const auto advance = [&](int steps) {
    for (int i = 0; i < steps; ++i) attacker.Update(0.1f);
  };

  crit();
  EXPECT_FLOAT_EQ(attacker.Attack(), 120.0f);
  // Forty steps of 0.1 are four seconds, past the three-second bonus but still within the lock, so
  // the next crit changes nothing. Another ten seconds later the lock is over and the bonus
  // returns.
  advance(40);
  EXPECT_FLOAT_EQ(attacker.Attack(), 100.0f);
  crit();  // locked
  EXPECT_FLOAT_EQ(attacker.Attack(), 100.0f);
  advance(100);
  crit();
  EXPECT_FLOAT_EQ(attacker.Attack(), 120.0f);
}

}  // namespace

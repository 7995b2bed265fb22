/*
 * Checks guard mode: a weekly run of 50 levels in which wins pay rewards and offer buffs that add
 * up over the run. A GuardModeLevelPassed broadcast wins a level, and an offer of three buffs then
 * stays pending until one is chosen for that level. Two levels are kept side by side: the run's
 * current one, which a re-challenge sets back to 0, and the week's, which it leaves alone so that
 * nothing is paid twice. A new week clears both, and it begins with the first GuardModeNeedCheck
 * after the old week's end.
 */
#include "ModesFixture.h"
#include "core/EventCenter.h"
#include "core/GameUtil.h"
#include "core/ItemHelper.h"
#include "core/Json.h"
#include "modes/GuardModeManagerSave.h"
#include "player/BaseDataManager.h"

using namespace Vandrel::QM::Core;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Vandrel::Game::Common::EGameEvent;
using Vandrel::Game::Common::EventCenter;

namespace {

class GuardModeTest : public ModesTest {
 protected:
  GuardModeManager& Guard() { return *Player().guardModeManager; }
  void WinLevel() {
    Player();
    EventCenter::Broadcast(EGameEvent::eGameEvent_GuardModeLevelPassed);
  }
  // Wins the next level and takes the first buff of each offer it brings.
  void WinLevelChoosingBuffs() {
    WinLevel();
    // Levels that are multiples of 5 bring a second offer once the first is taken, so one choice
    // is not enough.
    while (!Player().CurGuardModeBuffs().empty()) {
      // A failed ASSERT leaves this helper and not the test that called it, but it does end the
      // loop, which could otherwise spin on an offer that never goes away.
      ASSERT_TRUE(Player().ChooseGuardModeBuff(0, Player().GuardModeCurLevelID()));
    }
  }
};

bool IsBasic(const GuardBuffInfo& buff) { return !ItemHelper::IsSpecialAttribute(buff.AttributeType); }

TEST(GuardWeekTest, AWeekRunsFromMondayMidnightToTheNextMonday) {
  const DateTime monday(2026, 1, 5, 0, 0, 0, DateTimeKind::Local);
  struct Case {
    DateTime when;
    bool sameWeek;
  };
  // The end is exclusive: 23:59:59 on Sunday is in, 00:00 on Monday is out. A moment before the
  // start counts as the same week, so a clock set back does not end it.
  const Case cases[] = {
      {DateTime(2026, 1, 5, 0, 0, 0, DateTimeKind::Local), true},
      {DateTime(2026, 1, 8, 12, 0, 0, DateTimeKind::Local), true},
      {DateTime(2026, 1, 11, 23, 59, 59, DateTimeKind::Local), true},  // Sunday ends the week
      {DateTime(2026, 1, 12, 0, 0, 0, DateTimeKind::Local), false},
      {DateTime(2026, 1, 20, 9, 0, 0, DateTimeKind::Local), false},
      {DateTime(2026, 1, 1, 9, 0, 0, DateTimeKind::Local), true},  // before the start
  };
  for (const Case& c : cases)
    EXPECT_EQ(GuardModeManager::IsInSameWeek(monday, c.when), c.sameWeek) << c.when.ToString();
}

TEST_F(GuardModeTest, AWeekStartedUnderAClockAheadEndsOnTimeOnceTheClockIsPutRight) {
  SetLocalTime(2026, 3, 4, 10, 0, 0);  // the clock a few weeks ahead
  PlayerManager& player = Player();
  for (int i = 0; i < 3; ++i) WinLevelChoosingBuffs();

  SetLocalTime(2026, 1, 7, 10, 0, 0);  // put right: a Wednesday
  TimeSpan left;
  // The week was started in March and now lies ahead of the clock. The check must keep the three
  // levels won but move the end to the coming Monday: from Wednesday 10:00 to Monday 00:00 is 4
  // days and 14 hours.
  EXPECT_FALSE(player.GuardModeNeedCheck(left));
  EXPECT_EQ(left, TimeSpan(4, 14, 0, 0)) << "the week ends on Monday, not on the date the clock was ahead";
  EXPECT_EQ(player.GuardModeCurLevelID(), 3);

  SetLocalTime(2026, 1, 12, 0, 0, 0);
  EXPECT_TRUE(player.GuardModeNeedCheck(left));
  EXPECT_EQ(player.GuardModeCurLevelID(), 0);
}

TEST_F(GuardModeTest, TheFirstCheckAfterSundayMidnightStartsANewWeek) {
  SetLocalTime(2026, 1, 7, 10, 0, 0);  // a Wednesday
  PlayerManager& player = Player();
  EXPECT_EQ(Guard().modeStartTime, DateTime(2026, 1, 5, 0, 0, 0, DateTimeKind::Local));
  EXPECT_EQ(Guard().modeEndTime, DateTime(2026, 1, 12, 0, 0, 0, DateTimeKind::Local));
  // Enough wins for buffs of both kinds, with special ones at levels 5, 10 and 15, so that the
  // reset below has something to clear.
  for (int i = 0; i < 17; ++i) WinLevelChoosingBuffs();
  ASSERT_EQ(player.GuardModeCurLevelID(), 17);

  SetLocalTime(2026, 1, 11, 23, 59, 0);
  TimeSpan left;
  EXPECT_FALSE(player.GuardModeNeedCheck(left));
  EXPECT_EQ(left, TimeSpan(0, 1, 0));
  EXPECT_EQ(player.GuardModeCurLevelID(), 17);

  AdvanceClockSeconds(60);
  Record({EGameEvent::eGameEvent_UpdateGuardModeInfo});
  // The check does the reset itself and reports it by returning true with no time left. The
  // starting level is open again too, to be taken at the new week's first challenge.
  EXPECT_TRUE(player.GuardModeNeedCheck(left));
  EXPECT_EQ(left, TimeSpan::Zero);
  EXPECT_EQ(player.GuardModeCurLevelID(), 0);
  EXPECT_EQ(player.GuardModeCurWeekLevelID(), 0);
  EXPECT_FALSE(player.IsGetGuardModeLevelReward(1));
  EXPECT_THAT(player.GetGuardModeBasicAllAttributes(), IsEmpty());
  EXPECT_THAT(player.GetGuardModeSpecialAllAttributes(), IsEmpty());
  EXPECT_FALSE(Guard().isSetStartChallengePlayerLv);
  EXPECT_EQ(Guard().modeStartTime, DateTime(2026, 1, 12, 0, 0, 0, DateTimeKind::Local));
  EXPECT_THAT(events, ElementsAre("UpdateGuardModeInfo"));
}

TEST_F(GuardModeTest, WinningLevelFiveOffersABasicThenASpecialBuffBothKeptUnderFive) {
  PlayerManager& player = Player();
  for (int i = 0; i < 4; ++i) WinLevelChoosingBuffs();
  // Recording starts after four wins, so the list below holds the events of level 5 alone.
  Record({EGameEvent::eGameEvent_GuardModeShowChangeBuff, EGameEvent::eGameEvent_UpdateGuardModeInfo});

  WinLevel();
  ASSERT_EQ(player.CurGuardModeBuffs().size(), 3u);
  EXPECT_TRUE(IsBasic(player.CurGuardModeBuffs()[0]));
  // Copied by value, since choosing a buff replaces the offer it came from.
  const GuardBuffInfo basic = player.CurGuardModeBuffs()[1];
  ASSERT_TRUE(player.ChooseGuardModeBuff(1, 5));
  ASSERT_EQ(player.CurGuardModeBuffs().size(), 3u);
  EXPECT_FALSE(IsBasic(player.CurGuardModeBuffs()[0]));
  const GuardBuffInfo special = player.CurGuardModeBuffs()[2];
  ASSERT_TRUE(player.ChooseGuardModeBuff(2, 5));

  EXPECT_THAT(player.CurGuardModeBuffs(), IsEmpty());
  EXPECT_EQ(Guard().addBasicAttributes.at(5), (AttributeMap{{basic.AttributeType, basic.AttributeNum}}));
  EXPECT_EQ(Guard().addSpecialAttributes.at(5), (AttributeMap{{special.AttributeType, special.AttributeNum}}));
  // The win announces the basic offer, the first choice brings the special one, and the second
  // choice has no further offer to show, hence the lone update at the end.
  EXPECT_THAT(events, ElementsAre("GuardModeShowChangeBuff:3", "UpdateGuardModeInfo", "GuardModeShowChangeBuff:3",
                                  "UpdateGuardModeInfo", "UpdateGuardModeInfo"));
}

TEST_F(GuardModeTest, ChoosingGuardsItsIndexAndTheLevel) {
  PlayerManager& player = Player();
  WinLevel();
  const std::vector<GuardBuffInfo> offer = player.CurGuardModeBuffs();
  // Level 1 is the one just won. Indexes 3 and -1 miss the three buffs on either side, and levels
  // 2 and 0 are not the level of the offer.
  for (const auto& [index, level] : {std::pair{3, 1}, {-1, 1}, {0, 2}, {0, 0}}) {
    EXPECT_FALSE(player.ChooseGuardModeBuff(index, level)) << index << " " << level;
  }
  EXPECT_EQ(player.CurGuardModeBuffs(), offer);
  EXPECT_TRUE(Guard().addBasicAttributes.empty());
  // No offer at all before the first win, not even at the multiple of 5 that is 0.
  player.GuardModeReChallenge();
  EXPECT_FALSE(player.ChooseGuardModeBuff(0, 0));
  EXPECT_THAT(player.CurGuardModeBuffs(), IsEmpty());
}

TEST_F(GuardModeTest, AReRollCostsTenGemsOncePerOfferAndNeedsAnOffer) {
  PlayerManager& player = Player();
  Record({EGameEvent::eGameEvent_GuardModeShowChangeBuff});
  EXPECT_FALSE(player.RefreshGuardModeBuff());  // nothing pending
  EXPECT_THAT(events, IsEmpty());

  WinLevel();
  EXPECT_TRUE(player.GuardModeCanRefreshBuff());
  const std::vector<GuardBuffInfo> offer = player.CurGuardModeBuffs();
  player.AddMaterialItem(MaterialItemType::Gem, 9);
  EXPECT_FALSE(player.RefreshGuardModeBuff());  // too few gems: announced unchanged
  EXPECT_EQ(player.CurGuardModeBuffs(), offer);
  EXPECT_EQ(player.GemNumber(), 9);
  EXPECT_TRUE(player.GuardModeCanRefreshBuff());

  // Now 9 + 11 = 20 gems, so one re-roll leaves 10. That would pay for another, which means the
  // refusal that follows is due to the offer and not to the price.
  player.AddMaterialItem(MaterialItemType::Gem, 11);
  EXPECT_TRUE(player.RefreshGuardModeBuff());
  EXPECT_EQ(player.GemNumber(), 10);
  EXPECT_FALSE(player.GuardModeCanRefreshBuff());
  EXPECT_TRUE(IsBasic(player.CurGuardModeBuffs()[0]));
  EXPECT_FALSE(player.RefreshGuardModeBuff());  // once per offer
  EXPECT_EQ(player.GemNumber(), 10);
  // The three announcements are the win, the attempt with too few gems and the paid re-roll. The
  // attempts with nothing pending and after the re-roll stay silent.
  EXPECT_THAT(events,
              ElementsAre("GuardModeShowChangeBuff:3", "GuardModeShowChangeBuff:3", "GuardModeShowChangeBuff:3"));
}

TEST_F(GuardModeTest, ReChallengingPaysNothingAgainButStillOffersABuff) {
  PlayerManager& player = Player();
  const RewardItemList weekly = player.GetGuardModeWeeklyRewards(1);
  ASSERT_TRUE(player.GetGuardModeCurLevelRewards().has_value());
  EXPECT_EQ(player.GetGuardModeCurLevelRewards()->rewardItems.size(), weekly.rewardItems.size());
  const int coins = player.CoinNumber();
  WinLevelChoosingBuffs();
  WinLevelChoosingBuffs();
  const int paidCoins = player.CoinNumber();
  EXPECT_GT(paidCoins, coins);
  EXPECT_THAT(player.GetGuardModeBasicAllAttributes(), ::testing::Not(IsEmpty()));

  player.GuardModeReChallenge();
  EXPECT_EQ(player.GuardModeCurLevelID(), 0);
  EXPECT_EQ(player.GuardModeCurWeekLevelID(), 2);
  EXPECT_THAT(player.GetGuardModeBasicAllAttributes(), IsEmpty());
  // Level 1 was already paid this week, so its rewards are absent altogether, not an empty list.
  EXPECT_FALSE(player.GetGuardModeCurLevelRewards().has_value());

  WinLevel();
  EXPECT_EQ(player.CoinNumber(), paidCoins);
  EXPECT_EQ(player.GuardModeCurLevelID(), 1);
  EXPECT_EQ(player.CurGuardModeBuffs().size(), 3u);
  EXPECT_EQ(Guard().getRewardLevels, (std::vector<std::int32_t>{1, 2}));
}

TEST_F(GuardModeTest, MonstersAreHalfwayFromTheWeeksStartingLevelToTheCurrentOne) {
  PlayerManager& player = Player();
  player.baseDataManager->playerLv = 30;
  // Asking for the team is what fixes the week's starting level, so it has to happen while the
  // player is still at 30.
  EXPECT_EQ(player.GuardModeLevelMonstersAttributes().size(), 8u);
  EXPECT_EQ(player.GetStartChallengePlayerLv(), 30);
  player.baseDataManager->playerLv = 41;
  // Halfway from 30 to 41 is 35.5, and the half is dropped.
  EXPECT_EQ(Guard().MonsterLevel(41), 35);
  player.GuardModeLevelMonstersAttributes();
  EXPECT_EQ(player.GetStartChallengePlayerLv(), 30);  // taken once a week
}

TEST_F(GuardModeTest, FreeRollsAreRarityAOneTimeInTenPaidOnesThreeInTen) {
  Player();
  const std::pair<bool, double> cases[] = {{false, 0.10}, {true, 0.30}};
  for (const auto& [paid, shareOfA] : cases) {
    int rolls = 0;
    int rarityA = 0;
    for (int i = 0; i < 4000; ++i) {
      // Each paid offer is funded with exactly its own price, so the zero balance after the loop
      // shows that the roll itself charges costGem. Free rolls must work with no gems at all.
      Player().AddMaterialItem(MaterialItemType::Gem, paid ? GuardModeManager::costGem : 0);
      const auto offer = i % 2 == 0 ? Guard().GetRandomBasicAttributes(paid, *Player().baseDataManager)
                                    : Guard().GetRandomSpecialAttributes(paid, *Player().baseDataManager);
      ASSERT_TRUE(offer.has_value());
      for (const GuardBuffInfo& buff : *offer) {
        ++rolls;
        rarityA += buff.ItemGradeType == ItemGrade::A ? 1 : 0;
        const int a = ToInt(buff.ItemGradeType) - 1;
        ASSERT_GE(a, 0);
        ASSERT_LE(a, 3);
        // A buff's value is its grade number, 1 to 4, times a step set by the attribute. Crit
        // damage is special but shares the basic step of 0.04, so grade number 3 gives 0.12 there
        // and 0.03 for an attribute on the 0.01 step.
        const float step = buff.AttributeType == AttributeType::CritDamage || IsBasic(buff) ? 0.04f
                           : buff.AttributeType == AttributeType::DamageRebound             ? 0.02f
                                                                                            : 0.01f;
        EXPECT_NEAR(buff.AttributeNum, step * static_cast<float>(a + 1), 1e-6f);
      }
    }
    // With three buffs an offer, 4000 offers give 12,000 rolls. The standard error at a share of
    // 0.30 is then about 0.004, so the margin covers more than three of them. A much shorter loop
    // would make this check fail by chance.
    EXPECT_NEAR(static_cast<double>(rarityA) / rolls, shareOfA, 0.015) << (paid ? "paid" : "free");
    EXPECT_EQ(Player().GemNumber(), 0);
  }
}

TEST_F(GuardModeTest, TheTotalsSumEveryChosenBuffOfTheRun) {
  Guard().levelID = 10;
  // The maps are filled directly because real offers are random. Buffs of one type from different
  // levels add up, 0.04 + 0.12 = 0.16, so three basic entries end in two totals.
  Guard().addBasicAttributes = {{1, {{AttributeType::Attack, 0.04f}}},
                                {2, {{AttributeType::Attack, 0.12f}}},
                                {3, {{AttributeType::Health, 0.08f}}}};
  Guard().addSpecialAttributes = {{5, {{AttributeType::CritChance, 0.02f}}},
                                  {10, {{AttributeType::CritChance, 0.03f}}}};
  const AttributeMap basic = Player().GetGuardModeBasicAllAttributes();
  EXPECT_FLOAT_EQ(basic.at(AttributeType::Attack), 0.16f);
  EXPECT_FLOAT_EQ(basic.at(AttributeType::Health), 0.08f);
  EXPECT_EQ(basic.size(), 2u);
  const AttributeMap special = Player().GetGuardModeSpecialAllAttributes();
  EXPECT_FLOAT_EQ(special.at(AttributeType::CritChance), 0.05f);
  EXPECT_EQ(special.size(), 1u);
}

TEST_F(GuardModeTest, AfterTheFiftiethLevelNoOfferRewardOrTeamRemains) {
  PlayerManager& player = Player();
  // One win short of the end. Level 50 is a multiple of 5 and still brings no offer, since there
  // is no later level for a buff to help in.
  Guard().levelID = 49;
  WinLevel();
  EXPECT_EQ(player.GuardModeCurLevelID(), 50);
  EXPECT_EQ(player.GuardModeCurWeekLevelID(), 50);
  EXPECT_THAT(player.CurGuardModeBuffs(), IsEmpty());
  EXPECT_FALSE(player.GetGuardModeCurLevelRewards().has_value());
  EXPECT_THAT(player.GuardModeLevelMonstersAttributes(), IsEmpty());

  const int coins = player.CoinNumber();
  WinLevel();  // not offered by the screen; harmless
  EXPECT_TRUE(Guard().isAllLevelPassed);
  EXPECT_EQ(player.GuardModeCurLevelID(), 50);
  EXPECT_EQ(player.CoinNumber(), coins);
}

TEST_F(GuardModeTest, TheRunSurvivesARestart) {
  for (int i = 0; i < 5; ++i) WinLevelChoosingBuffs();
  WinLevel();  // level 6 with its offer pending
  // A copy, not a reference, so that it keeps the old values whatever the restart does to the
  // manager.
  const GuardModeManager before = Guard();
  const Json saved = before;
  // JSON object keys are strings, so level 5 is written as "5" and has to come back as a number
  // for the maps to compare equal below.
  EXPECT_TRUE(saved["addBasics"].contains("5"));
  EXPECT_EQ(saved["curGuardBuffInfos"].size(), 3u);

  const GuardModeManager& after = *RestartPlayer().guardModeManager;
  EXPECT_EQ(after.levelID, 6);
  EXPECT_EQ(after.addBasicAttributes, before.addBasicAttributes);
  EXPECT_EQ(after.addSpecialAttributes, before.addSpecialAttributes);
  EXPECT_EQ(after.curGuardBuffInfos, before.curGuardBuffInfos);
  EXPECT_EQ(after.getRewardLevels, before.getRewardLevels);
  EXPECT_EQ(after.modeStartTime, before.modeStartTime);
  EXPECT_EQ(after.startChallengePlayerLv, before.startChallengePlayerLv);

  // An empty run writes null where nothing was chosen or offered.
  const Json fresh = GuardModeManager::Default();
  EXPECT_TRUE(fresh["addBasics"].is_null());
  EXPECT_TRUE(fresh["curGuardBuffInfos"].is_null());
}

// A new week leaves the starting level unset (0) until the week's first
// challenge; a save made before that reads back as it was written.
TEST_F(GuardModeTest, ANewWeekNotYetChallengedSurvivesARestart) {
  WinLevelChoosingBuffs();
  SetLocalTime(2026, 1, 12, 9, 0, 0);
  TimeSpan left;
  ASSERT_TRUE(Player().GuardModeNeedCheck(left));
  ASSERT_FALSE(Guard().isSetStartChallengePlayerLv);
  // Comparing the written form checks every saved field at once, without naming them one by one.
  const Json before = Guard();
  const Json after = *RestartPlayer().guardModeManager;
  EXPECT_EQ(after, before);
}

}  // namespace

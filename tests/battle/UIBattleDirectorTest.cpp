/*
 * Drives the battle director step by step and checks the line-up, the start, targeting, the result
 * panel and the log of a whole fight. A test equips heroes and fills the shared rules first, then
 * calls Initialize, which builds both teams from them. Run moves the battle on by seconds, so
 * state can be checked just before and just at the moment a change is due. HeadlessBattle::Run
 * does set-up and play in one call and returns the outcome. Events are checked through counters
 * filled by listeners, which see nothing raised before they were added.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "BattleFixture.h"
#include "battle/HeadlessBattle.h"
#include "core/EventCenter.h"
#include "engine/FileUtil.h"
#include "engine/GameLog.h"
#include "support/LanguageSetting.h"

namespace {

using Vandrel::Game::Common::EGameEvent;
using Vandrel::Game::Common::EventCenter;
using Vandrel::QM::Core::AttributeType;
using Vandrel::QM::Core::BattleMode;
using Vandrel::QM::Core::ItemType;
using Vandrel::QM::Core::MaterialItemType;
using Vandrel::QM::Core::RewardItem;
using Vandrel::QM::Core::RewardItemList;

// Splits at '\n' and keeps empty lines. Text after the last '\n' is dropped: "a\nb\n" gives a and
// b, "a\nb" gives just a.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  // The condition itself finds the next '\n' and stores it in end; the loop stops when none is
  // left, and start then skips past the one found.
  for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1) {
    lines.push_back(text.substr(start, end - start));
  }
  return lines;
}

}  // namespace

class UIBattleDirectorTest : public BattleTest {
 protected:
  // Counts the raises of these events (payload-free ones).
  void Count(std::initializer_list<EGameEvent> watched) {
    // The event is captured by value because the loop variable is gone once its pass ends, while
    // the callback runs much later.
    for (const EGameEvent event : watched) {
      EventCenter::AddListener(
          Vandrel::Game::Common::UncheckedEvent{event},
          Vandrel::Game::Common::Callback<>(this, static_cast<int>(event), [this, event] { ++raised[event]; }));
    }
  }

  // Reading with [] creates a missing entry as 0, so a test can expect 0 for an event that was not
  // raised.
  std::map<EGameEvent, int> raised;
};

// --- Set-up and start -------------------------------------------------------------------

TEST_F(UIBattleDirectorTest, HeroesLineUpInClassOrderWithTheModesAdjustmentsAndStartAfterTwoSeconds) {
  // The mage is equipped first on purpose: the warrior must still come out at index 0, so the
  // order can't be that of equipping.
  Equip(Fighter(ItemType::Mage, 1000, 100));
  Equip(Fighter(ItemType::Warroir, 2000, 50, {{AttributeType::CritChance, 0.1f}}));
  rules.enemies = {Dummy()};
  rules.modifiers = {{AttributeType::Attack, 0.5f}, {AttributeType::DodgeChance, 1.0f}};
  rules.specials = {{AttributeType::DodgeChance, 0.05f}};
  rules.levelName = "7";
  // Counting has to begin before Initialize, which raises the enter event itself; the count is
  // checked below before any time has passed.
  Count({EGameEvent::eGameEvent_EnterBattle});
  director->Initialize(BattleMode::GuardMode);

  ASSERT_EQ(director->playerCharacters.size(), 2u);
  const CharacterSlotLogic& warrior = *director->playerCharacters[0];
  const CharacterSlotLogic& mage = *director->playerCharacters[1];
  EXPECT_EQ(warrior.heroAttributes.itemType, ItemType::Warroir);
  // A place is not an index: the two heroes stand at 0 and 2, and the place between them stays
  // free.
  EXPECT_EQ(warrior.place, 0);
  EXPECT_EQ(mage.place, 2);
  // The modifier is a share added to the base: 100 * (1 + 0.5) = 150.
  EXPECT_FLOAT_EQ(mage.battleCalcer->Attack(), 150.0f);
  // A modifier changes only what the hero holds; the specials also reach the fight.
  EXPECT_EQ(mage.heroAttributes.allAttributes.count(AttributeType::DodgeChance), 0u);
  EXPECT_FLOAT_EQ(warrior.heroAttributes.specialAttributes.at(AttributeType::DodgeChance), 0.05f);
  EXPECT_FLOAT_EQ(warrior.battleCalcer->DodgeChance(), 0.05f);
  EXPECT_FLOAT_EQ(warrior.battleCalcer->CritChance(), 0.1f);  // the team's sum
  EXPECT_EQ(raised[EGameEvent::eGameEvent_EnterBattle], 1);
  EXPECT_EQ(director->backgroundName, "GuardMode");

  // At 0.2 s the grid is already disabled, but attacks and the level label still wait; the next
  // 1.8 s complete the 2 s.
  Run(0.2);
  EXPECT_FALSE(director->isGridEnabled);
  EXPECT_FALSE(warrior.IsAttacking());
  EXPECT_EQ(director->levelLabel, "");
  Run(1.8);
  EXPECT_TRUE(warrior.IsAttacking());
  EXPECT_TRUE(director->enemyCharacters[0]->IsAttacking());
  EXPECT_EQ(director->levelLabel, "Level 7");
}

TEST_F(UIBattleDirectorTest, TheStartAndTheFirstNormalAttackComeOnTheirFrameAt30And120FramesASecond) {
  // With the class skill set to Never, the first damage the enemy takes from this hero is the
  // normal attack being timed.
  HeroAttributes warrior = Fighter(ItemType::Warroir, 1e6f, 10);
  SetSkill(warrior, SkillType::NormalAttack, 1.0f);
  SetSkill(warrior, SkillType::WarroirClassSkill, Never);
  Equip(warrior);
  rules.enemies = {Dummy()};
  for (const int fps : {30, 120}) {
    // Each frame rate gets an emptied observer and a new director, so a hit recorded at 30 frames
    // can't be taken for one at 120. The new director needs the observer and the rules hooked up
    // again before Initialize.
    observer = RecordingBattleObserver();
    director = std::make_unique<UIBattleDirector>();
    director->SetObserver(&observer);
    director->modeRules = [this](BattleMode) { return std::make_unique<FixtureRules>(rules); };
    const double setUp = Now();
    director->Initialize(BattleMode::GuardMode);
    const CharacterSlotLogic& enemy = *director->enemyCharacters.at(0);
    // Stops at the first hit or after 4 s of frames. The hit is due 2.0 + 1.5 = 3.5 s after
    // set-up, so the limit leaves half a second to spare and ends the loop if no hit comes.
    for (int frame = 0; frame < 4 * fps && observer.TimesOf(enemy, BattleVFX::Damaged_NormalAttack).empty(); ++frame) {
      StepExactFrames(1, Engine::TicksPerFrame(fps));
    }
    const std::vector<double> hits = observer.TimesOf(enemy, BattleVFX::Damaged_NormalAttack);
    ASSERT_FALSE(hits.empty()) << fps << " fps";
    // The tolerance is far below one frame, so the start must fall on its exact frame: the 60th at
    // 30 frames a second, the 240th at 120. The hit follows 45 or 180 frames later.
    EXPECT_NEAR(director->battleStartTime - setUp, 2.0, 1e-9) << fps << " fps";
    EXPECT_NEAR(hits.front() - director->battleStartTime, 1.5, 1e-9) << fps << " fps";
  }
}

TEST_F(UIBattleDirectorTest, NoHeroIsALossShownAfterOneSecond) {
  rules.enemies = {Dummy()};
  rules.rewards = RewardItemList({RewardItem(MaterialItemType::Gem, 5)});
  director->Initialize(BattleMode::EliteMode);
  // With no hero equipped the battle is decided inside Initialize; just the display of the result
  // waits.
  EXPECT_TRUE(director->isBattleOver);
  Run(0.9);
  EXPECT_FALSE(director->battleResult.isShown);
  Run(0.1);
  const UIBattleResult& result = director->battleResult;
  ASSERT_TRUE(result.isShown);
  EXPECT_FALSE(result.isWin);
  EXPECT_EQ(director->shownOutcome, false);
  EXPECT_TRUE(result.isExitButtonShown);
  EXPECT_FALSE(result.isClaimButtonShown || result.isNextButtonShown || result.isRewardsAreaShown);
  // The rules offer 5 gems, but a loss must not carry them into the result.
  EXPECT_TRUE(result.rewardItems.empty());
}

// Mend: nothing would ever end a battle without enemies.
TEST_F(UIBattleDirectorTest, NoEnemyIsADataErrorLostAtOnce) {
  std::vector<std::string> errors;
  GameLog::SetEnabled(true);
  // Keeps error lines alone, so messages of other levels can't disturb the count of exactly one.
  // The text is copied because a string_view does not own its characters.
  GameLog::SetSink([&](GameLog::Level level, std::string_view text) {
    if (level == GameLog::Level::Error) errors.emplace_back(text);
  });
  Equip(Fighter(ItemType::Mage, 1000, 100));
  director->Initialize(BattleMode::ChapterMode);
  EXPECT_TRUE(director->isBattleOver);
  // The hero was set up all the same, but must not start to fight.
  EXPECT_FALSE(director->playerCharacters.front()->IsAttacking());
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("no enemy"), std::string::npos);
  Run(1.0);
  EXPECT_TRUE(director->battleResult.isShown);
  EXPECT_FALSE(director->battleResult.isWin);
}

// --- Targets and the end -----------------------------------------------------------------

TEST_F(UIBattleDirectorTest, RandomTargetsAreDistinctOrTheWholeSide) {
  CharacterSlotLogic& asker = Add(Dummy(), true);
  for (int i = 0; i < 3; ++i) Add(Dummy(), false);
  // The flag tells which side is asking, not which is picked: true draws from the enemies, false
  // from the heroes. Asking for as many as there are, or more, gives the whole side in its own
  // order.
  EXPECT_EQ(director->GetRandomAttackTargets(true, 3), director->enemyCharacters);
  EXPECT_EQ(director->GetRandomAttackTargets(true, 7), director->enemyCharacters);
  // The draw is random, so one round proves little. Picking two of three with repeats allowed
  // would give an equal pair in a third of the rounds and pass all 20 about 3 times in 10,000.
  for (int round = 0; round < 20; ++round) {
    const auto two = director->GetRandomAttackTargets(true, 2);
    ASSERT_EQ(two.size(), 2u);
    EXPECT_NE(two[0], two[1]);
  }
  // A teammate may be the asker itself, which is the one choice when it stands alone.
  EXPECT_EQ(director->GetRandomTeammateTarget(true), &asker);
  EXPECT_TRUE(director->GetRandomAttackTargets(false, 2) == std::vector<CharacterSlotLogic*>{&asker});
  director->enemyCharacters.clear();
  // An empty side gives a null target or an empty list, so a caller has to check before using
  // either.
  EXPECT_EQ(director->GetRandomAttackTarget(true), nullptr);
  EXPECT_TRUE(director->GetRandomAttackTargets(true, 2).empty());
}

TEST_F(UIBattleDirectorTest, TheFirstRemovalThatEmptiesASideDecidesTheBattle) {
  Equip(Fighter(ItemType::Mage, 1000, 100));
  rules.enemies = {Dummy()};
  director->Initialize(BattleMode::EliteMode);
  // Gets past the 2 s start, so that the hero is attacking and the check below shows it being
  // stopped.
  Run(2.0);
  CharacterSlotLogic* hero = director->playerCharacters.front();
  CharacterSlotLogic* enemy = director->enemyCharacters.front();
  hero->hp = 0.0f;  // not yet through its death check
  // The second argument is the side of the one removed, true for a hero. The enemy side empties
  // first, so this is a win even though the hero's health is already 0.
  director->RemoveCharacter(enemy, false);
  EXPECT_TRUE(director->isBattleOver);
  EXPECT_FALSE(hero->IsAttacking());
  // Emptying the other side afterwards must not turn the decided win into a loss.
  director->RemoveCharacter(hero, true);
  Run(1.0);
  EXPECT_TRUE(director->battleResult.isWin);
}

// --- Results ---------------------------------------------------------------------------

TEST_F(UIBattleDirectorTest, ChapterWinCountsTenSecondsDownToTheNextBattle) {
  Equip(Fighter(ItemType::Mage, 1000, 1000));
  rules.enemies = {Dummy(ItemType::Paladin, 1)};
  // The entry of number 0 stands in the middle, so dropping it moves the gems from index 2 to
  // index 1.
  rules.rewards = RewardItemList({RewardItem(MaterialItemType::Chest, 2), RewardItem(MaterialItemType::Booster, 0),
                                  RewardItem(MaterialItemType::Gem, 50)});
  rules.hasNextBattle = true;
  rules.autoEnters = true;
  // Added before the run so that the enter event of the first battle is counted too; with the next
  // battle that makes the 2 expected at the end.
  Count({EGameEvent::eGameEvent_ChapterModeLevelPassed, EGameEvent::eGameEvent_ExitBattle,
         EGameEvent::eGameEvent_EnterBattle});
  director->isShown = true;
  const HeadlessBattle::Outcome outcome = HeadlessBattle::Run(*director, BattleMode::ChapterMode, 60.0);
  ASSERT_TRUE(outcome.win);
  UIBattleResult& result = director->battleResult;
  ASSERT_EQ(result.rewardItems.size(), 2u);  // the item of number 0 is not shown
  EXPECT_EQ(result.rewardItems[1].numberText, "50");
  EXPECT_TRUE(result.isRewardsAreaShown && result.isClaimButtonShown && result.isNextButtonShown);
  EXPECT_FALSE(result.isExitButtonShown);
  const std::string next = LanguageSetting::GetString(UIBattleResult::NextBattleKey);
  EXPECT_EQ(result.nextButtonText, next + "(10)");
  // The label drops by one each second: 10 at the start, 1 after 9 s.
  Run(9.0);
  EXPECT_EQ(result.nextButtonText, next + "(1)");
  EXPECT_EQ(raised[EGameEvent::eGameEvent_ChapterModeLevelPassed], 0);
  Run(1.0);  // the counter reaches 0: next battle, after the fade
  EXPECT_TRUE(result.fade.Running());
  // The events are raised when the fade is done, not when the counter reaches 0.
  Run(0.5);
  EXPECT_EQ(raised[EGameEvent::eGameEvent_ChapterModeLevelPassed], 1);
  EXPECT_EQ(raised[EGameEvent::eGameEvent_ExitBattle], 1);
  EXPECT_EQ(raised[EGameEvent::eGameEvent_EnterBattle], 2);
  // The director itself stays shown and already holds a new, undecided battle with its own enemy.
  EXPECT_FALSE(result.isShown);
  EXPECT_TRUE(director->isShown);
  EXPECT_FALSE(director->isBattleOver);
  EXPECT_EQ(director->enemyCharacters.size(), 1u);
}

TEST_F(UIBattleDirectorTest, ChapterWinAtTheLastLevelOffersNoNextBattle) {
  Equip(Fighter(ItemType::Mage, 1000, 1000));
  rules.enemies = {Dummy(ItemType::Paladin, 1)};
  // No next battle is set in the rules, and automatic entry alone must neither show the button nor
  // start the count-down.
  rules.autoEnters = true;
  ASSERT_TRUE(HeadlessBattle::Run(*director, BattleMode::ChapterMode, 60.0).win);
  UIBattleResult& result = director->battleResult;
  EXPECT_FALSE(result.isNextButtonShown);
  EXPECT_FALSE(result.IsCountingDown());
  EXPECT_FALSE(result.isRewardsAreaShown);  // no rewards
  result.NextBattle();                      // refused: no next button
  EXPECT_TRUE(result.isShown);
  Count({EGameEvent::eGameEvent_ChapterModeLevelPassed});
  // Claiming also passes the level and clears both the heroes and their team objects.
  result.ClaimReward();
  result.ClaimReward();  // the result is gone: nothing more
  EXPECT_EQ(raised[EGameEvent::eGameEvent_ChapterModeLevelPassed], 1);
  EXPECT_TRUE(director->playerCharacters.empty() && director->playTeamObjs.empty());
}

TEST_F(UIBattleDirectorTest, LostHeroRoadBattleRaisesItsFailureWhenTheResultShows) {
  Count({EGameEvent::eGameEvent_HeroRoadModeLevelFail});
  // With no hero equipped this battle is lost as soon as it is initialized, which leaves the delay
  // of the failure event as the thing measured.
  rules.enemies = {Dummy()};
  director->Initialize(BattleMode::HeroRoadBoss);
  EXPECT_TRUE(director->enemyCharacters.front()->isBoss);
  Run(0.9);
  EXPECT_EQ(raised[EGameEvent::eGameEvent_HeroRoadModeLevelFail], 0);
  Run(0.1);
  EXPECT_EQ(raised[EGameEvent::eGameEvent_HeroRoadModeLevelFail], 1);
  director->battleResult.ClaimReward();  // no claim for a loss
  EXPECT_TRUE(director->battleResult.isShown);
  // After a loss, exit is the call that closes the result.
  director->battleResult.ExitBattle();
  EXPECT_FALSE(director->battleResult.isShown);
}

TEST_F(UIBattleDirectorTest, ArenaClaimGrantsItsHundredCoins) {
  // The coins are compared with the number held before, so the test does not depend on what a new
  // player starts with.
  const auto coins = player->CoinNumber();
  // Fills the result directly, without a battle, and takes the rewards from the real rules of the
  // mode instead of the fixture's.
  director->battleResult.Initialize(BattleMode::Challenge, true,
                                    BattleModeRules::For(BattleMode::Challenge)->Rewards());
  ASSERT_EQ(director->battleResult.rewardItems.size(), 1u);
  EXPECT_EQ(director->battleResult.rewardItems[0].numberText, "100");
  director->battleResult.ClaimReward();
  EXPECT_EQ(player->CoinNumber(), coins + 100);
}

// --- A whole battle ----------------------------------------------------------------------

// The text of a fixed-seed mirror battle of two heroes against their copies.
TEST_F(UIBattleDirectorTest, FixedSeedMirrorBattleMatchesItsGoldenLog) {
  HeroAttributes warlock =
      Fighter(ItemType::Warlock, 600, 40, {{AttributeType::CritChance, 0.2f}, {AttributeType::DodgeChance, 0.1f}});
  SetSkill(warlock, SkillType::NormalAttack, 1.5f, {1.0f});
  SetSkill(warlock, SkillType::WarlockClassSkill, 8.0f, {0.5f, 5.0f, 1.0f});
  HeroAttributes shaman =
      Fighter(ItemType::Shaman, 800, 30, {{AttributeType::HealthSteal, 0.1f}, {AttributeType::DamageRebound, 0.05f}});
  SetSkill(shaman, SkillType::NormalAttack, 1.5f, {1.0f});
  SetSkill(shaman, SkillType::ShamanClassSkill, 8.0f, {0.3f, 5.0f});
  Equip(warlock);
  Equip(shaman);
  director->modeRules = [](BattleMode) { return std::make_unique<MirrorBattleRules>(); };
  // Seeded right before the run, since the log depends on the order of random draws. Code that
  // draws once more, or in another order, can change the log from that point on.
  Engine::Rng().Seed(7);
  const HeadlessBattle::Outcome outcome = HeadlessBattle::Run(*director, BattleMode::Challenge, 600.0);
  EXPECT_FALSE(outcome.timedOut);
  const std::string goldenPath = CHESTBOUND_SOURCE_DIR "/tests/data/battle/MirrorSeed7.log";
  const auto golden = Engine::ReadWholeFile(goldenPath);
  // Without the golden file the failure prints the full log of this run, so the text to compare
  // with is at hand.
  ASSERT_TRUE(golden) << goldenPath << " is missing; this run gives:\n" << log.ToText();
  const std::vector<std::string> expected = Lines(*golden);
  const std::vector<std::string> actual = Lines(log.ToText());
  const auto [wanted, got] = std::mismatch(expected.begin(), expected.end(), actual.begin(), actual.end());
  EXPECT_TRUE(wanted == expected.end() && got == actual.end())
      << "line " << (wanted - expected.begin()) + 1 << ": expected \"" << (wanted != expected.end() ? *wanted : "")
      << "\", got \"" << (got != actual.end() ? *got : "") << "\"";
}

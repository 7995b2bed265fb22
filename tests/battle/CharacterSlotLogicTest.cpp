/*
 * Checks how a single combatant behaves: when its skills come round, whom they hit, how a hit is
 * resolved, and what buffs, debuffs and death do to it. Timing tests call StartAttack, step the
 * frames with Run and compare the recorded effect times with the start. Tests of a single hit call
 * ReleaseSkill instead and need no frames. Damage is read from the log through HitsBy or from hp.
 * Periodic effects and the death check advance in the combatant's own loop, so tests of those must
 * start it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "BattleFixture.h"
#include "support/LanguageSetting.h"

namespace {

using Vandrel::QM::Core::AttributeType;
using Vandrel::QM::Core::BattleBuff;
using Vandrel::QM::Core::BattleVFX;
using Vandrel::QM::Core::IntervalBattlebuff;
using Vandrel::QM::Core::ItemType;
using Vandrel::QM::Core::SkillType;

// Frame times relative to an origin, rounded to whole ticks of the loop.
std::vector<double> Since(double origin, const std::vector<double>& times) {
  // The rounding lets EXPECT_EQ compare with literals such as 2.5; the raw difference of two clock
  // readings can be off in its last digits.
  std::vector<double> relative;
  for (double t : times) relative.push_back(std::round((t - origin) * 10.0) / 10.0);
  return relative;
}

}  // namespace

class CharacterSlotLogicTest : public BattleTest {
 protected:
  // The log's hits dealt by a skill (or "WarlockCurse", "DamageRebound").
  std::vector<BattleLog::Entry> HitsBy(const std::string& skill) const {
    // Returns copies in log order, leaving out death entries. The log holds both sides' hits, so a
    // test that reuses a skill name for a second round has to clear it first.
    std::vector<BattleLog::Entry> hits;
    for (const auto& entry : log.entries) {
      if (!entry.isDeath && entry.skill == skill) hits.push_back(entry);
    }
    return hits;
  }
};

// --- The attack loop ----------------------------------------------------------------

TEST_F(CharacterSlotLogicTest, NormalAttackComesAfterTheHalfSecondAndItsCooldownAndFollowsTheSpeed) {
  HeroAttributes warrior = Fighter(ItemType::Warroir, 1000, 10);
  SetSkill(warrior, SkillType::NormalAttack, 2.0f);
  SetSkill(warrior, SkillType::WarroirClassSkill, Never);
  CharacterSlotLogic& hero = Add(warrior, true);
  CharacterSlotLogic& enemy = Add(Dummy(), false);
  const double start = Now();
  // The loop makes its first step 0.5 s later, and the 2 s cooldown counts from there, giving 2.5.
  hero.StartAttack();
  Run(3.0);
  // The speed counts from the next release on: the cooldown of 2 s started at 2.5 stands.
  hero.OnBuffEnable(BattleBuff::RogueClassSkill, 1.0f, -1.0f);
  Run(4.0);
  EXPECT_EQ(Since(start, observer.TimesOf(enemy, BattleVFX::Damaged_NormalAttack)),
            (std::vector<double>{2.5, 4.5, 5.5, 6.5}));
}

// Values no table gives (a damaged save, a hand-edited table) release a skill
// at most once a step instead of for ever within one.
TEST_F(CharacterSlotLogicTest, ACooldownBelowOneStepReleasesOnceAStep) {
  // The cases cover a tiny positive cooldown, zero, a negative one and NaN, which fails every
  // ordered comparison, then a normal cooldown with a huge speed of either sign. A speed of 0
  // means that no buff is given.
  const struct {
    float cdTime;
    float attackSpeed;
  } cases[] = {{1e-45f, 0.0f}, {0.0f, 0.0f}, {-1.0f, 0.0f}, {std::nanf(""), 0.0f}, {1.0f, -3e38f}, {1.0f, 3e38f}};
  for (const auto& c : cases) {
    // Each case starts with an empty field and no recorded effects. Effects are matched by
    // address, and a new combatant may land on the address of a destroyed one.
    director->DestroySlotObjs();
    observer.effects.clear();
    HeroAttributes warrior = Fighter(ItemType::Warroir, 1000, 10);
    SetSkill(warrior, SkillType::NormalAttack, c.cdTime);
    SetSkill(warrior, SkillType::WarroirClassSkill, Never);
    CharacterSlotLogic& hero = Add(warrior, true);
    CharacterSlotLogic& enemy = Add(Dummy(), false);
    if (c.attackSpeed != 0.0f) hero.OnBuffEnable(BattleBuff::RogueClassSkill, c.attackSpeed, -1.0f);
    hero.StartAttack();
    Run(1.0);  // the loop starts at 0.5 s: one release at each of the five steps after it
    EXPECT_EQ(observer.CountOf(enemy, BattleVFX::Damaged_NormalAttack), 5) << c.cdTime << " " << c.attackSpeed;
  }
  HeroAttributes hunter = Fighter(ItemType::Hunter, 1000, 100);
  // The second parameter is the target count. No int can hold -3e38, and converting such a float
  // is undefined in C++, so it has to be caught before a conversion.
  SetSkill(hunter, SkillType::HunterClassSkill, Never, {0.8f, -3e38f});
  CharacterSlotLogic& shooter = Add(hunter, true);
  // The dummy of the last case still stands on the other side, so the empty result is not due to a
  // lack of targets.
  shooter.ReleaseSkill(*shooter.classSkill);  // no target count to take from it
  EXPECT_TRUE(HitsBy("HunterClassSkill").empty());
}

TEST_F(CharacterSlotLogicTest, FirstClassSkillComesOneToThreeSecondsIntoTheLoopThenEveryCooldown) {
  std::vector<CharacterSlotLogic*> warriors;
  // Twelve combatants give twelve draws, so that the check for differing first releases can hardly
  // fail by chance.
  for (int i = 0; i < 12; ++i) {
    HeroAttributes warrior = Fighter(ItemType::Warroir, 1000, 10);
    SetSkill(warrior, SkillType::NormalAttack, Never);
    SetSkill(warrior, SkillType::WarroirClassSkill, 10.0f, {0.1f, 1.0f});
    warriors.push_back(&Add(warrior, false));
  }
  // A reduction of 0.3 turns the cooldown of 10 s into 7 s.
  HeroAttributes quick = Fighter(ItemType::Warroir, 1000, 10, {{AttributeType::SkillCDReduction, 0.3f}});
  SetSkill(quick, SkillType::NormalAttack, Never);
  SetSkill(quick, SkillType::WarroirClassSkill, 10.0f, {0.1f, 1.0f});
  CharacterSlotLogic& reduced = Add(quick, false);
  const double start = Now();
  for (CharacterSlotLogic* csl : warriors) csl->StartAttack();
  reduced.StartAttack();
  // Long enough for exactly two releases each: the second comes at 13.5 at the latest, the third
  // not before 21.5.
  Run(14.0);

  std::set<double> firsts;
  for (CharacterSlotLogic* csl : warriors) {
    const auto times = Since(start, observer.TimesOf(*csl, BattleVFX::SkillRelease_WarroirClassSkill));
    ASSERT_EQ(times.size(), 2u);
    // The loop's first step at 0.5 plus the drawn 1 to 3 seconds.
    EXPECT_GE(times[0], 1.5);
    EXPECT_LE(times[0], 3.5);
    EXPECT_DOUBLE_EQ(times[1] - times[0], 10.0);
    firsts.insert(times[0]);
  }
  EXPECT_GT(firsts.size(), 1u) << "the first release is drawn";
  // A cooldown of 7 s against a timer of at least 7 s: due at the first step.
  EXPECT_EQ(Since(start, observer.TimesOf(reduced, BattleVFX::SkillRelease_WarroirClassSkill)).front(), 0.5);
}

TEST_F(CharacterSlotLogicTest, StunFreezesTheSkillsForTwentyTicksWhileCurseAndBuffsRunOn) {
  HeroAttributes rogue = Fighter(ItemType::Rogue, 1e6f, 10);
  SetSkill(rogue, SkillType::NormalAttack, 1.0f);
  SetSkill(rogue, SkillType::RogueClassSkill, Never);
  CharacterSlotLogic& stunned = Add(rogue, false);
  CharacterSlotLogic& target = Add(Dummy(), true);
  const double start = Now();
  stunned.StartAttack();
  Run(1.5);  // first normal attack at 1.5
  // Stun, buff and curse start at the same moment, so the buff (1 s) and the curse (three ticks, 1
  // s apart) have to run out on their own clocks while the skills stand still.
  stunned.OnStun(2.0f);
  stunned.OnBuffEnable(BattleBuff::WarroirClassSkill, 0.5f, 1.0f);
  stunned.OnDebuffEnable(IntervalBattlebuff::WarlockClassSkill, 7.0f, 3.0f, 1.0f);
  Run(1.0);
  EXPECT_FALSE(stunned.battleCalcer->IsBuffActive(BattleBuff::WarroirClassSkill));
  Run(3.0);
  // Frozen on the 20 ticks from 1.6 to 3.5; the timers count again from 3.6.
  EXPECT_EQ(Since(start, observer.TimesOf(target, BattleVFX::Damaged_NormalAttack)),
            (std::vector<double>{1.5, 4.5, 5.5}));
  std::vector<double> curseTimes;
  for (const auto& hit : HitsBy("WarlockCurse")) curseTimes.push_back(hit.time);
  EXPECT_EQ(Since(start, curseTimes), (std::vector<double>{2.5, 3.5, 4.5}));
}

TEST_F(CharacterSlotLogicTest, WarlockCurseDealsItsDamageFiveTimesThenEnds) {
  HeroAttributes warlock = Fighter(ItemType::Warlock, 1000, 100);
  SetSkill(warlock, SkillType::NormalAttack, Never);
  SetSkill(warlock, SkillType::WarlockClassSkill, Never, {0.5f, 5.0f, 1.0f});
  CharacterSlotLogic& caster = Add(warlock, true);
  CharacterSlotLogic& victim = Add(Dummy(ItemType::Mage, 1000), false);
  // The curse is counted in the victim's loop, not the caster's, which is why only the victim is
  // started.
  victim.StartAttack();
  Run(0.5);  // the victim's loop runs its first step now
  caster.ReleaseSkill(*caster.classSkill);
  // Twice the five seconds of the curse, so that a sixth tick would show up.
  Run(10.0);
  const auto ticks = HitsBy("WarlockCurse");
  ASSERT_EQ(ticks.size(), 5u);
  for (const auto& tick : ticks) {
    EXPECT_EQ(tick.attacker, "-");
    EXPECT_FLOAT_EQ(tick.finalDamage, 50.0f);  // 0.5 x Attack 100: no defence, no crit, no dodge
  }
  // Five ticks span four intervals of one second.
  EXPECT_NEAR(ticks.back().time - ticks.front().time, 4.0, 1e-9);
  // Five ticks of 50 take 250 from 1000.
  EXPECT_FLOAT_EQ(victim.hp, 750.0f);
  EXPECT_EQ(observer.CountOf(victim, BattleVFX::Debuffed_WarlockClassSkill), 5);
  EXPECT_FALSE(victim.battleCalcer->battleDebuffTimers[IntervalBattlebuff::WarlockClassSkill].active);
}

// --- Skills and targets ------------------------------------------------------------

TEST_F(CharacterSlotLogicTest, HunterHitsDistinctTargetsOrTheWholeSide) {
  // With three targets asked for, two enemies are both hit once, and of five only three are hit.
  for (const int enemies : {2, 5}) {
    director->DestroySlotObjs();
    // Without this the second round would also count the two hits of the first.
    log.entries.clear();
    HeroAttributes hunter = Fighter(ItemType::Hunter, 1000, 100);
    SetSkill(hunter, SkillType::HunterClassSkill, Never, {0.8f, 3.0f});
    CharacterSlotLogic& shooter = Add(hunter, true);
    for (int i = 0; i < enemies; ++i) Add(Dummy(), false);
    shooter.ReleaseSkill(*shooter.classSkill);
    std::set<std::string> hit;
    // The set drops repeated defenders, so a size equal to the number of hits shows that nobody
    // was hit twice.
    for (const auto& entry : HitsBy("HunterClassSkill")) hit.insert(entry.defender);
    EXPECT_EQ(HitsBy("HunterClassSkill").size(), static_cast<std::size_t>(std::min(enemies, 3))) << enemies;
    EXPECT_EQ(hit.size(), static_cast<std::size_t>(std::min(enemies, 3))) << enemies;
  }
}

TEST_F(CharacterSlotLogicTest, PriestAloneHealsItself) {
  HeroAttributes priest = Fighter(ItemType::Priest, 1000, 10);
  SetSkill(priest, SkillType::PriestClassSkill, Never, {0.15f});
  CharacterSlotLogic& healer = Add(priest, true);
  // Lowered first, as a heal at full health would leave nothing to see. The skill gives 0.15 of
  // the 1000 maximum, so 500 becomes 650.
  healer.hp = 500.0f;
  healer.ReleaseSkill(*healer.classSkill);
  EXPECT_FLOAT_EQ(healer.hp, 650.0f);
  // Three more heals of 150 would lead to 800, 950 and 1100; the last is cut to 1000.
  healer.ReleaseSkill(*healer.classSkill);
  healer.ReleaseSkill(*healer.classSkill);
  healer.ReleaseSkill(*healer.classSkill);
  EXPECT_FLOAT_EQ(healer.hp, 1000.0f);  // never above maxHP
}

// --- Hit resolution and triggered abilities ---------------------------------------------

TEST_F(CharacterSlotLogicTest, DodgedHitStealsAndReboundsNothingButShowsTheDodge) {
  HeroAttributes rogue = Fighter(ItemType::Rogue, 1000, 100, {{AttributeType::HealthSteal, 0.5f}});
  CharacterSlotLogic& attacker = Add(rogue, false);
  CharacterSlotLogic& dodger = Add(Dummy(), true);
  // Written straight into the calculator once the combatant exists. Together with the buff below,
  // a chance of 1.0 makes the dodge certain, so the test does not hang on a random draw.
  dodger.battleCalcer->allAttributes[AttributeType::DodgeChance] = 1.0f;
  dodger.battleCalcer->allAttributes[AttributeType::DamageRebound] = 0.5f;
  dodger.battleCalcer->OnBuffEnable(BattleBuff::Relic_UnlockDodgeLimit, 1.0f, -1.0f);
  // Half health leaves room for a change either way: stealing would raise it, a rebound lower it.
  attacker.hp = 500.0f;
  attacker.ReleaseSkill(*attacker.normalAttack);
  EXPECT_FLOAT_EQ(attacker.hp, 500.0f);
  EXPECT_FLOAT_EQ(dodger.hp, dodger.maxHP);
  // Checked apart from hp, because on a landed hit of 100 a steal of 50 and a rebound of 50 would
  // cancel out and leave 500 as well.
  EXPECT_TRUE(HitsBy("DamageRebound").empty());
  EXPECT_EQ(observer.CountOf(dodger, BattleVFX::AbilityTrigged_Dodge), 1);
  // No frame has run since the hit, so the line is still waiting in the queue.
  ASSERT_EQ(dodger.battleInfoQueue.size(), 1u);
  EXPECT_EQ(dodger.battleInfoQueue.front(),
            "<color=#FFFFFF>" + LanguageSetting::GetString("BattleEffect_Dodge") + "</color>");
}

TEST_F(CharacterSlotLogicTest, ReboundOfACritUsesTheMultipliedAndAmplifiedValue) {
  // A crit chance of 1.0 makes the crit certain, so the expected damage is a fixed number.
  HeroAttributes warrior = Fighter(ItemType::Warroir, 1000, 100, {{AttributeType::CritChance, 1.0f}});
  CharacterSlotLogic& attacker = Add(warrior, false);
  CharacterSlotLogic& defender = Add(Dummy(ItemType::Paladin, 1000), true);
  defender.battleCalcer->allAttributes[AttributeType::DamageRebound] = 0.2f;
  defender.OnBuffEnable(BattleBuff::Relic_AttackCurseTemp, 0.5f, 5.0f);
  attacker.ReleaseSkill(*attacker.normalAttack);
  // 100 x 1.25 (crit) x 1.5 (amplified) = 187.5; the rebound is a fifth of it.
  EXPECT_FLOAT_EQ(defender.hp, 1000.0f - 187.5f);
  const auto rebounds = HitsBy("DamageRebound");
  ASSERT_EQ(rebounds.size(), 1u);
  EXPECT_FLOAT_EQ(rebounds[0].finalDamage, 37.5f);
  EXPECT_FLOAT_EQ(attacker.hp, 1000.0f - 37.5f);
  // The line shows a whole number: 187.5 appears as 188, while hp keeps the fraction.
  EXPECT_EQ(defender.battleInfoQueue.back(), "<color=#FF0000>- 188</color>");
}

// Mend: the heal of the "attacker" on a curse tick goes to the cursed Shaman.
TEST_F(CharacterSlotLogicTest, CursedShamanWithItsClassBuffHealsItselfOnATick) {
  CharacterSlotLogic& shaman = Add(Dummy(ItemType::Shaman, 1000), false);
  shaman.OnBuffEnable(BattleBuff::ShamanClassSkill, 0.5f, Never);
  // Put on directly, without a Warlock on the field: 40 damage per tick for five seconds, one
  // second apart.
  shaman.OnDebuffEnable(IntervalBattlebuff::WarlockClassSkill, 40.0f, 5.0f, 1.0f);
  // Below the maximum of 1000, so that neither heal is cut off.
  shaman.hp = 800.0f;
  shaman.StartAttack();
  Run(1.6);  // the first step at 0.5, the first tick ten steps later
  // Needed because hp ends where it began: 800 + 20 + 20 - 40 is 800, the same as if no tick had
  // come. The count of two heals below serves the same end.
  ASSERT_EQ(HitsBy("WarlockCurse").size(), 1u);
  // Two heals of 40 x 0.5 (itself, then its only teammate: itself) before the 40 damage.
  EXPECT_FLOAT_EQ(shaman.hp, 800.0f);
  EXPECT_EQ(observer.CountOf(shaman, BattleVFX::HpRecover), 2);
}

TEST_F(CharacterSlotLogicTest, RegenerationLastsTheBattleAndHealsEverySecond) {
  CharacterSlotLogic& hero = Add(Dummy(ItemType::Priest, 1000), true);
  // The duration of 3.0 and the interval of 0.2 are deliberately unlike the constants: for this
  // effect they are replaced by AutoRecoverDuration and AutoRecoverInterval, and only the 0.1 is
  // used.
  hero.OnDebuffEnable(IntervalBattlebuff::AutoRecover, 0.1f, 3.0f, 0.2f);
  const auto& timer = hero.battleCalcer->battleDebuffTimers[IntervalBattlebuff::AutoRecover];
  EXPECT_EQ(timer.remaining, CharacterSlotLogic::AutoRecoverDuration);
  EXPECT_EQ(timer.interval, CharacterSlotLogic::AutoRecoverInterval);
  hero.hp = 500.0f;
  hero.StartAttack();
  // Half a second up to the loop's first step, then two intervals. Each heals 0.1 of the maximum
  // of 1000, so 500 becomes 700.
  Run(0.5 + 2.0);
  EXPECT_FLOAT_EQ(hero.hp, 700.0f);
}

TEST_F(CharacterSlotLogicTest, ForestRebirthRevivesOnceAtThreeTenthsThenTheCombatantDies) {
  CharacterSlotLogic& hero = Add(Dummy(ItemType::Paladin, 1000), true);
  CharacterSlotLogic& enemy = Add(Dummy(), false);
  hero.OnBuffEnable(BattleBuff::Relic_ForestRibirth, 1.0f, -1.0f);
  hero.StartAttack();
  enemy.StartAttack();
  // Setting hp does nothing by itself; the loop notices the zero at its next step, here the first
  // one at 0.5.
  hero.hp = 0.0f;
  Run(0.5);
  EXPECT_FLOAT_EQ(hero.hp, 300.0f);
  // The buff is used up by the revival, so the same zero means death the next time.
  EXPECT_FALSE(hero.battleCalcer->IsBuffActive(BattleBuff::Relic_ForestRibirth));
  EXPECT_TRUE(hero.IsAttacking());
  hero.hp = 0.0f;
  Run(0.1);
  EXPECT_FALSE(hero.IsAttacking());
  EXPECT_EQ(observer.deaths, (std::vector<const CharacterSlotLogic*>{&hero}));
  // The dead hero leaves its side, and as it was the only one there, the battle ends.
  EXPECT_TRUE(director->playerCharacters.empty());
  EXPECT_TRUE(director->isBattleOver);
}

TEST_F(CharacterSlotLogicTest, BattleInfoLinesShowOneEveryTwentiethOfASecond) {
  CharacterSlotLogic& hero = Add(Dummy(), true);
  hero.StartAttack();
  hero.AddBattleInfo("one", "#FFFFFF");
  hero.AddBattleInfo("two", "#0000FF");
  hero.AddBattleInfo("three", "#FF0000");
  // Taken before any frame runs, so the three lines are due at 0.05, 0.10 and 0.15 after it.
  const double start = Now();
  hero.StopAttack();  // the lines keep coming
  StepExactFrames(20, Engine::TicksPerFrame(100));
  ASSERT_EQ(observer.lines.size(), 3u);
  EXPECT_EQ(observer.lines[0].text, "<color=#FFFFFF>one</color>");
  EXPECT_EQ(observer.lines[2].text, "<color=#FF0000>three</color>");
  for (std::size_t i = 0; i < 3; ++i) EXPECT_NEAR(observer.lines[i].time - start, 0.05 * (i + 1), 1e-9);
}

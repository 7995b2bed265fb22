/*
 * Checks the battle rules by running small fights between BattleCalculater objects built from
 * attribute maps. Hits pass through GetFinalAttackValue, which changes the DamageInfo in place and
 * reports what was triggered in a list; time passes only through Update, in steps of 0.1 s.
 * Chances are mostly set to 0 or 1 so that outcomes do not depend on the generator, while the
 * order and number of draws are checked by replaying a seed on a second generator. Expected step
 * counts include float rounding, so they hold for this step size only.
 */
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "battle/BattleCalculater.h"
#include "engine/Engine.h"
#include "testsupport/TestEnv.h"

namespace Core = Vandrel::QM::Core;
using Core::AttributeType;
using Core::BattleBuff;
using Core::DamageType;
using Core::IntervalBattlebuff;
using Core::TriggeredBattleAbility;

namespace {

// Rolls on 0 never succeed and rolls on 1 always do, whatever is drawn.
constexpr float Never = 0.0f;
constexpr float Always = 1.0f;
// Seconds per Update. 0.1 has no exact float form, so a countdown can need one step more than the
// division suggests: 3 s takes 31 steps below, while 2 s takes 20.
constexpr float Step = 0.1f;

// Sets only value and rate; the remaining fields keep the defaults of DamageInfo. Tests that need
// stun or health steal switch them on, and tests that want no crit, dodge, rebound or defence
// switch those off.
DamageInfo Hit(float value, float rate = 1.0f) {
  DamageInfo hit;
  hit.DamageValue = value;
  hit.DamageRate = rate;
  return hit;
}

// Calls Update once per step instead of once with the whole time, because expiry and interval
// firing are decided per call and the rounding adds up per call.
void Advance(BattleCalculater& calc, int steps) {
  for (int i = 0; i < steps; ++i) calc.Update(Step);
}

// Steps until the buff is off; the number of steps it took.
int StepsUntilOff(BattleCalculater& calc, BattleBuff buff) {
  // Gives 0 for a buff that is already off. The limit of 1000 keeps an endless buff from hanging
  // the run; the count then comes back as 1000 and fails the comparison.
  int steps = 0;
  while (calc.IsBuffActive(buff) && steps < 1000) {
    calc.Update(Step);
    ++steps;
  }
  return steps;
}

using Abilities = std::vector<TriggeredBattleAbility>;

// Drops the values but keeps the order, so a comparison still notices an ability that is missing,
// extra or out of place.
Abilities KindsOf(const TriggeredAbilityList& tbas) {
  Abilities kinds;
  for (const auto& [kind, value] : tbas) kinds.push_back(kind);
  return kinds;
}

}  // namespace

// Fixture that owns the ability list handed to each resolved hit. Tests compare the whole list
// after a later hit without emptying it themselves, so they rely on GetFinalAttackValue starting
// it anew.
class BattleCalculaterTest : public TestEnv {
 protected:
  // The result is read from the hit passed in and from tbas. The default ratio of 1 stands for a
  // defender at full health, out of reach of the execution relic.
  DamageInfo& Resolve(BattleCalculater& attacker, BattleCalculater& defender, DamageInfo& hit,
                      float defenderHealthRatio = 1.0f) {
    return attacker.GetFinalAttackValue(hit, defender, defenderHealthRatio, tbas);
  }

  // How many numbers the action drew from the shared generator, found by
  // replaying the same seed on a twin generator.
  static int DrawsTaken(const std::function<void()>& action) {
    // The action must draw from the shared generator. If it takes 7 numbers, the next eight are
    // numbers 8 to 15 of the seed's sequence, and the twin gives the same eight after skipping 7.
    // The shared generator stays reseeded and advanced afterwards.
    constexpr std::uint64_t kSeed = 777;
    Engine::Rng().Seed(kSeed);
    action();
    std::vector<int> next;
    // Eight numbers in a row make a chance match at a wrong offset practically impossible; a
    // single number out of a thousand could easily repeat.
    for (int i = 0; i < 8; ++i) next.push_back(Engine::Rng().Range(1, 1001));
    // Tries 0 to 31 skipped draws, smallest first. A fresh twin is needed for each try because the
    // comparison itself uses up numbers.
    for (int skipped = 0; skipped < 32; ++skipped) {
      Engine::Random twin(kSeed);
      for (int i = 0; i < skipped; ++i) twin.Range(1, 1001);
      std::vector<int> replay;
      for (int i = 0; i < 8; ++i) replay.push_back(twin.Range(1, 1001));
      if (replay == next) return skipped;
    }
    // More than 31 draws, or draws that do not line up with the replay. -1 is no possible count,
    // so the caller's expectation fails.
    return -1;
  }

  TriggeredAbilityList tbas;
};

// --- Chance roll -----------------------------------------------------------------

TEST_F(BattleCalculaterTest, ChanceRollComparesTruncatedThousandthsWithOneDraw) {
  // The expected outcome is a function of the draw, so each roll is judged on the number it really
  // got and not on a success rate.
  struct Case {
    float chance;
    std::function<bool(int)> succeedsOn;
  };
  // The chance becomes whole thousandths with the rest cut off: 0.0004 gives 0, which no draw from
  // 1 up can meet, and 0.9999 gives 999, so a draw of 1000 fails. Above 1 a roll succeeds, but
  // infinity is expected to fail.
  const std::vector<Case> cases = {
      {0.0004f, [](int) { return false; }},
      {0.001f, [](int r) { return r == 1; }},
      {0.0f, [](int) { return false; }},
      {-0.5f, [](int) { return false; }},
      {0.25f, [](int r) { return r <= 250; }},
      {0.9999f, [](int r) { return r <= 999; }},
      {1.0f, [](int) { return true; }},
      {3.0f, [](int) { return true; }},
      {std::numeric_limits<float>::infinity(), [](int) { return false; }},
  };
  for (const Case& c : cases) {
    // Equal seeds let the twin foretell the number that ChanceChk is about to draw. For chances
    // strictly between 0 and 1, a roll that took no number or two would shift the streams and soon
    // give a mismatch.
    Engine::Rng().Seed(99);
    Engine::Random twin(99);
    for (int i = 0; i < 3000; ++i) {
      const int r = twin.Range(1, 1001);
      ASSERT_EQ(BattleCalculater::ChanceChk(c.chance), c.succeedsOn(r)) << "chance " << c.chance << " r " << r;
    }
  }
}

// --- Attributes ------------------------------------------------------------------

TEST_F(BattleCalculaterTest, MonsterGettersApplyPercentagesAndExtrasOnly) {
  BattleCalculater calc({{AttributeType::Health, 1000.0f},
                         {AttributeType::HealthPercent, 0.5f},
                         {AttributeType::Attack, 100.0f},
                         {AttributeType::AttackPercent, 0.2f},
                         {AttributeType::Defense, 50.0f},
                         {AttributeType::DefensePercent, 0.1f},
                         {AttributeType::CritDamage, 0.5f},
                         {AttributeType::NormalAttackSpeed, 0.7f},
                         {AttributeType::AmlifyDamage, 0.7f}});
  // Percentages are applied when the getter is called: 1000 * (1 + 0.5) = 1500, 100 * 1.2 = 120
  // and 50 * 1.1 = 55.
  EXPECT_FLOAT_EQ(calc.Health(), 1500.0f);
  EXPECT_FLOAT_EQ(calc.Attack(), 120.0f);
  EXPECT_FLOAT_EQ(calc.Defense(), 55.0f);
  EXPECT_FLOAT_EQ(calc.CritDamage(), 0.5f);  // the 1.25 is added by the crit step
  // These two getters leave out the 0.7 given in the base map. In the tests below it is buffs that
  // move them, through the extra attributes.
  EXPECT_EQ(calc.NormalAttackSpeed(), 0.0f);
  EXPECT_EQ(calc.AmlifyDamage(), 0.0f);
  EXPECT_EQ(calc.StunChance(), 0.0f);  // absent from the map: pre-seeded 0
}

// For a hero the percentages come with the constructor and the base values arrive later through
// SetBaseAttributes, so the two have to be combined at that moment and not a second time in the
// getters.
TEST_F(BattleCalculaterTest, HeroBaseValuesTakePercentagesOnce) {
  BattleCalculater calc({{AttributeType::Health, 0.0f},
                         {AttributeType::HealthPercent, 0.5f},
                         {AttributeType::AttackPercent, 0.2f},
                         {AttributeType::DefensePercent, 0.1f},
                         {AttributeType::CritChance, 0.1f}});
  Core::HeroAttributes hero;
  hero.allAttributes = {
      {AttributeType::Health, 1000.0f}, {AttributeType::Attack, 100.0f}, {AttributeType::Defense, 50.0f}};
  calc.SetBaseAttributes(hero);
  // The stored attack is already 100 * 1.2 = 120 and its percentage is set to 0. If the percentage
  // stayed, Attack() would give 120 * 1.2 = 144.
  EXPECT_FLOAT_EQ(calc.allAttributes[AttributeType::Attack], 120.0f);
  EXPECT_EQ(calc.allAttributes[AttributeType::AttackPercent], 0.0f);
  EXPECT_FLOAT_EQ(calc.Health(), 1500.0f);
  EXPECT_FLOAT_EQ(calc.Attack(), 120.0f);
  EXPECT_FLOAT_EQ(calc.Defense(), 55.0f);
  // Not part of the hero's attributes, so the value from the constructor must survive the call.
  EXPECT_FLOAT_EQ(calc.CritChance(), 0.1f);
}

TEST_F(BattleCalculaterTest, DodgeAndCooldownReductionAreCapped) {
  BattleCalculater calc({{AttributeType::DodgeChance, 0.5f}, {AttributeType::SkillCDReduction, 0.9f}});
  // Base and extra add up to 0.8, which the normal limit cuts to 0.6.
  calc.allExtraAttributes[AttributeType::DodgeChance] = 0.3f;
  EXPECT_FLOAT_EQ(calc.DodgeChance(), 0.6f);
  // The relic's value is the new limit, not a bonus: with 0.9 the full sum of 0.8 shows. Enabling
  // it again with 0.7 replaces the limit, which then cuts the sum once more.
  calc.OnBuffEnable(BattleBuff::Relic_UnlockDodgeLimit, 0.9f, -1.0f);
  EXPECT_FLOAT_EQ(calc.DodgeChance(), 0.8f);
  calc.OnBuffEnable(BattleBuff::Relic_UnlockDodgeLimit, 0.7f, -1.0f);
  EXPECT_FLOAT_EQ(calc.DodgeChance(), 0.7f);
  EXPECT_FLOAT_EQ(calc.SkillCDReduction(), 0.6f);
}

// --- Buffs -----------------------------------------------------------------------

TEST_F(BattleCalculaterTest, ClassSkillBuffsReplaceInsteadOfStacking) {
  struct Case {
    BattleBuff buff;
    std::function<float(const BattleCalculater&)> read;
  };
  // Each class skill is paired with the getter its buff changes. Attack speed starts from 0 here,
  // the other two from 0.1, so the undo is checked with and without a base value.
  const std::vector<Case> cases = {
      {BattleBuff::WarroirClassSkill, &BattleCalculater::CritChance},
      {BattleBuff::RogueClassSkill, &BattleCalculater::NormalAttackSpeed},
      {BattleBuff::PaladinClassSkill, &BattleCalculater::DamageReduction},
  };
  for (const Case& c : cases) {
    BattleCalculater calc({{AttributeType::CritChance, 0.1f}, {AttributeType::DamageReduction, 0.1f}});
    const float base = c.read(calc);
    // The second call must first take back what the first one added; otherwise the getter would
    // show base + 0.6.
    calc.OnBuffEnable(c.buff, 0.3f, 4.0f);
    calc.OnBuffEnable(c.buff, 0.3f, 4.0f);
    EXPECT_FLOAT_EQ(c.read(calc), base + 0.3f) << Core::EnumName(c.buff);
    // The latest value wins even when it is weaker: 0.3 is removed and 0.2 added, with no maximum
    // taken.
    calc.OnBuffEnable(c.buff, 0.2f, 4.0f);
    EXPECT_FLOAT_EQ(c.read(calc), base + 0.2f) << Core::EnumName(c.buff);
    EXPECT_EQ(calc.battleBuffs[c.buff], 0.2f);
    calc.OnBuffDisable(c.buff);
    calc.OnBuffDisable(c.buff);  // not active any more: nothing to undo
    EXPECT_FLOAT_EQ(c.read(calc), base) << Core::EnumName(c.buff);
    EXPECT_FALSE(calc.IsBuffActive(c.buff));
  }
}

TEST_F(BattleCalculaterTest, TimedBuffEndsOnTheStepThatUsesUpItsTime) {
  BattleCalculater calc({});
  // Three kinds of duration: 0.05 s is used up within the first step, while -1 and 0 both mean
  // that the buff has no time limit.
  calc.OnBuffEnable(BattleBuff::WarroirClassSkill, 0.3f, 0.05f);
  calc.OnBuffEnable(BattleBuff::RogueClassSkill, 0.5f, -1.0f);
  calc.OnBuffEnable(BattleBuff::PaladinClassSkill, 0.2f, 0.0f);
  calc.Update(Step);
  EXPECT_FALSE(calc.IsBuffActive(BattleBuff::WarroirClassSkill));
  EXPECT_EQ(calc.CritChance(), 0.0f);
  EXPECT_FALSE(calc.battleBuffTimers[BattleBuff::WarroirClassSkill].timed);
  // 200 s of battle. An untimed buff must not be counted down at all, which is why remaining is
  // still exactly -1 afterwards.
  Advance(calc, 2000);
  EXPECT_TRUE(calc.IsBuffActive(BattleBuff::RogueClassSkill));
  EXPECT_TRUE(calc.IsBuffActive(BattleBuff::PaladinClassSkill));
  EXPECT_EQ(calc.battleBuffTimers[BattleBuff::RogueClassSkill].remaining, -1.0f);
  EXPECT_FLOAT_EQ(calc.NormalAttackSpeed(), 0.5f);
}

TEST_F(BattleCalculaterTest, TemporaryRelicBuffLeavesTenSecondLockCountedInTheSamePass) {
  // Each temporary buff hands over to its own lock when it runs out. The lock is itself a timed
  // buff, with value 0, and only blocks a new trigger.
  const std::vector<std::pair<BattleBuff, BattleBuff>> temps = {
      {BattleBuff::Relic_CritWarmBloodTemp, BattleBuff::Relic_CritWarmBloodLock},
      {BattleBuff::Relic_AttackCurseTemp, BattleBuff::Relic_AttackCurseLock},
      {BattleBuff::Relic_CritAttackSpeedTemp, BattleBuff::Relic_CritAttackSpeedLock},
      {BattleBuff::Relic_DodgeImmuteTemp, BattleBuff::Relic_DodgeImmuteLock},
  };
  for (const auto& [temp, lock] : temps) {
    BattleCalculater calc({});
    calc.OnBuffEnable(temp, 0.5f, 0.05f);
    calc.Update(Step);
    EXPECT_FALSE(calc.IsBuffActive(temp)) << Core::EnumName(temp);
    EXPECT_EQ(calc.battleBuffs[lock], 0.0f) << Core::EnumName(lock);
    // The Update that ends the temporary buff starts the lock at 10 s and also takes its own 0.1 s
    // off, which leaves 9.9 s, or 99 further steps. If the lock were handled before the temporary
    // buff in that pass, 10 s would remain.
    EXPECT_FLOAT_EQ(calc.battleBuffTimers[lock].remaining, 9.9f) << Core::EnumName(lock);
    // The buffs' effects on amplified damage, attack speed and attack percentage must be undone;
    // the sum catches a leftover in any of the three.
    EXPECT_EQ(calc.AmlifyDamage() + calc.NormalAttackSpeed() + calc.allExtraAttributes[AttributeType::AttackPercent],
              0.0f);
    EXPECT_EQ(StepsUntilOff(calc, lock), 99) << Core::EnumName(lock);
  }
}

// --- Relics that trigger in the damage steps -----------------------------------------

namespace {

// The relic triggers, cannot trigger again while its buff or the lock after it
// lasts, and triggers again once the lock is over.
void ExpectTriggerLockCycle(BattleCalculater& owner, BattleBuff temp, BattleBuff lock,
                            const std::function<void()>& hit) {
  // The hit passed in must trigger with certainty, since a missed roll would look like a lock. No
  // time passes between hits, only in StepsUntilOff. On return the buff has just been triggered
  // again, and a caller may go on from that state.
  hit();
  ASSERT_TRUE(owner.IsBuffActive(temp));
  hit();
  // The length differs from relic to relic, so it is not checked here. The step that ends the buff
  // also starts the lock, hence 99 steps below and not 100.
  StepsUntilOff(owner, temp);
  ASSERT_TRUE(owner.IsBuffActive(lock));
  hit();
  EXPECT_FALSE(owner.IsBuffActive(temp)) << "triggered through its lock";
  EXPECT_EQ(StepsUntilOff(owner, lock), 99);
  hit();
  EXPECT_TRUE(owner.IsBuffActive(temp)) << "no trigger after the lock";
}

}  // namespace

TEST_F(BattleCalculaterTest, CritSpeedRelicDoublesAttackSpeedForThreeSecondsThenLocks) {
  BattleCalculater attacker({{AttributeType::CritChance, Always}});
  BattleCalculater defender({});
  attacker.OnBuffEnable(BattleBuff::Relic_CritAttackSpeed, Always, -1.0f);
  ExpectTriggerLockCycle(attacker, BattleBuff::Relic_CritAttackSpeedTemp, BattleBuff::Relic_CritAttackSpeedLock, [&] {
    DamageInfo hit = Hit(100.0f);
    Resolve(attacker, defender, hit);
  });
  // The last hit of the cycle has just started the buff again, so its full length can be measured
  // from here. An extra of 1.0 is 100 percent more speed.
  EXPECT_FLOAT_EQ(attacker.NormalAttackSpeed(), 1.0f);
  EXPECT_EQ(StepsUntilOff(attacker, BattleBuff::Relic_CritAttackSpeedTemp), 31);  // 3 s of float steps
  EXPECT_EQ(attacker.NormalAttackSpeed(), 0.0f);
}

TEST_F(BattleCalculaterTest, WarmBloodRaisesAttackByAFifthForThreeSecondsThenLocks) {
  BattleCalculater attacker({{AttributeType::Attack, 100.0f}, {AttributeType::CritChance, Always}});
  BattleCalculater defender({});
  attacker.OnBuffEnable(BattleBuff::Relic_CritWarmBlood, Always, -1.0f);
  // The value is read from Attack() before the hit is resolved, so a buff triggered by this hit
  // cannot be in it: 100 * 1.25 = 125. The next hit is built from 120 and gives 150.
  DamageInfo first = Hit(attacker.Attack());
  Resolve(attacker, defender, first);
  EXPECT_FLOAT_EQ(first.DamageValue, 125.0f);  // the hit that triggers it was built before
  EXPECT_FLOAT_EQ(attacker.Attack(), 120.0f);
  DamageInfo next = Hit(attacker.Attack());
  Resolve(attacker, defender, next);
  EXPECT_FLOAT_EQ(next.DamageValue, 150.0f);
  EXPECT_EQ(StepsUntilOff(attacker, BattleBuff::Relic_CritWarmBloodTemp), 31);
  EXPECT_FLOAT_EQ(attacker.Attack(), 100.0f);

  // A fifth more of the whole attack, percentages included.
  BattleCalculater monster({{AttributeType::Attack, 100.0f}, {AttributeType::AttackPercent, 0.5f}});
  // The buff multiplies the result of the percentages: 100 * 1.5 * 1.2 = 180. Simply adding 0.2 to
  // the percentage would give 170.
  monster.OnBuffEnable(BattleBuff::Relic_CritWarmBloodTemp, 0.2f, 3.0f);
  EXPECT_FLOAT_EQ(monster.Attack(), 180.0f);

  // The first attacker is now under its lock, so the cycle needs an owner that has not triggered
  // yet.
  BattleCalculater fresh({{AttributeType::CritChance, Always}});
  fresh.OnBuffEnable(BattleBuff::Relic_CritWarmBlood, Always, -1.0f);
  ExpectTriggerLockCycle(fresh, BattleBuff::Relic_CritWarmBloodTemp, BattleBuff::Relic_CritWarmBloodLock, [&] {
    DamageInfo hit = Hit(100.0f);
    Resolve(fresh, defender, hit);
  });
}

TEST_F(BattleCalculaterTest, CurseAmplifiesSkillHitsOnTheDefenderFromTheHitThatLaysIt) {
  BattleCalculater attacker({});
  BattleCalculater defender({});
  // The value is the strength of the curse, not a chance: a skill hit lays it without fail, and
  // the rate is then multiplied by 1 + 0.5.
  attacker.OnBuffEnable(BattleBuff::Relic_AttackCurse, 0.5f, -1.0f);
  DamageInfo normal = Hit(100.0f);
  Resolve(attacker, defender, normal);
  EXPECT_FALSE(defender.IsBuffActive(BattleBuff::Relic_AttackCurseTemp));
  EXPECT_EQ(normal.DamageRate, 1.0f);

  DamageInfo skill = Hit(100.0f, 2.0f);
  skill.damageType = DamageType::SkillAttack;
  Resolve(attacker, defender, skill);
  // The curse is laid on the defender before the rate is worked out, so this very hit gains from
  // it: 2 * 1.5 = 3.
  EXPECT_FLOAT_EQ(skill.DamageRate, 3.0f);
  EXPECT_EQ(StepsUntilOff(defender, BattleBuff::Relic_AttackCurseTemp), 51);  // 5 s
  EXPECT_EQ(defender.AmlifyDamage(), 0.0f);

  // The cycle is followed on the defender, which carries both the curse and its lock. The earlier
  // defender is locked by now, while the attacker has no lock and can be used again.
  BattleCalculater fresh({});
  ExpectTriggerLockCycle(fresh, BattleBuff::Relic_AttackCurseTemp, BattleBuff::Relic_AttackCurseLock, [&] {
    DamageInfo hit = Hit(100.0f);
    hit.damageType = DamageType::SkillAttack;
    Resolve(attacker, fresh, hit);
  });
}

TEST_F(BattleCalculaterTest, DodgeImmunityMakesTheDodgerImmuneForTwoSecondsThenLocks) {
  BattleCalculater attacker({});
  // A dodge chance of 1 is not certain by itself, because the normal limit is 0.6. The unlock
  // relic with value 1 lifts the limit, and only then is each roll a dodge.
  BattleCalculater defender({{AttributeType::DodgeChance, Always}});
  defender.OnBuffEnable(BattleBuff::Relic_UnlockDodgeLimit, Always, -1.0f);
  defender.OnBuffEnable(BattleBuff::Relic_DodgeImmute, Always, -1.0f);
  DamageInfo dodged = Hit(100.0f);
  Resolve(attacker, defender, dodged);
  EXPECT_TRUE(dodged.isDodge);
  EXPECT_EQ(KindsOf(tbas), Abilities{TriggeredBattleAbility::Dodge});
  EXPECT_EQ(defender.battleBuffs[BattleBuff::Relic_DodgeImmuteTemp], 0.0f);

  DamageInfo resisted = Hit(100.0f, 2.0f);
  // Immunity is settled before any roll: nothing is drawn, the value stays as it was built, and
  // the list holds the immunity alone.
  EXPECT_EQ(DrawsTaken([&] { Resolve(attacker, defender, resisted); }), 0);
  EXPECT_TRUE(resisted.isImmute);
  EXPECT_FALSE(resisted.successDamage());
  EXPECT_EQ(KindsOf(tbas), Abilities{TriggeredBattleAbility::Immute});
  EXPECT_EQ(resisted.DamageValue, 100.0f);
  EXPECT_EQ(StepsUntilOff(defender, BattleBuff::Relic_DodgeImmuteTemp), 20);  // 2 s

  // The cycle's second hit meets the immunity it has just caused, and its third is dodged under
  // the lock; neither may start the buff anew.
  BattleCalculater fresh({{AttributeType::DodgeChance, Always}});
  fresh.OnBuffEnable(BattleBuff::Relic_UnlockDodgeLimit, Always, -1.0f);
  fresh.OnBuffEnable(BattleBuff::Relic_DodgeImmute, Always, -1.0f);
  ExpectTriggerLockCycle(fresh, BattleBuff::Relic_DodgeImmuteTemp, BattleBuff::Relic_DodgeImmuteLock, [&] {
    DamageInfo hit = Hit(100.0f);
    Resolve(attacker, fresh, hit);
  });
}

// --- Interval effects ------------------------------------------------------------

TEST_F(BattleCalculaterTest, EndlessIntervalEffectFiresOnEveryTenthStep) {
  BattleCalculater calc({});
  std::vector<int> firedOnSteps;
  int step = 0;
  // The callback notes the step at which it fires, so step lives outside the loop and is captured
  // by reference. Counting from 1 makes it equal to the number of Updates made.
  calc.OnDebuffEnable(IntervalBattlebuff::AutoRecover, 0.05f, 10000.0f, 1.0f, [&](float value) {
    EXPECT_EQ(value, 0.05f);
    firedOnSteps.push_back(step);
  });
  for (step = 1; step <= 1000; ++step) calc.Update(Step);
  ASSERT_EQ(firedOnSteps.size(), 100u);
  // Exact steps are expected up to the hundredth firing, so rounding of the interval must not pile
  // up from one firing to the next.
  for (std::size_t i = 0; i < firedOnSteps.size(); ++i) EXPECT_EQ(firedOnSteps[i], 10 * static_cast<int>(i + 1));
  EXPECT_TRUE(calc.battleDebuffTimers[IntervalBattlebuff::AutoRecover].active);
  // 100 s have passed and nothing was taken off: a duration of 10000 is treated as endless instead
  // of being counted down.
  EXPECT_EQ(calc.battleDebuffTimers[IntervalBattlebuff::AutoRecover].remaining, 10000.0f);
}

TEST_F(BattleCalculaterTest, CurseFiresFiveTimesOverFiveSecondsAndIsGone) {
  BattleCalculater calc({});
  std::vector<int> firedOnSteps;
  int step = 0;
  calc.OnDebuffEnable(IntervalBattlebuff::WarlockClassSkill, 50.0f, 5.0f, 1.0f, [&](float value) {
    EXPECT_EQ(value, 50.0f);
    firedOnSteps.push_back(step);
  });
  // Running on to step 60 shows that the effect has ended: if it were still active, a sixth firing
  // would be due there.
  for (step = 1; step <= 60; ++step) calc.Update(Step);
  EXPECT_EQ(firedOnSteps, (std::vector<int>{10, 20, 30, 40, 50}));
  EXPECT_FALSE(calc.battleDebuffTimers[IntervalBattlebuff::WarlockClassSkill].active);
  // The curse's value is cleared when it ends, unlike that of AutoRecover below.
  EXPECT_FALSE(calc.battleDebuffs[IntervalBattlebuff::WarlockClassSkill].has_value());

  // Five float steps of 0.1 leave 0.5 a hair above 0, so it ends on the sixth.
  calc.OnDebuffEnable(IntervalBattlebuff::AutoRecover, 0.1f, 0.5f, 1.0f, [](float) {});
  Advance(calc, 6);
  EXPECT_FALSE(calc.battleDebuffTimers[IntervalBattlebuff::AutoRecover].active);
  EXPECT_EQ(calc.battleDebuffs[IntervalBattlebuff::AutoRecover], 0.1f);  // regeneration keeps its value
}

TEST_F(BattleCalculaterTest, SecondCurseReplacesTheFirstAndRestartsItsInterval) {
  BattleCalculater calc({});
  std::vector<float> fired;
  const auto record = [&](float value) { fired.push_back(value); };
  calc.OnDebuffEnable(IntervalBattlebuff::WarlockClassSkill, 50.0f, 5.0f, 1.0f, record);
  Advance(calc, 5);
  // Five steps of the first interval are thrown away. Had the old interval gone on, the effect
  // would fire after five more steps; the nine that follow stay silent, and the tenth fires once
  // with 80.
  calc.OnDebuffEnable(IntervalBattlebuff::WarlockClassSkill, 80.0f, 5.0f, 1.0f, record);
  Advance(calc, 9);
  EXPECT_TRUE(fired.empty());
  Advance(calc, 1);
  EXPECT_EQ(fired, std::vector<float>{80.0f});
}

// --- Damage formula --------------------------------------------------------------

TEST_F(BattleCalculaterTest, DefenceCritAndFloorShapeTheValue) {
  struct Case {
    std::string name;
    float value;
    float defense;
    float defendReduce;
    bool ignoreDefend;
    bool calDefend;
    float critChance;
    float critDamage;
    bool doubleCrit;
    bool critIgnored;
    float expectedValue;
    std::optional<float> expectedCritEntry;  // the crit's value, before the floor
  };
  // Half the defence is subtracted: 100 - 40 * 0.5 = 80, and a reduction of 0.5 halves that again
  // to give 90. A crit multiplies what is left by 1.25 plus the crit damage: 80 * 2 = 160, or 80 *
  // 2.75 = 220 when the crit damage is doubled. The floor of 1 comes last, so (10 - 50) * 2 is
  // listed as -80 while the hit carries 1.
  const std::vector<Case> cases = {
      {"defence halves", 100, 40, 0, false, true, Never, 0, false, false, 80, std::nullopt},
      {"defence reduced", 100, 40, 0.5f, false, true, Never, 0, false, false, 90, std::nullopt},
      {"defence ignored", 100, 40, 0, true, true, Never, 0, false, false, 100, std::nullopt},
      {"no defence", 100, 40, 0, false, false, Never, 0, false, false, 100, std::nullopt},
      {"floor before rate", 10, 100, 0, false, true, Never, 0, false, false, 1, std::nullopt},
      {"crit", 100, 40, 0, false, true, Always, 0.75f, false, false, 160, 160.0f},
      {"double crit", 100, 40, 0, false, true, Always, 0.75f, true, false, 220, 220.0f},
      {"crit ignored", 100, 40, 0, false, true, Always, 0.75f, false, true, 80, std::nullopt},
      {"crit then floor", 10, 100, 0, false, true, Always, 0.75f, false, false, 1, -80.0f},
  };
  for (const Case& c : cases) {
    BattleCalculater attacker({{AttributeType::CritChance, c.critChance}, {AttributeType::CritDamage, c.critDamage}});
    BattleCalculater defender({{AttributeType::Defense, c.defense}});
    // Enabled in each row; a value of 0 leaves the defence whole.
    attacker.OnBuffEnable(BattleBuff::Relic_DefenseReduce, c.defendReduce, -1.0f);
    if (c.ignoreDefend) attacker.OnBuffEnable(BattleBuff::Relic_IgnoreDefend, Always, -1.0f);
    if (c.doubleCrit) attacker.OnBuffEnable(BattleBuff::Relic_CritDoubleCritDamage, Always, -1.0f);
    if (c.critIgnored) defender.OnBuffEnable(BattleBuff::Relic_IgnoreCrit, Always, -1.0f);
    // A curse already on the defender raises the rate from 2 to 3 for these ordinary hits too: a
    // skill hit is needed to lay it, not to gain from it. Value and rate stay separate, so the
    // floor does not touch the rate.
    defender.OnBuffEnable(BattleBuff::Relic_AttackCurseTemp, 0.5f, 5.0f);
    DamageInfo hit = Hit(c.value, 2.0f);
    hit.calDefend = c.calDefend;
    Resolve(attacker, defender, hit);
    EXPECT_FLOAT_EQ(hit.DamageValue, c.expectedValue) << c.name;
    EXPECT_FLOAT_EQ(hit.DamageRate, 3.0f) << c.name;
    EXPECT_EQ(hit.isCrit, c.expectedCritEntry.has_value()) << c.name;
    // Ignoring the defence is recorded in the hit itself by clearing calDefend.
    EXPECT_EQ(hit.calDefend, c.calDefend && !c.ignoreDefend) << c.name;
    TriggeredAbilityList expected;
    if (c.expectedCritEntry) expected.emplace_back(TriggeredBattleAbility::Crit, *c.expectedCritEntry);
    EXPECT_EQ(tbas, expected) << c.name;
  }
}

TEST_F(BattleCalculaterTest, DamageReductionCutsTheRateUpToItsCap) {
  struct Case {
    float teamReduction;
    bool paladin;
    float expectedRate;
  };
  // Reductions add up and are capped at 0.6 before they cut the rate: 2 * (1 - 0.1 - 0.3) = 1.2,
  // while 0.9 alone and 0.4 + 0.3 both end at 2 * 0.4 = 0.8.
  const std::vector<Case> cases = {{0.0f, false, 2.0f}, {0.1f, true, 1.2f}, {0.9f, false, 0.8f}, {0.4f, true, 0.8f}};
  for (const Case& c : cases) {
    BattleCalculater attacker({});
    BattleCalculater defender({{AttributeType::DamageReduction, c.teamReduction}});
    if (c.paladin) defender.OnBuffEnable(BattleBuff::PaladinClassSkill, 0.3f, 5.0f);
    DamageInfo hit = Hit(100.0f, 2.0f);
    Resolve(attacker, defender, hit);
    EXPECT_FLOAT_EQ(hit.DamageValue, 100.0f);
    EXPECT_FLOAT_EQ(hit.DamageRate, c.expectedRate) << c.teamReduction << (c.paladin ? " with paladin" : "");
  }
}

TEST_F(BattleCalculaterTest, ExecutionOfALowDefenderIgnoresEverythingElse) {
  // Crit, stun, the shaman buff, defence, dodge and reduction are all set up to leave a mark, so
  // an execution that did not skip them would show in the list, the value or the rate.
  BattleCalculater attacker({{AttributeType::CritChance, Always}, {AttributeType::StunChance, Always}});
  attacker.OnBuffEnable(BattleBuff::Relic_KillLowBloodEmeny, Always, -1.0f);
  attacker.OnBuffEnable(BattleBuff::ShamanClassSkill, 0.3f, 5.0f);
  BattleCalculater defender(
      {{AttributeType::Defense, 100.0f}, {AttributeType::DodgeChance, Always}, {AttributeType::DamageReduction, 0.5f}});
  defender.OnBuffEnable(BattleBuff::Relic_UnlockDodgeLimit, Always, -1.0f);

  DamageInfo executed = Hit(10.0f, 2.0f);
  executed.canStun = true;
  // The single draw is the execution's own roll. The value stays 10, although the defence would
  // have brought it down to 1.
  EXPECT_EQ(DrawsTaken([&] { Resolve(attacker, defender, executed, 0.25f); }), 1);
  EXPECT_EQ(KindsOf(tbas), Abilities{TriggeredBattleAbility::Death});
  EXPECT_EQ(executed.DamageValue, 10.0f);
  EXPECT_EQ(executed.DamageRate, 2.0f);
  EXPECT_TRUE(executed.successDamage());
  EXPECT_FALSE(executed.isCrit);

  // At a ratio of 0.3 the relic no longer applies and the normal steps run. The hit is dodged but
  // still carries its computed value, here the floor of 1.
  DamageInfo survived = Hit(10.0f, 2.0f);
  Resolve(attacker, defender, survived, 0.3f);
  EXPECT_TRUE(survived.isDodge);
  EXPECT_EQ(survived.DamageValue, 1.0f);
}

TEST_F(BattleCalculaterTest, EveryStepAddsItsAbilityInOrderWithOneDrawPerRoll) {
  BattleCalculater attacker(
      {{AttributeType::CritChance, Always}, {AttributeType::HealthSteal, 0.2f}, {AttributeType::StunChance, Always}});
  attacker.OnBuffEnable(BattleBuff::ShamanClassSkill, 0.3f, 5.0f);
  BattleCalculater defender({{AttributeType::DamageRebound, 0.05f}, {AttributeType::DodgeChance, Always}});
  defender.OnBuffEnable(BattleBuff::Relic_UnlockDodgeLimit, Always, -1.0f);
  defender.OnBuffEnable(BattleBuff::Relic_IgnoreRebound, 0.05f, -1.0f);
  DamageInfo hit = Hit(100.0f);
  hit.canStealHealth = true;
  hit.canStun = true;
  // Defence ignore, crit, crit ignore, dodge, stun, stun ignore, rebound ignore.
  EXPECT_EQ(DrawsTaken([&] { Resolve(attacker, defender, hit); }), 7);
  // The dodge does not stop the later steps, so steal, stun and rebound still follow it. The
  // rebound of 0.1 equals the defender's 0.05 plus the relic's 0.05. Rolls for ignore relics that
  // nobody holds here still use up a draw, which is why the count is seven.
  const TriggeredAbilityList expected = {
      {TriggeredBattleAbility::Crit, 125.0f},        {TriggeredBattleAbility::Dodge, 0.0f},
      {TriggeredBattleAbility::HealthSteal, 0.2f},   {TriggeredBattleAbility::Stun, 2.0f},
      {TriggeredBattleAbility::DamageRebound, 0.1f}, {TriggeredBattleAbility::ShamanClassSkill, 0.3f}};
  EXPECT_EQ(tbas, expected);
  EXPECT_TRUE(hit.isCrit);
  EXPECT_TRUE(hit.isDodge);  // a dodged crit: the dodge wins when it is applied

  // With these four switched off, and stun and steal not switched on, no roll is left. The shaman
  // entry needs none and is still added.
  DamageInfo plain = Hit(100.0f);
  plain.canCrit = false;
  plain.canBeDodge = false;
  plain.canRebound = false;
  plain.calDefend = false;
  EXPECT_EQ(DrawsTaken([&] { Resolve(attacker, defender, plain); }), 0);
  EXPECT_EQ(KindsOf(tbas), Abilities{TriggeredBattleAbility::ShamanClassSkill});
}

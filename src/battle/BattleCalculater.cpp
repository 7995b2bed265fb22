/*
 * Resolves one hit from attacker to defender as a fixed chain of steps, and keeps the timed buffs
 * and interval effects that feed it. A buff writes its bonus into the extra attributes when it
 * goes on and takes the same amount back when it goes off, so the getters just add base and extra.
 * GetFinalAttackValue reads the attacker from this object and the rest from the defender's
 * calculater, and may put new buffs on either. The steps draw from one shared random generator, so
 * their order decides which roll gets which number as well as the damage. Update has to be called
 * regularly, or timed buffs, locks and interval effects do not end.
 */
#include "battle/BattleCalculater.h"

#include <cmath>

#include "battle/CharacterSlotLogic.h"
#include "engine/Engine.h"

using Vandrel::QM::Core::AttributeType;
using Vandrel::QM::Core::BattleBuff;
using Vandrel::QM::Core::DamageType;
using Vandrel::QM::Core::IntervalBattlebuff;
using Vandrel::QM::Core::ItemHelper;
using Vandrel::QM::Core::TriggeredBattleAbility;

namespace {

// Numbered from 1 without gaps, so ascending order is counting up.
template <class E, std::size_t N>
constexpr std::array<E, N> AllInOrder() {
  // Slot 0 gets number 1 and slot N-1 gets number N, so number 0 is left out of every pass over
  // these lists.
  std::array<E, N> values{};
  for (std::size_t i = 0; i < N; ++i) values[i] = static_cast<E>(i + 1);
  return values;
}

// The attribute a buff adds its value to while it is on.
constexpr std::optional<AttributeType> ExtraAttributeOf(BattleBuff buff) {
  // Enabling and disabling both look the attribute up here, so what is added to one attribute is
  // taken off the same one. Two buffs may share an attribute: the rogue skill and the crit relic
  // both raise NormalAttackSpeed and their values sum.
  switch (buff) {
    case BattleBuff::WarroirClassSkill: return AttributeType::CritChance;
    case BattleBuff::RogueClassSkill: return AttributeType::NormalAttackSpeed;
    case BattleBuff::PaladinClassSkill: return AttributeType::DamageReduction;
    case BattleBuff::Relic_CritWarmBloodTemp: return AttributeType::AttackPercent;
    case BattleBuff::Relic_AttackCurseTemp: return AttributeType::AmlifyDamage;
    case BattleBuff::Relic_CritAttackSpeedTemp: return AttributeType::NormalAttackSpeed;
    case BattleBuff::Relic_IgnoreCrit: return AttributeType::CritIgnore;
    case BattleBuff::Relic_IgnoreStun: return AttributeType::StunIgnore;
    case BattleBuff::Relic_IgnoreRebound: return AttributeType::DamageRebound;
    case BattleBuff::Relic_IgnoreDefend: return AttributeType::DefendIgnore;
    case BattleBuff::Relic_DefenseReduce: return AttributeType::DefendReduce;
    default: return std::nullopt;
  }
}

// The lock a temporary relic buff leaves behind when it ends.
constexpr std::optional<BattleBuff> LockAfter(BattleBuff buff) {
  // The locks themselves have no case here, so a lock that ends starts nothing further and the
  // chain stops after one link.
  switch (buff) {
    case BattleBuff::Relic_CritWarmBloodTemp: return BattleBuff::Relic_CritWarmBloodLock;
    case BattleBuff::Relic_AttackCurseTemp: return BattleBuff::Relic_AttackCurseLock;
    case BattleBuff::Relic_CritAttackSpeedTemp: return BattleBuff::Relic_CritAttackSpeedLock;
    case BattleBuff::Relic_DodgeImmuteTemp: return BattleBuff::Relic_DodgeImmuteLock;
    default: return std::nullopt;
  }
}

constexpr float CritAttackSpeedBonus = 1.0f;
constexpr float CritAttackSpeedDuration = 3.0f;
constexpr float WarmBloodAttackBonus = 0.2f;
constexpr float WarmBloodDuration = 3.0f;
constexpr float DodgeImmuteDuration = 2.0f;
constexpr float CurseDuration = 5.0f;
constexpr float StunDuration = 2.0f;
// An interval effect with more left than this never runs out.
constexpr float EndlessDebuffThreshold = 9999.0f;
// Kept above the threshold on purpose: each step sets the time left back to 10000, which passes
// the same test again on the next step.
constexpr float EndlessDebuffRemaining = 10000.0f;

}  // namespace

const std::array<BattleBuff, BattleCalculater::LastBattleBuff> BattleCalculater::battleBuffTypes =
    AllInOrder<BattleBuff, LastBattleBuff>();
const std::array<IntervalBattlebuff, BattleCalculater::LastIntervalBattlebuff> BattleCalculater::battleDebuffTypes =
    AllInOrder<IntervalBattlebuff, LastIntervalBattlebuff>();

// Keys outside the table are skipped because the table's operator[] indexes its array without a
// range check.
BattleCalculater::BattleCalculater(const Vandrel::QM::Core::AttributeMap& attributes) {
  for (const auto& [type, value] : attributes) {
    if (AttributeTable::Holds(type)) allAttributes[type] = value;
  }
}

void BattleCalculater::SetBaseAttributes(const Vandrel::QM::Core::HeroAttributes& ha) {
  allAttributes[AttributeType::Attack] += ha.Attack();
  allAttributes[AttributeType::Health] += ha.Health();
  allAttributes[AttributeType::Defense] += ha.Defense();
  allAttributes[AttributeType::Attack] *= 1.0f + allAttributes[AttributeType::AttackPercent];
  allAttributes[AttributeType::Defense] *= 1.0f + allAttributes[AttributeType::DefensePercent];
  allAttributes[AttributeType::Health] *= 1.0f + allAttributes[AttributeType::HealthPercent];
  allAttributes[AttributeType::AttackPercent] = 0.0f;
  allAttributes[AttributeType::DefensePercent] = 0.0f;
  allAttributes[AttributeType::HealthPercent] = 0.0f;
}

// --- Buffs -------------------------------------------------------------------

void BattleCalculater::OnBuffEnable(BattleBuff battleBuff, float v, float duration) {
  // Switching the old buff off first takes back its bonus before the new one is added. For a
  // temporary relic buff this also starts its lock, which RelicTriggers avoids by refusing while
  // the buff is on.
  if (IsBuffActive(battleBuff)) OnBuffDisable(battleBuff);
  battleBuffs[battleBuff] = v;
  // The -1 of an untimed buff is not counted down, because UpdateBuffTimers skips entries that are
  // not timed.
  battleBuffTimers[battleBuff] = duration > 0.0f ? BuffTimer{true, duration} : BuffTimer{false, -1.0f};
  if (const auto attribute = ExtraAttributeOf(battleBuff)) allExtraAttributes[*attribute] += v;
}

// The stored value is needed until the bonus has been subtracted, so clearing it comes last. The
// lock is enabled through OnBuffEnable like any other buff; its value 0 still counts as active,
// since active means set, not nonzero.
void BattleCalculater::OnBuffDisable(BattleBuff battleBuff) {
  if (!IsBuffActive(battleBuff)) return;
  battleBuffTimers[battleBuff] = BuffTimer{false, 0.0f};
  if (const auto lock = LockAfter(battleBuff)) OnBuffEnable(*lock, 0.0f, LockDuration);
  if (const auto attribute = ExtraAttributeOf(battleBuff)) allExtraAttributes[*attribute] -= *battleBuffs[battleBuff];
  battleBuffs[battleBuff].reset();
}

// --- Interval effects ----------------------------------------------------------

void BattleCalculater::OnDebuffEnable(IntervalBattlebuff battleDebuff, float v, float duration, float interval,
                                      DebuffIntervalEventHandler dieh) {
  battleDebuffs[battleDebuff] = v;
  // With an interval of 0 or an empty handler the effect just runs down its duration and fires
  // nothing.
  battleDebuffTimers[battleDebuff] = DebuffTimer{true, duration, interval, std::move(dieh)};
  battleDebuffIntervalTimers[battleDebuff] = 0.0f;
}

void BattleCalculater::OnDebuffDisable(IntervalBattlebuff battleDebuff) {
  // This also destroys the stored handler, which is why a handler must not disable its own effect
  // while it runs.
  battleDebuffTimers[battleDebuff] = DebuffTimer{};
  battleDebuffIntervalTimers[battleDebuff] = 0.0f;
  // The regeneration keeps its value; a curse is gone for good.
  if (battleDebuff == IntervalBattlebuff::WarlockClassSkill) battleDebuffs[battleDebuff].reset();
}

// --- Time ----------------------------------------------------------------------

void BattleCalculater::Update(float deltaTime) {
  // Buffs go first, so one that runs out in this step is already off when the interval handlers
  // fire.
  UpdateBuffTimers(deltaTime);
  for (const IntervalBattlebuff debuff : battleDebuffTypes) {
    if (battleDebuffTimers[debuff].active) UpdateDebuffTimer(debuff, deltaTime);
  }
}

void BattleCalculater::UpdateBuffTimers(float deltaTime) {
  // A lock started here is counted down in this same pass, as it comes later.
  for (const BattleBuff buff : battleBuffTypes) {
    // The reference stays valid while OnBuffDisable writes to other entries, because the table is
    // a fixed array.
    BuffTimer& timer = battleBuffTimers[buff];
    if (!timer.timed) continue;
    timer.remaining -= deltaTime;
    if (timer.remaining <= 0.0f) OnBuffDisable(buff);
  }
}

void BattleCalculater::UpdateDebuffTimer(IntervalBattlebuff debuff, float deltaTime) {
  DebuffTimer& timer = battleDebuffTimers[debuff];
  // A duration of exactly 9999 still counts down; anything above it is pinned.
  timer.remaining = timer.remaining > EndlessDebuffThreshold ? EndlessDebuffRemaining : timer.remaining - deltaTime;
  if (timer.interval > 0.0f && timer.handler) {
    float& accumulated = battleDebuffIntervalTimers[debuff];
    // Time beyond the interval is dropped, not carried into the next one.
    if (accumulated + deltaTime > timer.interval) {
      // The comparison is strict, so reaching the interval exactly does not fire yet. With an
      // interval of 1 and steps of 0.5 the sum goes 0.5, 1.0, and the handler runs on the third
      // step.
      accumulated = 0.0f;
      timer.handler(battleDebuffs[debuff].value_or(0.0f));
    } else {
      accumulated += deltaTime;
    }
  }
  // Checked after the handler, so an effect can still fire in the step that ends it.
  if (timer.remaining <= 0.0f) OnDebuffDisable(debuff);
}

// --- Chances -------------------------------------------------------------------

bool BattleCalculater::ChanceChk(float chance) {
  // The number is drawn before the chance is looked at, so even a chance of 0 uses up one roll. A
  // chance of 0.25 gives 250 and succeeds for rolls 1 to 250; 1 or more succeeds on every roll, 0
  // or less on none. An infinite chance counts as a failure.
  const int r = Engine::Rng().Range(1, 1001);
  const float scaled = chance * 1000.0f;
  if (std::isinf(scaled)) return false;
  return std::trunc(scaled) >= static_cast<float>(r);
}

bool BattleCalculater::RelicTriggers(BattleBuff relic, BattleBuff temp, BattleBuff lock) const {
  // The checks run left to right: the relic's value is read once it is known to be set, and no
  // roll is used up while the temporary buff or its lock is on.
  return IsBuffActive(relic) && !IsBuffActive(temp) && !IsBuffActive(lock) && ChanceChk(*battleBuffs[relic]);
}

// --- Damage --------------------------------------------------------------------

DamageInfo& BattleCalculater::GetFinalAttackValue(DamageInfo& damage, TriggeredAbilityList& tbas) {
  // The hit needs a Defender that has a battleCalcer, as both are dereferenced here.
  const CharacterSlotLogic& defender = *damage.Defender;
  return GetFinalAttackValue(damage, *defender.battleCalcer, defender.hp / defender.maxHP, tbas);
}

DamageInfo& BattleCalculater::GetFinalAttackValue(DamageInfo& damage, BattleCalculater& defender,
                                                  float defenderHealthRatio, TriggeredAbilityList& tbas) {
  tbas.clear();
  // Execution comes before immunity, so an immune defender can still be executed. Either one ends
  // the resolution with DamageValue and DamageRate as they came in.
  if (Executes(defenderHealthRatio, tbas)) return damage;
  if (IsImmune(damage, defender, tbas)) return damage;
  ApplyDefence(damage, defender);
  ApplyCrit(damage, defender, tbas);
  // Defence can push the value below zero: 100 against 300 defence gives 100 - 150 = -50, which
  // becomes 1 here. A dodge rolled next does not end the chain; the later steps still run for that
  // hit.
  damage.DamageValue = std::max(damage.DamageValue, 1.0f);
  RollDodge(damage, defender, tbas);
  AddHealthSteal(damage, tbas);
  RollStun(damage, defender, tbas);
  RollRebound(damage, defender, tbas);
  // The curse is laid before the defender's modifiers are read, so the hit that lays it is already
  // amplified by it.
  LayCurse(damage, defender);
  ApplyDefenderModifiers(damage, defender);
  AddShamanHeal(tbas);
  return damage;
}

void BattleCalculater::ResolveDamage(DamageInfo& damage, const TriggeredAbilityList& /*tbas*/) {
  if (damage.successDamage()) damage.Defender->OnDamaged(damage);
}

// An executed hit keeps its value untouched: nothing else applies to it.
bool BattleCalculater::Executes(float defenderHealthRatio, TriggeredAbilityList& tbas) const {
  // The relic's value is the chance to execute. The roll is taken below LowHealthRatio, not at it,
  // and the negated comparison also turns away a ratio that is not a number.
  const auto& execution = battleBuffs[BattleBuff::Relic_KillLowBloodEmeny];
  if (!execution || !(defenderHealthRatio < LowHealthRatio) || !ChanceChk(*execution)) return false;
  tbas.emplace_back(TriggeredBattleAbility::Death, 0.0f);
  return true;
}

bool BattleCalculater::IsImmune(DamageInfo& damage, const BattleCalculater& defender, TriggeredAbilityList& tbas) {
  if (!defender.IsBuffActive(BattleBuff::Relic_DodgeImmuteTemp)) return false;
  damage.isImmute = true;
  tbas.emplace_back(TriggeredBattleAbility::Immute, 0.0f);
  return true;
}

void BattleCalculater::ApplyDefence(DamageInfo& damage, const BattleCalculater& defender) const {
  if (!damage.calDefend) return;
  // The attacker's own DefendIgnore is rolled. On success the flag on the hit is cleared too, so
  // the hit itself shows that defence was skipped.
  if (GetChangeCheck(AttributeType::DefendIgnore)) {
    damage.calDefend = false;
    return;
  }
  // Half the defence is taken off, after DefendReduce has cut it. A hit of 100 against 80 defence
  // with 0.25 DefendReduce loses 0.5 x 80 x 0.75 = 30 and leaves 70.
  damage.DamageValue =
      damage.DamageValue - 0.5f * defender.Defense() * (1.0f - GetSpecificAttribute(AttributeType::DefendReduce));
}

void BattleCalculater::ApplyCrit(DamageInfo& damage, const BattleCalculater& defender, TriggeredAbilityList& tbas) {
  if (!damage.canCrit) return;
  damage.isCrit = ChanceChk(CritChance());
  // The defender's CritIgnore is rolled just for a hit that would crit, so a plain hit uses one
  // roll here and not two.
  if (damage.isCrit && defender.GetChangeCheck(AttributeType::CritIgnore)) damage.isCrit = false;
  if (!damage.isCrit) return;
  // The multiplier may take a roll of its own before the relics take theirs; swapping the two
  // would change the outcome of a battle with a fixed seed.
  const float m = CritMultiplier();
  TriggerCritRelics();
  damage.DamageValue = m * damage.DamageValue;
  // The listed value is the multiplied damage before the floor of 1 and before the defender's
  // modifiers.
  tbas.emplace_back(TriggeredBattleAbility::Crit, damage.DamageValue);
}

float BattleCalculater::CritMultiplier() const {
  float m = ItemHelper::CritDamageDefault + CritDamage();
  const auto& doubleCrit = battleBuffs[BattleBuff::Relic_CritDoubleCritDamage];
  // The bonus is doubled, not the default part: with CritDamage 0.5 the multiplier is the default
  // plus 1.0 instead of plus 0.5.
  if (doubleCrit && ChanceChk(*doubleCrit)) m += CritDamage();
  return m;
}

void BattleCalculater::TriggerCritRelics() {
  if (RelicTriggers(BattleBuff::Relic_CritAttackSpeed, BattleBuff::Relic_CritAttackSpeedTemp,
                    BattleBuff::Relic_CritAttackSpeedLock)) {
    // When the 3 seconds end, OnBuffDisable starts the 10 second lock, so the relic can trigger
    // again about 13 seconds after this point.
    OnBuffEnable(BattleBuff::Relic_CritAttackSpeedTemp, CritAttackSpeedBonus, CritAttackSpeedDuration);
  }
  // Warm blood raises Attack by a fifth for 3 seconds (see Attack()), so the
  // hits built while it lasts carry it; the hit that set it off does not.
  if (RelicTriggers(BattleBuff::Relic_CritWarmBlood, BattleBuff::Relic_CritWarmBloodTemp,
                    BattleBuff::Relic_CritWarmBloodLock)) {
    OnBuffEnable(BattleBuff::Relic_CritWarmBloodTemp, WarmBloodAttackBonus, WarmBloodDuration);
  }
}

void BattleCalculater::RollDodge(DamageInfo& damage, BattleCalculater& defender, TriggeredAbilityList& tbas) {
  if (!damage.canBeDodge) return;
  // DodgeChance is already capped by the defender's own limit.
  damage.isDodge = ChanceChk(defender.DodgeChance());
  if (!damage.isDodge) return;
  if (defender.RelicTriggers(BattleBuff::Relic_DodgeImmute, BattleBuff::Relic_DodgeImmuteTemp,
                             BattleBuff::Relic_DodgeImmuteLock)) {
    // The immunity covers later hits, because IsImmune has already run for this one. Its value is
    // 0 since being set is all that is tested.
    defender.OnBuffEnable(BattleBuff::Relic_DodgeImmuteTemp, 0.0f, DodgeImmuteDuration);
  }
  tbas.emplace_back(TriggeredBattleAbility::Dodge, 0.0f);
}

void BattleCalculater::AddHealthSteal(const DamageInfo& damage, TriggeredAbilityList& tbas) const {
  // Nothing is rolled: any positive share is listed with its value.
  if (damage.canStealHealth && HealthSteal() > 0.0f) {
    tbas.emplace_back(TriggeredBattleAbility::HealthSteal, HealthSteal());
  }
}

void BattleCalculater::RollStun(const DamageInfo& damage, const BattleCalculater& defender,
                                TriggeredAbilityList& tbas) const {
  // StunIgnore is rolled after a successful stun roll, and the listed value is the stun's
  // duration, not its chance.
  if (damage.canStun && ChanceChk(StunChance()) && !defender.GetChangeCheck(AttributeType::StunIgnore)) {
    tbas.emplace_back(TriggeredBattleAbility::Stun, StunDuration);
  }
}

void BattleCalculater::RollRebound(const DamageInfo& damage, const BattleCalculater& defender,
                                   TriggeredAbilityList& tbas) const {
  // The share comes from the defender, while the roll to ignore it belongs to the attacker.
  const float rebound = defender.GetSpecificAttribute(AttributeType::DamageRebound);
  if (damage.canRebound && rebound > 0.0f && !GetChangeCheck(AttributeType::ReboundIgnore)) {
    tbas.emplace_back(TriggeredBattleAbility::DamageRebound, rebound);
  }
}

void BattleCalculater::LayCurse(const DamageInfo& damage, BattleCalculater& defender) const {
  // A skill hit lays the curse without a roll. The relic's value becomes the defender's
  // AmlifyDamage while the curse is on.
  const auto& curse = battleBuffs[BattleBuff::Relic_AttackCurse];
  if (damage.damageType == DamageType::SkillAttack && curse &&
      !defender.IsBuffActive(BattleBuff::Relic_AttackCurseTemp) &&
      !defender.IsBuffActive(BattleBuff::Relic_AttackCurseLock)) {
    defender.OnBuffEnable(BattleBuff::Relic_AttackCurseTemp, *curse, CurseDuration);
  }
}

// The curse's amplification, then the defender's damage reduction: the hit's
// rate is cut by the share DamageReduction, at most DamageReductionLimit. Both
// act on the rate, so the floor of 1 stays on the value, and both apply to
// every hit that is neither executed nor resisted (rebounds and curse ticks too).
void BattleCalculater::ApplyDefenderModifiers(DamageInfo& damage, const BattleCalculater& defender) {
  // A rate of 1 with a curse of 0.3 and a reduction of 0.8 becomes 1.3 x (1 - 0.6) = 0.52. A
  // negative reduction is not clamped and raises the rate.
  damage.DamageRate *= 1.0f + defender.AmlifyDamage();
  damage.DamageRate *= 1.0f - std::min(DamageReductionLimit, defender.DamageReduction());
}

void BattleCalculater::AddShamanHeal(TriggeredAbilityList& tbas) const {
  // Listed for each hit that gets this far, whether or not it was dodged.
  if (const auto& heal = battleBuffs[BattleBuff::ShamanClassSkill]) {
    tbas.emplace_back(TriggeredBattleAbility::ShamanClassSkill, *heal);
  }
}

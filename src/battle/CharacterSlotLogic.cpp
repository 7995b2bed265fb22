/*
 * Runs one combatant through a battle. Initialize gives it a calculater and full hit points, and
 * StartAttack books the loop in which Decide releases due skills, checks for death and books the
 * next Tick. A skill builds a DamageInfo and passes it to ResolveDamage, where the calculater
 * works out the result, the log records it, the reactions run and the hit is applied last. Hits
 * and heals from others only change hp; the combatant acts on its own death in its next Decide.
 * Screen output goes through the director's observer and feeds nothing back into the fight.
 */
#include "battle/CharacterSlotLogic.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "battle/BattleLog.h"
#include "battle/BattleObserver.h"
#include "battle/UIBattleDirector.h"
#include "core/EventCenter.h"
#include "core/Saturating.h"
#include "engine/Engine.h"
#include "player/PlayerManager.h"
#include "support/LanguageSetting.h"
#include "support/TextFormat.h"

using Vandrel::Game::Common::EGameEvent;
using Vandrel::Game::Common::EventCenter;
using Vandrel::QM::Core::AudioType;
using Vandrel::QM::Core::DamageType;
using Vandrel::QM::Core::EnumText;
using Vandrel::QM::Core::HeroAttributes;
using Vandrel::QM::Core::SkillType;
using Vandrel::QM::Core::TriggeredBattleAbility;

namespace {

// A skill with too few parameters throws here instead of reading past the end.
float Parameter(const Vandrel::QM::Core::Skill& skill, std::size_t index) { return skill.parameters.at(index); }

const Vandrel::QM::Core::AttributeMap& TeamAttributes() {
  const PlayerManager* player = PlayerManager::Instance();
  if (player == nullptr) throw std::logic_error("a hero of the player's team is set up without the player facade");
  return player->PlayerAttributes().allAttributes;
}

}  // namespace

// Only stores its place and director: the skills and the calculater are null until Initialize,
// which must therefore run before StartAttack.
CharacterSlotLogic::CharacterSlotLogic(UIBattleDirector& director, int slotPlace)
    : place(slotPlace), director_(director) {}

// --- Set-up ----------------------------------------------------------------------

void CharacterSlotLogic::Initialize(const HeroAttributes& ha, std::string icon, bool playerTeam, bool boss) {
  // Stored first because the skills and the calculater below are taken from this copy, not from
  // the argument.
  heroAttributes = ha;
  normalAttack = heroAttributes.NormalAttack();
  classSkill = heroAttributes.ClassSkill();
  iconName = std::move(icon);
  isPlayerTeam = playerTeam;
  isBoss = boss;
  // A hero's calculater starts from the attributes shared by the team and gets the hero's own as
  // its base; an enemy has only its own.
  if (playerTeam) {
    battleCalcer = std::make_unique<BattleCalculater>(TeamAttributes());
    battleCalcer->SetBaseAttributes(heroAttributes);
  } else {
    battleCalcer = std::make_unique<BattleCalculater>(heroAttributes.allAttributes);
  }
  attackFrozenTime = 0.0f;
  // Read once the calculater has all its attributes. Heals, the revive and the health bar all
  // measure against this maxHP.
  hp = maxHP = battleCalcer->Health();
  battleInfoQueue.clear();
  Observer().OnCharacterSetUp(*this);
  RefreshHealthBar();
}

std::string CharacterSlotLogic::Name() const {
  const std::string type = EnumText(heroAttributes.itemType);
  return isPlayerTeam ? fmt::format("P-{}", type) : fmt::format("E{}-{}", place + 1, type);
}

IBattleObserver& CharacterSlotLogic::Observer() const { return director_.Observer(); }

bool CharacterSlotLogic::ShowsBattleInfo() const { return director_.HasObserver(); }

// --- Attack loop -----------------------------------------------------------------

void CharacterSlotLogic::StartAttack() {
  // Both loops book themselves again, so a restart without cancelling would leave two of each
  // running.
  attackTimers_.CancelAll();
  infoTimers_.CancelAll();
  attacking_ = true;
  attackTimers_.Wait(AttackStartDelay, [this] { BeginAttackLoop(); });
  if (ShowsBattleInfo()) infoTimers_.Wait(BattleInfoInterval, [this] { ShowNextBattleInfo(); });
}

void CharacterSlotLogic::StopAttack() {
  // This also ends the calls to battleCalcer->Update, so buffs and interval effects stand still
  // together with the attacks.
  attackTimers_.CancelAll();
  attacking_ = false;
}

void CharacterSlotLogic::BeginAttackLoop() {
  normalTimer = 0.0f;
  // With cdTime 10 the timer starts between 7 and 9. The share is taken of the unreduced cooldown:
  // with a reduction of 0.2 the cooldown is 8, so a start at 8.5 releases the class skill in the
  // very first Decide.
  classTimer = classSkill->cdTime * Engine::Rng().Range(FirstClassSkillMin, FirstClassSkillMax);
  // Must precede Decide: on a first start both cooldowns are still 0 and both skills would count
  // as due.
  RecomputeCooldowns();
  Decide();
}

// A skill is released at most once a step: a cooldown below one (none at all,
// negative, not a number) would release it for ever within the same step.
float CharacterSlotLogic::AtLeastOneStep(float seconds) { return seconds >= StepSeconds ? seconds : StepSeconds; }

// Attack speed divides, cooldown reduction multiplies: cdTime 2 at speed 1 gives 1 second, cdTime
// 10 at reduction 0.3 gives 7, and a reduction of 1 gives the one-step minimum. It runs at the
// start and after each release, not in Tick, so a buff that begins or ends in between counts from
// the next release on.
void CharacterSlotLogic::RecomputeCooldowns() {
  dt = StepSeconds;
  normalAttackCD = AtLeastOneStep(normalAttack->cdTime / (1.0f + battleCalcer->NormalAttackSpeed()));
  classSkillCD = AtLeastOneStep(classSkill->cdTime * (1.0f - battleCalcer->SkillCDReduction()));
  RefreshCDProgress();
}

// Releases whatever is due (the class skill first, which also restarts the
// normal attack), then, with nothing due, checks for death and waits a step.
void CharacterSlotLogic::Decide() {
  // Ends because a release zeroes its timer and both cooldowns are at least one step. The class
  // skill zeroes the normal timer too, so a normal attack due at the same moment is dropped and
  // waits its full cooldown.
  for (;;) {
    if (classTimer >= classSkillCD) {
      // Timers grow in steps and can pass the cooldown, so the slot is set to exactly full before
      // the release.
      Observer().SetCDProgress(*this, 1, 1.0f);
      ReleaseSkill(*classSkill);
      classTimer = normalTimer = 0.0f;
    } else if (normalTimer >= normalAttackCD) {
      Observer().SetCDProgress(*this, 0, 1.0f);
      ReleaseSkill(*normalAttack);
      normalTimer = 0.0f;
    } else {
      break;
    }
    RecomputeCooldowns();
  }
  // Tested twice because the first call may revive and lift hp above 0. Both tests follow the
  // releases, so a combatant brought to 0 since its last step still releases what is due.
  if (hp <= 0.0f) OnBattleAbilityTriggered_WhenDead();
  if (hp <= 0.0f) {
    // Cleared before the director hears of the death, so IsAttacking is already false when it
    // reacts. No further Tick is booked, which ends the loop.
    attacking_ = false;
    DoDeathTween();
    return;
  }
  attackTimers_.Wait(dt, [this] { Tick(); });
}

// Buffs and interval effects run on while stunned; the skill timers do not.
void CharacterSlotLogic::Tick() {
  battleCalcer->Update(dt);
  if (attackFrozenTime > 0.0f) {
    // Counted in whole steps: a stun of 0.25 costs three ticks (0.25, 0.15, 0.05), and the
    // overshoot is not credited to the timers. Decide still runs meanwhile, but finds nothing due,
    // as the last one left both timers below their cooldowns.
    attackFrozenTime -= dt;
  } else {
    normalTimer += dt;
    classTimer += dt;
    RefreshCDProgress();
  }
  Decide();
}

// Needs RecomputeCooldowns to have run, which keeps both divisors at one step or more.
void CharacterSlotLogic::RefreshCDProgress() {
  Observer().SetCDProgress(*this, 0, normalTimer / normalAttackCD);
  Observer().SetCDProgress(*this, 1, classTimer / classSkillCD);
}

// --- Skills ----------------------------------------------------------------------

void CharacterSlotLogic::ReleaseSkill(const Skill& skill) {
  // Kept for the length of the release so that HitSource can name the hits made in it after the
  // skill.
  releasing_ = &skill;
  switch (skill.skillType) {
    case SkillType::NormalAttack: ReleaseNormalAttack(skill); break;
    case SkillType::WarroirClassSkill:
      ReleaseSelfBuff(skill, BattleBuff::WarroirClassSkill, BattleVFX::SkillRelease_WarroirClassSkill);
      break;
    case SkillType::PriestClassSkill: ReleasePriestSkill(skill); break;
    case SkillType::MageClassSkill: ReleaseMageSkill(skill); break;
    case SkillType::RogueClassSkill:
      ReleaseSelfBuff(skill, BattleBuff::RogueClassSkill, BattleVFX::SkillRelease_RogueClassSkill);
      break;
    case SkillType::PaladinClassSkill:
      ReleaseSelfBuff(skill, BattleBuff::PaladinClassSkill, BattleVFX::SkillRelease_PaladinClassSkill);
      break;
    case SkillType::ShamanClassSkill:
      ReleaseSelfBuff(skill, BattleBuff::ShamanClassSkill, BattleVFX::SkillRelease_ShamanClassSkill);
      break;
    case SkillType::WarlockClassSkill: ReleaseWarlockSkill(skill); break;
    case SkillType::HunterClassSkill: ReleaseHunterSkill(skill); break;
  }
  releasing_ = nullptr;
}

// Takes Attack as it stands now, buffs included, and parameter 0 as the rate. Whatever a skill
// does not set afterwards keeps the DamageInfo default.
DamageInfo CharacterSlotLogic::MakeHit(CharacterSlotLogic& target, const Skill& skill) {
  DamageInfo hit;
  hit.Attacker = this;
  hit.Defender = &target;
  hit.DamageValue = battleCalcer->Attack();
  hit.DamageRate = Parameter(skill, 0);
  hit.damageType = DamageType::SkillAttack;
  return hit;
}

void CharacterSlotLogic::ShowSkillInfo(const Skill& skill) {
  if (!ShowsBattleInfo()) return;
  AddBattleInfo(LanguageSetting::GetString("SkillInfo_" + EnumText(skill.skillType)), InfoColor);
}

void CharacterSlotLogic::ReleaseNormalAttack(const Skill& skill) {
  CharacterSlotLogic* target = director_.GetRandomAttackTarget(isPlayerTeam);
  // Without an enemy the attack is still spent, since Decide resets the timer either way.
  if (target == nullptr) return;
  DamageInfo hit = MakeHit(*target, skill);
  hit.canStealHealth = true;
  hit.canStun = true;
  ResolveDamage(hit);
  DoAttackTween();
  // The target can still be shown when the hit took its last hit points: its removal waits for its
  // own Decide.
  target->ShowBattleVFX(BattleVFX::Damaged_NormalAttack, NormalAttackEffectSeconds);
}

// Warrior, Rogue, Paladin and Shaman: a buff of value p0 for p1 seconds on itself.
void CharacterSlotLogic::ReleaseSelfBuff(const Skill& skill, BattleBuff buff, BattleVFX vfx) {
  ShowSkillInfo(skill);
  DoAttackTween();
  OnBuffEnable(buff, Parameter(skill, 0), Parameter(skill, 1));
  ShowBattleVFX(vfx);
}

void CharacterSlotLogic::ReleasePriestSkill(const Skill& skill) {
  ShowSkillInfo(skill);
  DoAttackTween();
  CharacterSlotLogic* target = director_.GetRandomTeammateTarget(isPlayerTeam);
  if (target == nullptr) return;
  // The share is of the target's maximum, not the caster's: maxHP 500 with p0 0.2 heals 100.
  target->OnHPRecover(target->maxHP * Parameter(skill, 0));
  ShowBattleVFX(BattleVFX::SkillRelease_PriestClassSkill);
}

// Neither dodged, nor reduced by defence, nor critical.
void CharacterSlotLogic::ReleaseMageSkill(const Skill& skill) {
  ShowSkillInfo(skill);
  CharacterSlotLogic* target = director_.GetRandomAttackTarget(isPlayerTeam);
  if (target == nullptr) return;
  DamageInfo hit = MakeHit(*target, skill);
  hit.canBeDodge = false;
  hit.calDefend = false;
  hit.canCrit = false;
  hit.isMagic = true;
  ResolveDamage(hit);
  DoAttackTween();
  ShowBattleVFX(BattleVFX::SkillRelease_MageClassSkill, 0.0f, {target});
}

// The curse deals p0 x Attack at casting every p2 seconds for p1 seconds.
void CharacterSlotLogic::ReleaseWarlockSkill(const Skill& skill) {
  ShowSkillInfo(skill);
  DoAttackTween();
  CharacterSlotLogic* target = director_.GetRandomAttackTarget(isPlayerTeam);
  if (target == nullptr) return;
  // The product is fixed here: Attack 200 with p0 0.5 stores 100. The effect lives in the target's
  // calculater and runs on the target's ticks, so it goes on unchanged if the caster's attack
  // changes or the caster dies.
  target->OnDebuffEnable(IntervalBattlebuff::WarlockClassSkill, Parameter(skill, 0) * battleCalcer->Attack(),
                         Parameter(skill, 1), Parameter(skill, 2));
  ShowBattleVFX(BattleVFX::SkillRelease_WarlockClassSkill);
}

// One hit on each of trunc(p1) different enemies, as the normal attack but
// without steal and stun.
void CharacterSlotLogic::ReleaseHunterSkill(const Skill& skill) {
  ShowSkillInfo(skill);
  const std::vector<CharacterSlotLogic*> targets =
      director_.GetRandomAttackTargets(isPlayerTeam, Saturating::FloatToInt32(Parameter(skill, 1)));
  if (targets.empty()) return;
  DoAttackTween();
  for (CharacterSlotLogic* target : targets) {
    // A new DamageInfo for each target, because resolving writes the outcome into it and one
    // enemy's result must not reach the next.
    DamageInfo hit = MakeHit(*target, skill);
    ResolveDamage(hit);
  }
  ShowBattleVFX(BattleVFX::SkillRelease_HunterClassSkill, 0.0f, targets);
}

// --- Hits ------------------------------------------------------------------------

// What dealt a hit, as the battle log names it.
std::string CharacterSlotLogic::HitSource(const DamageInfo& damage) const {
  // Asked first because a curse tick also has the type SkillAttack and would otherwise be named by
  // that.
  if (damage.Attacker == nullptr) return "WarlockCurse";
  if (damage.damageType == DamageType::NoType) return "DamageRebound";
  return releasing_ != nullptr ? EnumText(releasing_->skillType) : EnumText(damage.damageType);
}

// Heals, rebounds and stuns of a hit happen before the defender loses the hit points.
void CharacterSlotLogic::ResolveDamage(DamageInfo& damage) {
  TriggeredAbilityList tbas;
  battleCalcer->GetFinalAttackValue(damage, tbas);
  if (BattleLog* log = director_.battleLog) {
    // Recorded before the reactions, so a hit stands in the log ahead of the rebound it sets off.
    log->RecordHit(damage.Attacker ? damage.Attacker->Name() : "-", damage.Defender->Name(), HitSource(damage), damage,
                   tbas);
  }
  // A rebound is resolved completely inside this call, so a hit that takes the defender's last hit
  // points is still thrown back.
  OnBattleAbilityTriggered_WhenBattle(damage, tbas, damage.Defender);
  battleCalcer->ResolveDamage(damage, tbas);
}

// A curse tick has no attacker: the cursed combatant, whose calculater acted
// as the attacker's, stands in for it in every reaction.
void CharacterSlotLogic::OnBattleAbilityTriggered_WhenBattle(DamageInfo& damage, const TriggeredAbilityList& tbas,
                                                             CharacterSlotLogic* toCsl) {
  CharacterSlotLogic& attacker = damage.Attacker != nullptr ? *damage.Attacker : *this;
  // Only Dodge and Immute react to a hit that did not land; the other reactions below need it to
  // have done so.
  const bool landed = damage.successDamage();
  for (const auto& [ability, value] : tbas) {
    const float F = damage.finalDamage();
    switch (ability) {
      case TriggeredBattleAbility::Crit:
        if (!landed) break;
        attacker.ShowAbilityInfo(ability);
        attacker.ShowBattleVFX(BattleVFX::AbilityTrigged_Crit);
        break;
      case TriggeredBattleAbility::Dodge:
      case TriggeredBattleAbility::Immute:
        toCsl->ShowAbilityInfo(ability);
        toCsl->ShowBattleVFX(BattleVFX::AbilityTrigged_Dodge);
        break;
      case TriggeredBattleAbility::HealthSteal:
        if (landed) attacker.OnHPRecover(F * value);
        break;
      case TriggeredBattleAbility::DamageRebound: {
        if (!landed) break;
        // The roles are swapped: with 80 final damage and value 0.25 the defender hits back for
        // 20. With canRebound off, two combatants that both rebound cannot throw one hit back and
        // forth without end.
        DamageInfo rebound;
        rebound.Attacker = damage.Defender;
        rebound.Defender = &attacker;
        rebound.DamageValue = F * value;
        rebound.canCrit = rebound.canBeDodge = rebound.canStealHealth = rebound.canRebound = rebound.canStun =
            rebound.calDefend = false;
        rebound.damageType = DamageType::NoType;
        damage.Defender->OnDamageRebound(rebound);
        break;
      }
      case TriggeredBattleAbility::Stun:
        if (!landed) break;
        attacker.ShowAbilityInfo(ability);
        damage.Defender->OnStun(value);
        break;
      case TriggeredBattleAbility::ShamanClassSkill:
        if (!landed) break;
        // The amount is not split: 200 final damage at value 0.1 heals the attacker by 20 and the
        // chosen teammate by 20 as well.
        attacker.OnHPRecover(F * value);
        if (CharacterSlotLogic* mate = director_.GetRandomTeammateTarget(attacker.isPlayerTeam)) {
          mate->OnHPRecover(F * value);
        }
        break;
      case TriggeredBattleAbility::Death:
      case TriggeredBattleAbility::None: break;
    }
  }
}

void CharacterSlotLogic::OnDamageRebound(DamageInfo& damage) {
  if (damage.Attacker == nullptr) return;
  ShowBattleVFX(BattleVFX::Damaged_DamageRebound);
  // The rebound's Attacker is the combatant that was hit, so its own calculater resolves the
  // damage.
  damage.Attacker->ResolveDamage(damage);
}

void CharacterSlotLogic::OnDamaged(const DamageInfo& damage) {
  const float a = damage.finalDamage();
  // Written as a negation so that not-a-number is turned away too and never reaches hp.
  if (!(a > 0.0f)) return;
  // Stops at 0 and does nothing about death; that is left to this combatant's next Decide.
  hp = std::max(0.0f, hp - a);
  if (ShowsBattleInfo()) {
    // Critical wins over magic when a hit is both.
    const char* color = damage.isCrit ? CritDamageColor : damage.isMagic ? MagicDamageColor : InfoColor;
    AddBattleInfo(FormatText("- {0:F0}", {a}), color);
  }
  RefreshHealthBar();
}

void CharacterSlotLogic::OnHPRecover(float hpNum) {
  ShowBattleVFX(BattleVFX::HpRecover);
  if (!(hpNum > 0.0f)) return;
  // Capped at maxHP. A heal that arrives between a fatal hit and the next Decide lifts hp above 0,
  // and the combatant does not die.
  hp = std::min(hp + hpNum, maxHP);
  RefreshHealthBar();
}

void CharacterSlotLogic::OnStun(float duration) {
  ShowBattleVFX(BattleVFX::Debuffed_Stun, duration);
  // Replaces the remaining time instead of adding to it: a stun of 0.5 on top of 2 seconds left
  // leaves 0.5.
  attackFrozenTime = duration;
}

void CharacterSlotLogic::ShowAbilityInfo(TriggeredBattleAbility ability) {
  if (!ShowsBattleInfo()) return;
  AddBattleInfo(LanguageSetting::GetString("BattleEffect_" + EnumText(ability)), InfoColor);
}

void CharacterSlotLogic::RefreshHealthBar() { Observer().SetHealthBar(*this, maxHP > 0.0f ? hp / maxHP : 0.0f); }

// --- Buffs and interval effects ----------------------------------------------------

void CharacterSlotLogic::OnBuffEnable(BattleBuff battleBuff, float v, float duration) {
  battleCalcer->OnBuffEnable(battleBuff, v, duration);
}

// What v means depends on the effect: damage per tick for the curse, a share of maxHP for the
// regeneration, where 0.02 of 800 heals 16 each second. The handlers capture this, which holds
// because the calculater belongs to this combatant and the class cannot be copied.
void CharacterSlotLogic::OnDebuffEnable(IntervalBattlebuff battleDebuff, float v, float duration, float interval) {
  DebuffIntervalEventHandler handler;
  switch (battleDebuff) {
    case IntervalBattlebuff::WarlockClassSkill: handler = [this](float value) { OnWarlockCurseTick(value); }; break;
    case IntervalBattlebuff::AutoRecover:
      duration = AutoRecoverDuration;
      interval = AutoRecoverInterval;
      handler = [this](float value) { OnHPRecover(maxHP * value); };
      break;
  }
  battleCalcer->OnDebuffEnable(battleDebuff, v, duration, interval, std::move(handler));
}

// A magic hit without an attacker, resolved by the cursed combatant itself.
void CharacterSlotLogic::OnWarlockCurseTick(float value) {
  DamageInfo tick;
  tick.Defender = this;
  tick.DamageValue = value;
  // Rebound has to be off: the cursed combatant stands in as attacker, so it would strike itself.
  tick.canCrit = tick.canBeDodge = tick.calDefend = tick.canRebound = false;
  tick.isMagic = true;
  tick.damageType = DamageType::SkillAttack;
  ResolveDamage(tick);
  ShowBattleVFX(BattleVFX::Debuffed_WarlockClassSkill);
}

// --- Death -----------------------------------------------------------------------

// The forest-rebirth relic revives once: the buff goes with the revive.
void CharacterSlotLogic::OnBattleAbilityTriggered_WhenDead() {
  const auto& rebirth = battleCalcer->battleBuffs[BattleBuff::Relic_ForestRibirth];
  // The buff's value is the chance. Without the buff the roll is skipped and no random number is
  // drawn; a failed roll leaves hp at 0, and Decide goes on to the death.
  if (!rebirth || !BattleCalculater::ChanceChk(*rebirth)) return;
  // With maxHP 500 it returns at 150, which makes the second test in Decide fail and the loop
  // continue.
  hp = maxHP * ReviveHealthShare;
  battleCalcer->OnBuffDisable(BattleBuff::Relic_ForestRibirth);
  RefreshHealthBar();
}

void CharacterSlotLogic::DoDeathTween() {
  if (BattleLog* log = director_.battleLog) log->RecordDeath(Name());
  Observer().DoDeathTween(*this);
  // Comes last, so the log and the screen have dealt with the death before the director takes the
  // combatant out.
  director_.RemoveCharacter(this, isPlayerTeam);
}

// --- Presentation ------------------------------------------------------------------

void CharacterSlotLogic::AddBattleInfo(const std::string& info, const std::string& ColorCode) {
  // The placeholders are in reverse order: "- 118" with "#FF0000" becomes "<color=#FF0000>-
  // 118</color>".
  battleInfoQueue.push_back(FormatText("<color={1}>{0}</color>", {info, ColorCode}));
}

void CharacterSlotLogic::ShowNextBattleInfo() {
  if (!battleInfoQueue.empty()) {
    ShowBattleInfo(battleInfoQueue.front());
    battleInfoQueue.pop_front();
  }
  // Booked even when the queue is empty, so that later lines are picked up. One line goes out per
  // 0.05 seconds: six queued at once take about 0.3.
  infoTimers_.Wait(BattleInfoInterval, [this] { ShowNextBattleInfo(); });
}

void CharacterSlotLogic::ShowBattleVFX(BattleVFX vfx, float duration, const std::vector<CharacterSlotLogic*>& targets) {
  // The sound is tied to this one effect and is broadcast whether or not a screen observes the
  // battle.
  if (vfx == BattleVFX::Damaged_NormalAttack)
    EventCenter::Broadcast(EGameEvent::eGameEvent_PlaySound, AudioType::NormalAttack);
  Observer().ShowBattleVFX(*this, vfx, duration, targets);
}

void CharacterSlotLogic::DoAttackTween() { Observer().DoAttackTween(*this); }

void CharacterSlotLogic::ShowBattleInfo(const std::string& text) { Observer().ShowBattleInfo(*this, text); }

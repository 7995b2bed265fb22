#pragma once
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "battle/DamageInfo.h"
#include "core/Attributes.h"
#include "core/Enums.h"
#include "core/ItemHelper.h"

// What one hit set off, in the order the resolution found it.
using TriggeredAbilityList = std::vector<std::pair<Vandrel::QM::Core::TriggeredBattleAbility, float>>;

// Run with the effect's value each time an interval effect fires.
using DebuffIntervalEventHandler = std::function<void(float)>;

// One slot for every number from 0 to LastValue of an enumeration, so each
// member has its entry from the start and lookups cost no search.
template <class E, class T, std::int32_t LastValue>
class EnumTable {
 public:
  static constexpr bool Holds(E key) {
    const std::int32_t number = Vandrel::QM::Core::ToInt(key);
    return number >= 0 && number <= LastValue;
  }
  T& operator[](E key) { return slots_[static_cast<std::size_t>(key)]; }
  const T& operator[](E key) const { return slots_[static_cast<std::size_t>(key)]; }

 private:
  std::array<T, static_cast<std::size_t>(LastValue) + 1> slots_{};
};

// One combatant's attributes for a battle, the buffs and interval effects on
// it, and the damage formula it applies as the attacker. Pure logic: it knows
// its combatant only through the hits it is handed.
//
// From the combatant it needs (CharacterSlotLogic): `battleCalcer`, `hp`,
// `maxHP` of a hit's Defender to resolve a hit, and `OnDamaged(DamageInfo&)`
// to apply one.
//
// The dodge cap in battle comes from the buff Relic_UnlockDodgeLimit, which
// the dodge relic puts on each hero with the relic's cap as its value; every
// other combatant keeps ItemHelper::DodgeChanceLimit.
class BattleCalculater {
 public:
  using AttributeType = Vandrel::QM::Core::AttributeType;
  using BattleBuff = Vandrel::QM::Core::BattleBuff;
  using IntervalBattlebuff = Vandrel::QM::Core::IntervalBattlebuff;

  struct BuffTimer {
    bool timed = false;  // false: no countdown
    float remaining = 0.0f;
  };
  struct DebuffTimer {
    bool active = false;
    float remaining = 0.0f;
    float interval = 0.0f;
    DebuffIntervalEventHandler handler;
  };

  using AttributeTable = EnumTable<AttributeType, float, Vandrel::QM::Core::ToInt(AttributeType::AmlifyDamage)>;
  static constexpr std::int32_t LastBattleBuff = Vandrel::QM::Core::ToInt(BattleBuff::Relic_DefenseReduce);
  static constexpr std::int32_t LastIntervalBattlebuff = Vandrel::QM::Core::ToInt(IntervalBattlebuff::AutoRecover);

  // The share of a hit's rate that DamageReduction takes off, capped like the
  // other limits because the team-wide map sums it over the whole team.
  static constexpr float DamageReductionLimit = 0.6f;
  // Execution only threatens a defender below this share of its hit points.
  static constexpr float LowHealthRatio = 0.3f;
  static constexpr float LockDuration = 10.0f;

  // Every attribute starts at 0; the given values are copied, not kept.
  explicit BattleCalculater(const Vandrel::QM::Core::AttributeMap& allAttributes);

  // For the player's heroes, whose calculater starts from the team-wide map:
  // adds the hero's own flat values and bakes the percentages into them.
  void SetBaseAttributes(const Vandrel::QM::Core::HeroAttributes& ha);

  // Effective attributes.
  float Health() const { return Base(AttributeType::Health) * (1.0f + Base(AttributeType::HealthPercent)); }
  // The extra AttackPercent is the warm-blood relic's bonus, a factor of its
  // own, so +0.2 is a fifth more of the whole attack for heroes and monsters.
  float Attack() const {
    return Base(AttributeType::Attack) * (1.0f + Base(AttributeType::AttackPercent)) *
           (1.0f + Extra(AttributeType::AttackPercent));
  }
  float Defense() const { return Base(AttributeType::Defense) * (1.0f + Base(AttributeType::DefensePercent)); }
  float CritChance() const { return GetSpecificAttribute(AttributeType::CritChance); }
  float DodgeChance() const {
    const float cap =
        battleBuffs[BattleBuff::Relic_UnlockDodgeLimit].value_or(Vandrel::QM::Core::ItemHelper::DodgeChanceLimit);
    return std::min(cap, GetSpecificAttribute(AttributeType::DodgeChance));
  }
  float HealthSteal() const { return GetSpecificAttribute(AttributeType::HealthSteal); }
  float CritDamage() const { return GetSpecificAttribute(AttributeType::CritDamage); }
  float DamageRebound() const { return GetSpecificAttribute(AttributeType::DamageRebound); }
  float StunChance() const { return GetSpecificAttribute(AttributeType::StunChance); }
  float DamageReduction() const { return GetSpecificAttribute(AttributeType::DamageReduction); }
  float SkillCDReduction() const {
    return std::min(Vandrel::QM::Core::ItemHelper::SkillCDReductionLimit,
                    GetSpecificAttribute(AttributeType::SkillCDReduction));
  }
  float NormalAttackSpeed() const { return Extra(AttributeType::NormalAttackSpeed); }
  float AmlifyDamage() const { return Extra(AttributeType::AmlifyDamage); }

  // A buff enabled with a duration of 0 or less lasts until it is disabled.
  // Enabling an active buff replaces it, so a bonus never stacks.
  void OnBuffEnable(BattleBuff battleBuff, float v, float duration);
  // Does nothing for a buff that is not active.
  void OnBuffDisable(BattleBuff battleBuff);
  bool IsBuffActive(BattleBuff battleBuff) const { return battleBuffs[battleBuff].has_value(); }

  // Replaces an earlier effect of the same kind and restarts its interval.
  // The handler must not replace or disable its own effect while it runs.
  void OnDebuffEnable(IntervalBattlebuff battleDebuff, float v, float duration, float interval,
                      DebuffIntervalEventHandler dieh);
  void OnDebuffDisable(IntervalBattlebuff battleDebuff);

  // One step of the owning combatant's attack loop, also while it is stunned.
  void Update(float deltaTime);

  // A roll of an integer from 1 to 1000: succeeds when trunc(chance x 1000)
  // reaches it, so chances count in steps of 0.001.
  static bool ChanceChk(float chance);
  bool GetChangeCheck(AttributeType Att) const { return ChanceChk(GetSpecificAttribute(Att)); }
  float GetSpecificAttribute(AttributeType Att) const { return Base(Att) + Extra(Att); }

  // Resolves a hit this calculater's combatant deals to damage.Defender:
  // changes and returns the same hit; tbas is refilled from empty.
  DamageInfo& GetFinalAttackValue(DamageInfo& damage, TriggeredAbilityList& tbas);
  // The same against a given defender calculater whose combatant has
  // defenderHealthRatio (hp / maxHP) of its hit points left.
  DamageInfo& GetFinalAttackValue(DamageInfo& damage, BattleCalculater& defender, float defenderHealthRatio,
                                  TriggeredAbilityList& tbas);
  // Applies a hit that was neither dodged nor resisted to its defender.
  void ResolveDamage(DamageInfo& damage, const TriggeredAbilityList& tbas);

  AttributeTable allAttributes;
  AttributeTable allExtraAttributes;
  EnumTable<BattleBuff, std::optional<float>, LastBattleBuff> battleBuffs;  // active while set
  EnumTable<BattleBuff, BuffTimer, LastBattleBuff> battleBuffTimers;
  static const std::array<BattleBuff, LastBattleBuff> battleBuffTypes;
  EnumTable<IntervalBattlebuff, std::optional<float>, LastIntervalBattlebuff> battleDebuffs;
  EnumTable<IntervalBattlebuff, DebuffTimer, LastIntervalBattlebuff> battleDebuffTimers;
  EnumTable<IntervalBattlebuff, float, LastIntervalBattlebuff> battleDebuffIntervalTimers;
  static const std::array<IntervalBattlebuff, LastIntervalBattlebuff> battleDebuffTypes;

 private:
  float Base(AttributeType type) const { return allAttributes[type]; }
  float Extra(AttributeType type) const { return allExtraAttributes[type]; }

  // The damage steps, in the order they apply.
  bool Executes(float defenderHealthRatio, TriggeredAbilityList& tbas) const;
  static bool IsImmune(DamageInfo& damage, const BattleCalculater& defender, TriggeredAbilityList& tbas);
  void ApplyDefence(DamageInfo& damage, const BattleCalculater& defender) const;
  void ApplyCrit(DamageInfo& damage, const BattleCalculater& defender, TriggeredAbilityList& tbas);
  float CritMultiplier() const;
  void TriggerCritRelics();
  static void RollDodge(DamageInfo& damage, BattleCalculater& defender, TriggeredAbilityList& tbas);
  void AddHealthSteal(const DamageInfo& damage, TriggeredAbilityList& tbas) const;
  void RollStun(const DamageInfo& damage, const BattleCalculater& defender, TriggeredAbilityList& tbas) const;
  void RollRebound(const DamageInfo& damage, const BattleCalculater& defender, TriggeredAbilityList& tbas) const;
  void LayCurse(const DamageInfo& damage, BattleCalculater& defender) const;
  static void ApplyDefenderModifiers(DamageInfo& damage, const BattleCalculater& defender);
  void AddShamanHeal(TriggeredAbilityList& tbas) const;

  // A relic that triggers on a roll of its value unless its temporary buff
  // or the lock after it is on.
  bool RelicTriggers(BattleBuff relic, BattleBuff temp, BattleBuff lock) const;

  void UpdateBuffTimers(float deltaTime);
  void UpdateDebuffTimer(IntervalBattlebuff debuff, float deltaTime);
};

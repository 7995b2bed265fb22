#pragma once
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "battle/BattleCalculater.h"
#include "battle/DamageInfo.h"
#include "core/Attributes.h"
#include "core/Enums.h"
#include "engine/Scheduler.h"

class UIBattleDirector;
class IBattleObserver;

// One combatant: a hero of the player's team or an enemy. It runs its own
// attack loop in fixed steps, releases its normal attack and class skill,
// resolves the hits it deals through its calculater, reacts to what they set
// off and notices its own death. Its director chooses its targets and
// removes it when it dies.
class CharacterSlotLogic {
 public:
  using BattleBuff = Vandrel::QM::Core::BattleBuff;
  using BattleVFX = Vandrel::QM::Core::BattleVFX;
  using IntervalBattlebuff = Vandrel::QM::Core::IntervalBattlebuff;
  using Skill = Vandrel::QM::Core::Skill;

  static constexpr float AttackStartDelay = 0.5f;
  static constexpr float StepSeconds = 0.1f;
  static constexpr float FirstClassSkillMin = 0.7f;  // share of the cooldown already run
  static constexpr float FirstClassSkillMax = 0.9f;
  static constexpr float BattleInfoInterval = 0.05f;
  static constexpr float ReviveHealthShare = 0.3f;
  static constexpr float AutoRecoverDuration = 10000.0f;
  static constexpr float AutoRecoverInterval = 1.0f;
  static constexpr float NormalAttackEffectSeconds = 1.0f;
  static constexpr const char* InfoColor = "#FFFFFF";
  static constexpr const char* CritDamageColor = "#FF0000";
  static constexpr const char* MagicDamageColor = "#0000FF";

  // place: the anchor it stands at (a hero's class - 1, an enemy's row index).
  CharacterSlotLogic(UIBattleDirector& director, int slotPlace);
  CharacterSlotLogic(const CharacterSlotLogic&) = delete;
  CharacterSlotLogic& operator=(const CharacterSlotLogic&) = delete;

  void Initialize(const Vandrel::QM::Core::HeroAttributes& ha, std::string icon, bool playerTeam, bool boss);

  // (Re)starts the attack loop and the battle-info loop.
  void StartAttack();
  // Stops the attack loop; queued battle-info lines are still shown.
  void StopAttack();

  void ReleaseSkill(const Skill& skill);
  void ResolveDamage(DamageInfo& damage);
  void OnBattleAbilityTriggered_WhenBattle(DamageInfo& damage, const TriggeredAbilityList& tbas,
                                           CharacterSlotLogic* toCsl);
  void OnBattleAbilityTriggered_WhenDead();

  void OnBuffEnable(BattleBuff battleBuff, float v, float duration);
  // The Warlock curse and the regeneration get their firing handlers here;
  // the regeneration always lasts the battle and fires every second.
  void OnDebuffEnable(IntervalBattlebuff battleDebuff, float v, float duration, float interval);

  void OnHPRecover(float hpNum);
  void OnStun(float duration);
  void OnDamageRebound(DamageInfo& damage);
  void OnDamaged(const DamageInfo& damage);

  void AddBattleInfo(const std::string& info, const std::string& ColorCode);

  // Presentation hooks, passed to the battle screen's observer.
  void ShowBattleVFX(BattleVFX vfx, float duration = 0.0f, const std::vector<CharacterSlotLogic*>& targets = {});
  void DoAttackTween();
  void DoDeathTween();
  void ShowBattleInfo(const std::string& text);

  bool IsAttacking() const { return attacking_; }
  // "P-Mage" for a hero, "E3-Mage" for the third enemy: names in battle logs.
  std::string Name() const;

  Vandrel::QM::Core::HeroAttributes heroAttributes;
  std::shared_ptr<const Skill> normalAttack;
  std::shared_ptr<const Skill> classSkill;
  bool isPlayerTeam = false;
  bool isBoss = false;
  int place = 0;
  std::string iconName;
  std::unique_ptr<BattleCalculater> battleCalcer;
  float hp = 0.0f;
  float maxHP = 0.0f;
  float attackFrozenTime = 0.0f;
  std::deque<std::string> battleInfoQueue;

  // Attack-loop state.
  float normalTimer = 0.0f;
  float classTimer = 0.0f;
  float dt = StepSeconds;
  float normalAttackCD = 0.0f;
  float classSkillCD = 0.0f;

 private:
  // The attack loop: first step after the start delay, then decide and tick.
  void BeginAttackLoop();
  static float AtLeastOneStep(float seconds);
  void RecomputeCooldowns();
  void Decide();
  void Tick();
  void RefreshCDProgress();
  void ShowNextBattleInfo();

  // The skills of the skill table.
  void ReleaseNormalAttack(const Skill& skill);
  void ReleaseSelfBuff(const Skill& skill, BattleBuff buff, BattleVFX vfx);
  void ReleasePriestSkill(const Skill& skill);
  void ReleaseMageSkill(const Skill& skill);
  void ReleaseWarlockSkill(const Skill& skill);
  void ReleaseHunterSkill(const Skill& skill);
  void ShowSkillInfo(const Skill& skill);
  DamageInfo MakeHit(CharacterSlotLogic& target, const Skill& skill);

  void OnWarlockCurseTick(float value);
  std::string HitSource(const DamageInfo& damage) const;
  void ShowAbilityInfo(Vandrel::QM::Core::TriggeredBattleAbility ability);
  void RefreshHealthBar();
  IBattleObserver& Observer() const;
  // Battle-info lines are made only for a screen that shows them: a headless
  // battle neither formats, queues nor pages through them.
  bool ShowsBattleInfo() const;

  UIBattleDirector& director_;
  const Skill* releasing_ = nullptr;  // the skill being released, for the battle log
  bool attacking_ = false;
  Engine::ScopedTimers attackTimers_;
  Engine::ScopedTimers infoTimers_;
};
